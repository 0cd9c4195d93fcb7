// A cell's event script, run by a cell beside a second one it may address.
#include "engine/cell/WordBankCell.h"
#include "engine/script/ScriptError.h"
#include "fuzz/FuzzSupport.h"

#include <QApplication>
#include <QWidget>

using namespace vnt;

namespace {

QApplication* application = nullptr;

void runScript(const QStringList& script) {
    QWidget host;
    host.resize(400, 300);
    auto* self = new TWordBankCell(&host);
    self->SetCellID(QStringLiteral("A"));
    self->setGeometry(10, 10, 100, 40);
    auto* other = new TWordBankCell(&host);
    other->SetCellID(QStringLiteral("B"));
    other->setGeometry(200, 10, 100, 40);
    self->SetScriptText(script);
    other->SetScriptText(script);
    for (const char* event : {"OnClick", "OnDrop"}) {
        try {
            self->ExecScript(QString::fromLatin1(event));
        } catch (const ScriptError&) {
            // Ends the section; the event that started it shows the message.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    fuzz::installQuietStandIns();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runScript(fuzz::linesOf(QString::fromUtf8(fuzz::bytesOf(data, size))));
    // Without an event loop the events the cells posted would pile up from run to run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

// The web page window bound to real visits in one process: a page of the program folder,
// a refused address and a page fetched over http.
#include "plugins/lists/webpage/ui/WebPageForm.h"
#include "plugins/lists/webpage/ui/WebPagePlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::FormDriver;
using vnt::test::ListScreenTest;

namespace {
constexpr int kPupil = test::kListScreenPupil;
} // namespace

// The text of the page has to be taken while the window is open, so the "look" step reads it in
// the callback and leaves it in `shown` for the checks after the run.
TEST_F(ListScreenTest, TheWebPageShowsAPageOfTheProgramFolderAndKeepsTheVisit) {
    QString shown;
    FormDriver driver({"close", "call:look", "click:WordBankCell2"}, [&](const QString&) {
        auto* form = qobject_cast<TExercise33Form*>(QApplication::activeModalWidget());
        shown = form->browser()->toPlainText();
    });
    // The callback gets the form before the steps begin, which makes it the place to start the
    // driver: the checks below count on the window being closed once this call returns.
    RunWebPagePlugin(kPupil, 8103, [&](QWidget& form) {
        EXPECT_EQ(form.size(), QSize(800, 600));
        driver.start();
    });
    EXPECT_TRUE(shown.contains("Rekenen met breuken")) << shown.toStdString();
    EXPECT_TRUE(driver.log().contains("close:refused"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 8103);
    EXPECT_EQ(rows.first()["ExercisePageNo"].toInt(), 33);
    EXPECT_TRUE(rows.first()["ResultsOK"].toBool()) << "read and stopped: the same passed visit";
}

// The whole text is compared, not a part of it, so nothing of the file itself may appear beside
// the sentence and the address.
TEST_F(ListScreenTest, TheWebPageRefusesAFileOutsideTheProgramFolder) {
    QString shown;
    FormDriver driver({"call:look", "click:WordBankCell2"}, [&](const QString&) {
        auto* form = qobject_cast<TExercise33Form*>(QApplication::activeModalWidget());
        shown = form->browser()->toPlainText();
    });
    RunWebPagePlugin(kPupil, 8104, [&](QWidget&) { driver.start(); });
    EXPECT_EQ(shown, "Deze pagina kan niet worden getoond: file:///etc/passwd");
    EXPECT_EQ(install->resultCount(), 1) << "the visit is kept all the same";
}

// An http page on a small server on the loopback address: fetched, shown, and its links
// followed only under the address rule.
TEST_F(ListScreenTest, AnHttpPageIsFetchedAndShown) {
    // Server and browser share this thread and its event loop, so the answer can only be sent
    // while the test lets events run.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            const QByteArray body = "<html><body><h1>Tafels op het web</h1>"
                                    "<a href=\"file:///etc/passwd\">weg</a></body></html>";
            // The length is taken from the body, so the page can be changed without touching the
            // header. disconnectFromHost first sends what is still waiting to be written and then
            // closes, as the Connection header announces.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "Connection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    PageBrowser browser(install->programFolder());
    // No port was given to listen, so the system picks a free one and the address can only be
    // built afterwards.
    const QUrl page(QString("http://127.0.0.1:%1/les.html").arg(server.serverPort()));
    browser.showPage(page);
    // qWaitFor keeps handling events while it waits; a plain sleep would hold up both the server
    // and the fetch.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.pending(); }, 10000));
    EXPECT_TRUE(browser.toPlainText().contains("Tafels op het web"))
        << browser.toPlainText().toStdString();
    // The signal is sent by hand in place of a mouse click on the link in the page; the address
    // shown must stay that of the http page.
    emit browser.anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(browser.shownUrl(), page) << "a link outside the rule is not followed";
}

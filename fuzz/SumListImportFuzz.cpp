// A text file imported as a sum list ("Sommenlijsten"): any bytes, Windows-1252 or UTF-8.
#include "fuzz/FuzzSupport.h"
#include "teacher/presentation/BrWordListsModel.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<QStringList> sums = teacher::SumsOfTextFile(fuzz::bytesOf(data, size));
    if (!sums)
        return 0;
    // What is stored is one sum a line, none blank, in order and each once (case aside).
    for (qsizetype i = 0; i < sums->size(); ++i) {
        const QString& sum = sums->at(i);
        if (sum.trimmed().isEmpty() || sum.contains(u'\n') || sum.contains(u'\r') ||
            sum.contains(QChar(0x00AB)))
            __builtin_trap();
        if (i > 0 && QString::compare(sums->at(i - 1), sum, Qt::CaseInsensitive) >= 0)
            __builtin_trap();
    }
    return 0;
}

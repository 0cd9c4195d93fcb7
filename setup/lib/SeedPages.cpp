/*
 * Writes the files that starter exercises show from the program folder: a web page on fractions
 * and two clock backgrounds. Each writer makes its folder first, replaces a file that is already
 * there and reports failure through its result, without removing what was written before.
 */
#include "setup/lib/SeedPages.h"

#include "plugins/clock/core/ClockPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vnt::setup {

namespace {
// Must stay an array, not a pointer, because WriteStarterPage() takes its length with sizeof.
// Special characters are entities, so the text is plain ASCII and fits the declared charset.
const char kPage[] = R"(<!DOCTYPE html>
<html lang="nl">
<head><meta charset="utf-8"><title>Rekenen met breuken</title></head>
<body style="font-family: Arial, sans-serif; font-size: 18px; background: #fffbe8;">
<h1 style="color: #1f4e9c;">Rekenen met breuken</h1>
<p>Een breuk is een deel van een geheel. Bij <b>&frac12;</b> verdeel je iets in
<b>2</b> gelijke stukken en neem je er <b>1</b>.</p>
<table border="1" cellpadding="8" cellspacing="0" style="border-collapse: collapse;">
<tr style="background: #dbe8ff;"><th>Breuk</th><th>Zo zeg je het</th><th>Van 12 appels</th></tr>
<tr><td>&frac12;</td><td>een half</td><td>6 appels</td></tr>
<tr><td>&#8531;</td><td>een derde</td><td>4 appels</td></tr>
<tr><td>&frac14;</td><td>een kwart</td><td>3 appels</td></tr>
</table>
<h2 style="color: #1f4e9c;">Probeer het zelf</h2>
<ol>
<li>Hoeveel is een half van 10?</li>
<li>Hoeveel is een kwart van 8?</li>
<li>Hoeveel is een derde van 9?</li>
</ol>
<p>Schrijf je antwoorden op en klik dan op <b>Stop</b>.</p>
</body>
</html>
)";
} // namespace

// Relative to the program folder; WriteStarterPage() and the "webbreuken" list both take it from
// here, so link and file agree.
QString StarterPageAddress() {
    return QStringLiteral("pagina/breuken.html");
}

bool WriteStarterPage(const QString& programFolder) {
    const QString path = QDir(programFolder).filePath(StarterPageAddress());
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // sizeof counts the closing zero, which is not written, hence the minus one; a short write
    // gives false.
    return file.write(kPage) == qint64(sizeof(kPage) - 1);
}

bool WriteClockBackgrounds(const QString& programFolder) {
    const QString folder = programFolder + QStringLiteral("/schermen");
    if (!QDir().mkpath(folder))
        return false;
    // In 256 colours: the pictures are drawn in few, and the files stay small.
    const auto write = [&folder](const QImage& picture, const char* name) {
        return picture.convertToFormat(QImage::Format_Indexed8)
            .save(folder + QLatin1Char('/') + QString::fromLatin1(name), "BMP");
    };
    // When the station picture fails, the bedroom one is not tried.
    return write(clock::StationBackground(), "klokTrein03.bmp") &&
           write(clock::BedroomBackground(), "klokbed03.bmp");
}

} // namespace vnt::setup

#pragma once

#include <QString>

namespace vnt::test {

// What poppler's tools read from a PDF file: its text and its page count (-1 when the
// file is no PDF).
QString PdfText(const QString& fileName);
int PdfPageCount(const QString& fileName);

} // namespace vnt::test

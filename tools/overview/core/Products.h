#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The products whose results the care overview reads, and how it finds their programs
// beside its own folder.
namespace vnt::overview {

enum class Product { Vennolt, Scintor, Dralvenik, Morvane };

struct ProductInfo {
    Product product;
    QString menuText;    // the item of the "Naar" menu
    QString program;     // the teacher program, a tail after the program folder
    QString demoProgram; // its demo copy; empty when the menu starts no demo copy
    bool menuStartsDemo; // the menu falls back on the demo copy
};

// The four products in the order of the report and the menu.
const QList<ProductInfo>& AllProducts();
const ProductInfo& FindProductInfo(Product product);

using FileExists = std::function<bool(const QString& path)>;

// A product counts as installed when its teacher program or the demo copy is there.
bool IsInstalled(const QString& mainDir, Product product, const FileExists& exists);
// The program the "Naar" item starts: the program, or the demo copy where the menu falls
// back on it; empty when neither is there.
QString ProgramToStart(const QString& mainDir, Product product, const FileExists& exists);

// The product a demo copy of the overview shows ("Vennolt 3"), by the lower-cased program
// folder; empty outside a demo.
QString DemoProductName(const QString& mainDir);
// The red note of a demo copy, as rich text.
QString DemoText(const QString& productName);

// The folder of a pupil's texts in the text-writing product.
QString PupilTextsFolder(const QString& mainDir, int pupilNo);
// The argument that opens a clicked report line in the text-writing program: only a line
// that is one of the listed files is opened, every blank turned into "$"; empty otherwise.
QString TextArgumentForLine(const QString& line, const QStringList& listedFiles);

} // namespace vnt::overview

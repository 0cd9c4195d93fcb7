#include "tools/overview/core/Products.h"

namespace vnt::overview {

const QList<ProductInfo>& AllProducts() {
    static const QList<ProductInfo> products = {
        {Product::Vennolt, QStringLiteral("Vennolt 3..."), QStringLiteral("/../vntnet3/vntadmin"),
         QStringLiteral("/../demovntnet3/vntadmin"), true},
        {Product::Scintor, QStringLiteral("Scintor 3..."),
         QStringLiteral("/../scintornet3/scnadmin"), QStringLiteral("/../demoscintornet3/scnadmin"),
         true},
        {Product::Dralvenik, QStringLiteral("Dralvenik 3..."),
         QStringLiteral("/../kywnet3/kywadmin"), QStringLiteral("/../demokywnet3/kywadmin"), false},
        {Product::Morvane, QStringLiteral("Morvane 3..."), QStringLiteral("/../morvane3/tolv"),
         QStringLiteral("/../demomorvane3/tolv"), false},
    };
    return products;
}

const ProductInfo& FindProductInfo(Product product) {
    for (const ProductInfo& info : AllProducts())
        if (info.product == product)
            return info;
    return AllProducts().first();
}

bool IsInstalled(const QString& mainDir, Product product, const FileExists& exists) {
    const ProductInfo& info = FindProductInfo(product);
    return exists(mainDir + info.program) || exists(mainDir + info.demoProgram);
}

QString ProgramToStart(const QString& mainDir, Product product, const FileExists& exists) {
    const ProductInfo& info = FindProductInfo(product);
    if (exists(mainDir + info.program))
        return mainDir + info.program;
    if (info.menuStartsDemo && exists(mainDir + info.demoProgram))
        return mainDir + info.demoProgram;
    return {};
}

QString DemoProductName(const QString& mainDir) {
    const QString lower = mainDir.toLower();
    if (lower.contains(QLatin1String("demovntnet3")))
        return QStringLiteral("Vennolt 3");
    if (lower.contains(QLatin1String("demoscintornet3")))
        return QStringLiteral("Scintor 3");
    if (lower.contains(QLatin1String("demokywnet3")))
        return QStringLiteral("Dralvenik 3");
    return {};
}

QString DemoText(const QString& productName) {
    return QStringLiteral("<font color=\"red\">In deze demoversie ziet u <b>alleen </b>de "
                          "resultaten van %1. In de officiele versie ziet u de resultaten van "
                          "alle programma's waarin de leerling heeft gewerkt.</font>")
        .arg(productName.toHtmlEscaped());
}

QString PupilTextsFolder(const QString& mainDir, int pupilNo) {
    return mainDir + QStringLiteral("/../morvane3/gebruikers/") + QString::number(pupilNo) +
           QStringLiteral("/teksten");
}

QString TextArgumentForLine(const QString& line, const QStringList& listedFiles) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || !listedFiles.contains(trimmed))
        return {};
    return QString(trimmed).replace(QLatin1Char(' '), QLatin1Char('$'));
}

} // namespace vnt::overview

#include "common/report/presentation/PupilSentences.h"
#include "tools/overview/core/RichText.h"
#include "tools/overview/core/Sections.h"

namespace vnt::overview {

QString DecimalText(double value, int decimals) {
    QString text =
        decimals < 0 ? QString::number(value, 'g', 15) : QString::number(value, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

void WriteReportHeader(const QString& fullName, const QDate& today, TMakeRTF& out) {
    out.Clear();
    RichSetFont(out, QStringLiteral("Arial"), 14, kRichDefault);
    RichAppendStyledLine(out,
                         QStringLiteral("Zaxo Orvek ") + fullName + QLatin1Char(' ') +
                             today.toString(report::kReportShortDate),
                         fsBold);
    RichSetFont(out, QStringLiteral("Arial"), 10, kRichDefault);
    RichAppendLine(out, QString());
    RichAppendText(out, QStringLiteral("Dit rapport heeft steeds betrekking op de resultaten in "
                                       "de huidige oefenmap van de leerling. "));
    RichAppendText(out, QStringLiteral("Het betreft steeds de laatste ") +
                            QString::number(kTurnsInReport) +
                            QStringLiteral(" beurten van de leerling. "));
    RichAppendLine(out, QStringLiteral("Verder gaat de rapportage uit van de huidige "
                                       "leerlinginstellingen. "));
    RichAppendLine(out, QString());
}

void WriteUnreadableSection(const QString& product, TMakeRTF& out) {
    RichSetFont(out, QStringLiteral("Arial"), 12, kRichDefault);
    RichAppendStyledLine(out, product, fsBold);
    RichSetFont(out, QStringLiteral("Arial"), 10, kRichDefault);
    RichAppendLine(out, QStringLiteral("De resultaten van ") + product +
                            QStringLiteral(" kunnen niet gelezen worden."));
    RichAppendLine(out, QString());
}

void WriteNoDataSection(const QString& product, TMakeRTF& out) {
    RichSetFont(out, QStringLiteral("Arial"), 12, kRichDefault);
    RichAppendStyledLine(out, product, fsBold);
    RichSetFont(out, QStringLiteral("Arial"), 10, kRichDefault);
    RichAppendLine(out,
                   QStringLiteral("Er zijn nog geen gegevens van ") + product + QLatin1Char('.'));
    RichAppendLine(out, QString());
}

void WriteTextsSection(const TextsSnapshot& snapshot, TMakeRTF& out) {
    RichSetFont(out, QStringLiteral("Arial"), 12, kRichDefault);
    RichAppendStyledLine(out, QStringLiteral("Morvane"), fsBold);
    RichSetFont(out, QStringLiteral("Arial"), 10, kRichBlack);
    if (!snapshot.folderExists)
        return;
    if (snapshot.files.isEmpty()) {
        RichAppendLine(out, snapshot.firstName + QStringLiteral(" heeft geen teksten gemaakt."));
        return;
    }
    RichAppendLine(out, snapshot.firstName + QStringLiteral(" heeft de volgende teksten gemaakt."));
    RichAppendLine(out, QString());
    RichSetFont(out, QString(), 0, kRichBlue);
    for (const QString& file : snapshot.files)
        RichAppendStyledLine(out, file, fsUnderline);
    RichSetFont(out, QString(), 0, kRichBlack);
}

} // namespace vnt::overview

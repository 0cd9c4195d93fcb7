#pragma once

#include "engine/cell/WordBankCell.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vnt::test {

// A screen area for cells: a plain widget with a known background, shown offscreen.
inline std::unique_ptr<QWidget> makeHost(int w = 400, int h = 300, TColor color = clSilver) {
    auto host = std::make_unique<QWidget>();
    host->resize(w, h);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, colorFromBgr(color));
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    host->setFont(font);
    return host;
}

inline TWordBankCell* addCell(QWidget* host, const QString& id, const QRect& bounds) {
    auto* cell = new TWordBankCell(host);
    cell->SetCellID(id);
    cell->setGeometry(bounds);
    cell->show();
    return cell;
}

// The pixel as a $BBGGRR number, to compare with the colours the screens use.
inline TColor bgrAt(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

inline QImage render(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounds of the pixels darker than the threshold: where the text was drawn.
inline QRect inkBounds(const QImage& image, const QRect& within, int threshold = 100) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) < threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Scripts that log "tag:event" for each named event through OnLog (ltReport) into trace.
inline void traceEvents(TWordBankCell* cell, const QString& tag, const QStringList& events,
                        QStringList* trace) {
    QStringList script;
    for (const QString& event : events)
        script << event + ";"
               << "Log('" + tag + ":" + event + "',ltReport)"
               << "end;";
    cell->SetScriptText(script);
    cell->OnLog = [trace](const QString& text, TLogType type) {
        if (type == ltReport)
            trace->append(text);
    };
}

} // namespace vnt::test

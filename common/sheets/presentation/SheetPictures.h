#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The drawings of the printed sheets, which the setup program writes into an installation,
// and the times drawn on the clock pictures.
namespace vnt::sheets {

// "schermen/klok.bmp": an empty analogue clock face, 345 x 345.
QImage SheetClockFace();
// "schermen/wekker.bmp": an empty digital alarm clock, 253 x 80.
QImage SheetAlarmClock();
// "diploma.bmp": the diploma's picture, a cup on a stand, 170 x 340.
QImage DiplomaDrawing();

// A picture of the list that can be dragged onto a sheet ("plaatjes/<name>").
struct NamedPicture {
    QString name;
    QImage picture;
};
QList<NamedPicture> SheetPlaatjes();

// Writes the drawings above into a program folder; false when one could not be written.
bool WriteSheetDrawings(const QString& programFolder);

// Draws the hands of a time "h:mm" on a clock picture: the minute hand red, the hour hand
// blue, both 9 wide from the centre, and a white hub.
void DrawAnalogueTime(QImage& picture, const QString& time);
// Writes a time on a digital clock picture in the digital figures' face.
void DrawDigitalTime(QImage& picture, const QString& time);

} // namespace vnt::sheets

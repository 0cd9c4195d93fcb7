#pragma once

#include <QColor>
#include <QDate>
#include <QString>

namespace vnt::teacher {

// How the results browser shows a turn: some fields mean nothing for some screens (the
// web page keeps no counts, a speed screen stores a speed in DenkTijd), and those read
// "n.v.t.".
inline const QString kNotApplicable = QStringLiteral("n.v.t.");

// Whether the field of a turn made on this screen (its ExercisePageNo) reads "n.v.t.".
// Fields without such a rule never do.
bool IsNotApplicable(const QString& field, int screen);

// "Ja" for a passed turn, "Nee" for another, nothing for the screens that do not judge.
QString ResultsOKText(bool resultsOk, int screen);

// A passed turn is written in green, every other one in black.
QColor TurnTextColour(bool resultsOk);

// The heading of the printed list and the question before all turns go.
QString ResultsPrintTitle(const QString& firstName, const QDate& today);
QString ResultsDeleteQuestion(const QString& firstName);

} // namespace vnt::teacher

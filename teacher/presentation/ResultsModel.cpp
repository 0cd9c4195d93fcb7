/*
 * Reads a pupil's turns in the exercise map named by the pupil's settings record and prepares them
 * for display. The constructor first looks up the map number, then opens the results table limited
 * to that pupil and map, with calculated text fields beside the stored ones. Locating a turn,
 * reading its report and deleting share that one open table and its current record, so positionOn
 * decides which turn reportLines reads.
 */
#include "teacher/presentation/ResultsModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/presentation/ResultsRules.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QTime>

namespace vnt::teacher {

namespace {

// The stored value as the grid shows it.
QString storedText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QTime)
        return value.toTime().toString(QStringLiteral("H:mm:ss"));
    return value.toString();
}

const QStringList& screenDependentFields() {
    static const QStringList fields{fields::results::Status,
                                    fields::results::ItemCount,
                                    fields::results::CorrectCount,
                                    fields::results::PercCorrect,
                                    fields::results::WorkedTime,
                                    fields::results::WillekeurigeVolgorde,
                                    fields::results::Herkansingen,
                                    fields::results::DenkTijd,
                                    fields::results::BT};
    return fields;
}

// The stored fields the grid, the printout and the export show or compute their texts
// from, and the turn key a turn is found by; the work report is read only for the turn
// that is chosen.
QStringList shownFields() {
    namespace rs = fields::results;
    // ResultNo is what positionOn searches by, while ExercisePageNo and ResultsOK feed the
    // calculated texts without being columns themselves. A new display field needs its source
    // listed here.
    return QStringList{rs::ResultNo,  rs::ExerciseName, rs::ExercisePageNo,
                       rs::ResultsOK, rs::TerugGezet,   rs::Date} +
           screenDependentFields();
}

} // namespace

ResultsModel::ResultsModel(db::Session& session, int pupilNo, const QString& firstName)
    : pupilNo_(pupilNo), firstName_(firstName) {
    {
        // The settings table lives just in this block, so it is gone before the results open. A
        // pupil without a record leaves the map number at 0, and the range below then asks for map
        // 0.
        db::Table settings(session, kProductAlias, tables::psettings);
        db::openWith(
            settings,
            db::OpenOptions().byIndex(indexes::psettings::ByPupilNo).inRange({pupilNo}, {pupilNo}));
        if (!settings.isEmpty())
            exerciseMapNo_ = settings[fields::psettings::ExerciseMapNo].asInteger();
    }
    results_ = std::make_unique<db::Table>(session, kProductAlias, tables::results);
    addDisplayFields();
    // The lower and upper keys are equal, which limits the table to one pupil and one map.
    // deleteAllAfterConfirmation relies on this, as it deletes until nothing is left.
    db::openWith(*results_, db::OpenOptions()
                                .byIndex(indexes::results::ByPupilNoAndExerciseMapNo)
                                .inRange({pupilNo, exerciseMapNo_}, {pupilNo, exerciseMapNo_})
                                .reading(shownFields()));
}

ResultsModel::~ResultsModel() = default;

void ResultsModel::addDisplayFields() {
    for (const QString& field : screenDependentFields())
        results_->addCalculatedField(
            field + QStringLiteral("Text"), db::FieldType::String, 20, [field](const db::Table& t) {
                // The screen comes from the row, so one column can mix both kinds: DenkTijd reads
                // "n.v.t." for a turn on screen 3 and the stored value for one on screen 2.
                if (IsNotApplicable(field, t[fields::results::ExercisePageNo].asInteger()))
                    return QVariant(kNotApplicable);
                return QVariant(storedText(t[field].value()));
            });
    results_->addCalculatedField(
        QStringLiteral("ResultsOKText"), db::FieldType::String, 3, [](const db::Table& t) {
            return QVariant(ResultsOKText(t[fields::results::ResultsOK].asBoolean(),
                                          t[fields::results::ExercisePageNo].asInteger()));
        });
}

// The names ending in "Text" must match those addDisplayFields builds by adding "Text" to a field
// name; the other columns show the stored field directly.
QList<QPair<QString, QString>> ResultsModel::Columns() {
    return {{fields::results::ExerciseName, QStringLiteral("Naam oefening:")},
            {QStringLiteral("StatusText"), QStringLiteral("Status")},
            {QStringLiteral("ItemCountText"), QStringLiteral("Aantal:")},
            {QStringLiteral("CorrectCountText"), QStringLiteral("Goed:")},
            {QStringLiteral("PercCorrectText"), QStringLiteral("% Goed:")},
            {QStringLiteral("ResultsOKText"), QStringLiteral("Voldoende")},
            {fields::results::TerugGezet, QStringLiteral("TerugGezet")},
            {QStringLiteral("WorkedTimeText"), QStringLiteral("Gewerkte tijd:")},
            {fields::results::Date, QStringLiteral("Datum:")},
            {QStringLiteral("WillekeurigeVolgordeText"), QStringLiteral("Will.volg.")},
            {QStringLiteral("HerkansingenText"), QStringLiteral("Herk.")},
            {QStringLiteral("DenkTijdText"), QStringLiteral("Denktijd:")},
            {QStringLiteral("BTText"), QStringLiteral("BT")}};
}

bool ResultsModel::hasTurns() const {
    return !results_->isEmpty();
}

bool ResultsModel::positionOn(qint64 resultNo) {
    return results_->locate(fields::results::ResultNo, {resultNo});
}

QStringList ResultsModel::reportLines() const {
    if (results_->isEmpty())
        return {};
    QString text = (*results_)[fields::results::Report].asMemo();
    // The pair has to be replaced first: starting with the single returns would turn each "\r\n"
    // into two line ends and give blank lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Just one closing line end is dropped, so "a\r\nb\r\n" gives a and b. An empty text is turned
    // into no lines below, because split would give one empty entry.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

bool ResultsModel::deleteAllAfterConfirmation() {
    if (results_->isEmpty())
        return false;
    if (messageDlg(ResultsDeleteQuestion(firstName_), MessageKind::Confirmation,
                   Button::Yes | Button::No) != Button::Yes)
        return false;
    QSqlDatabase& connection = results_->database().connection();
    if (!connection.transaction())
        throw db::DbError(db::DbError::Code::Other,
                          QStringLiteral("Ik kan het verwijderen van de resultaten niet beginnen."),
                          connection.lastError().text());
    results_->disableControls();
    try {
        results_->first();
        // Each delete makes the range one row shorter, so the loop ends when the last turn is
        // gone. Nothing is final until the commit.
        while (!results_->isEmpty())
            results_->deleteRecord();
        if (!connection.commit())
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("De resultaten konden niet worden verwijderd."),
                              connection.lastError().text());
    } catch (...) {
        // A failed delete and a failed commit both land here. The rollback undoes the deletes in
        // the database, and the refresh brings the table back in line with it before the error
        // goes on to the caller.
        connection.rollback();
        results_->enableControls();
        results_->refresh();
        throw;
    }
    results_->enableControls();
    return true;
}

} // namespace vnt::teacher

/*
 * Supplies the data for choosing a repeat stretch, for giving a group one exercise, and for
 * printing a group's list. The repeat picker links its cursors, so exercises follow the chosen map
 * and pages and lists follow the exercise; its marks belong to one map at a time. The group picker
 * only remembers the choice and its texts and writes nothing. The printed list is read completely
 * on construction and afterwards answers from memory.
 */
#include "teacher/presentation/PupilSettingsPickers.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

namespace {
db::OpenOptions readingBy(const QString& order) {
    return db::OpenOptions().forReading().byFields(order);
}
} // namespace

RepeatPickModel::RepeatPickModel(db::Session& session) {
    maps_ = std::make_unique<db::Table>(session, kProductAlias, tables::emaps);
    exercises_ = std::make_unique<db::Table>(session, kProductAlias, tables::exer);
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = std::make_unique<db::Table>(session, kProductAlias, tables::EXERPAGE);
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = std::make_unique<db::Table>(session, kProductAlias, tables::lists);
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    // A scroll can also end on the same map, so the marks are cleared only when the number differs
    // from markedMap_. Going from map 4 to 7 clears them, and going back to 4 does not bring them
    // back. An empty cursor counts as map 0.
    maps_->afterScroll = [this](db::Table& maps) {
        const int map = maps.isEmpty() ? 0 : maps[fields::emaps::ExerciseMapNo].asInteger();
        if (map != markedMap_) {
            marks_.clear();
            markedMap_ = map;
        }
    };
    db::openWith(*maps_, readingBy(fields::emaps::Name));
    db::openWith(*exercises_,
                 readingBy(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    db::openWith(*pages_, readingBy(fields::EXERPAGE::ExercisePageNo));
    db::openWith(*lists_, readingBy(fields::lists::WordListNo));
    markedMap_ = GetExerciseMapNo();
}

RepeatPickModel::~RepeatPickModel() {
    // Details are closed before the cursors they follow, with maps_ last.
    for (auto* t : {&lists_, &pages_, &exercises_, &maps_})
        (*t)->close();
}

void RepeatPickModel::SetExerciseMapNo(int number) {
    maps_->locate(fields::emaps::ExerciseMapNo, {number});
}

// Searches only the exercises of the current map, so SetExerciseMapNo() has to come first.
void RepeatPickModel::SetExerciseNo(int number) {
    exercises_->locate(fields::exer::ExerciseNo, {number});
}

int RepeatPickModel::GetExerciseMapNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[fields::emaps::ExerciseMapNo].asInteger();
}

void RepeatPickModel::markCurrent() {
    if (exercises_->isEmpty())
        return;
    db::Table& e = *exercises_;
    marks_.mark(e[fields::exer::ExerciseNo].asInteger(), e[fields::exer::OrderNo].asInteger(),
                e[fields::exer::Tag].asInteger());
}

// The start is tested first, so an exercise that is both start and end gives 1. The hasStart() and
// hasEnd() tests keep an unset mark from matching a number.
int RepeatPickModel::markOf(int exerciseNo) const {
    if (marks_.hasStart() && marks_.start() == exerciseNo)
        return 1;
    if (marks_.hasEnd() && marks_.end() == exerciseNo)
        return 2;
    return 0;
}

GroupPickModel::GroupPickModel(db::Session& session, int pupilMapNo) {
    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pupils);
    AddFullNameField(*pupils_);
    db::openWith(*pupils_,
                 readingBy(FieldOrder({fields::pupils::FirstName, fields::pupils::PupilNo}))
                     .where(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo)));
    // Both lookup cursors are ordered by the number that choose() passes to findKey().
    maps_ = db::openTable(session, kProductAlias, tables::emaps,
                          readingBy(fields::emaps::ExerciseMapNo));
    exercises_ =
        db::openTable(session, kProductAlias, tables::exer, readingBy(fields::exer::ExerciseNo));
}

GroupPickModel::~GroupPickModel() {
    for (auto* t : {&exercises_, &maps_, &pupils_})
        (*t)->close();
}

// The numbers are kept even when a search fails; only the text that belongs to it becomes empty.
// Texts of an earlier choice are replaced in either case.
void GroupPickModel::choose(int exerciseMapNo, int exerciseNo) {
    mapNo_ = exerciseMapNo;
    exerciseNo_ = exerciseNo;
    exerciseText_ = exercises_->findKey({exerciseNo})
                        ? ExerciseText((*exercises_)[fields::exer::Page].asInteger(),
                                       (*exercises_)[fields::exer::Name].asString())
                        : QString();
    mapText_ =
        maps_->findKey({exerciseMapNo}) ? (*maps_)[fields::emaps::Name].asString() : QString();
}

// A row number refers to the order of pupils_, by FirstName and then PupilNo, so the rows have to
// come from a grid on this cursor in that order.
QList<int> GroupPickModel::pupilNosOfRows(const QList<int>& rows) const {
    QList<int> numbers;
    for (int row : rows)
        numbers << pupils_->valueAt(row, fields::pupils::PupilNo).toInt();
    return numbers;
}

GroupListRows::GroupListRows(db::Session& session, int pupilMapNo) {
    db::Table pupils(session, kCentralAlias, tables::pupils);
    db::openWith(pupils, readingBy(FieldOrder({fields::pupils::LastName, fields::pupils::FirstName,
                                               fields::pupils::PupilNo}))
                             .where(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo)));
    auto settings = db::openTable(session, kProductAlias, tables::psettings,
                                  readingBy(fields::psettings::PupilNo));
    auto exercises =
        db::openTable(session, kProductAlias, tables::exer, readingBy(fields::exer::ExerciseNo));
    auto maps = db::openTable(session, kProductAlias, tables::emaps,
                              readingBy(fields::emaps::ExerciseMapNo));
    for (int row = 0; row < pupils.recordCount(); ++row) {
        QStringList line;
        for (QLatin1StringView field :
             {fields::pupils::LastName, fields::pupils::FirstName, fields::pupils::InBetween})
            line << pupils.valueAt(row, field).toString();
        // Both stay empty for a pupil without a settings record, who is still listed. The two
        // searches are separate, so a missing exercise does not hide the map. Names are cut to 40
        // characters.
        QString exercise, map;
        if (settings->findKey({pupils.valueAt(row, fields::pupils::PupilNo)})) {
            if (exercises->findKey({(*settings)[fields::psettings::ExerciseNo].asInteger()}))
                exercise = (*exercises)[fields::exer::Name].asString().left(40);
            if (maps->findKey({(*settings)[fields::psettings::ExerciseMapNo].asInteger()}))
                map = (*maps)[fields::emaps::Name].asString().left(40);
        }
        // Gives five columns: the three name parts, the exercise and the map. labels() has to keep
        // the same order, because text() picks a cell by column number alone.
        rows_ << (line << exercise << map);
    }
}

QStringList GroupListRows::labels() const {
    return {QStringLiteral("Achternaam"), QStringLiteral("Voornaam"),
            QStringLiteral("Tussenvoegsels"), QStringLiteral("Oefening"),
            QStringLiteral("Oefeningenmap")};
}

} // namespace vnt::teacher

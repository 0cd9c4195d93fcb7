#include "teacher/presentation/PupilSettingsPickers.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

namespace {
std::unique_ptr<db::Table> ReadOnly(db::Session& session, const QString& alias,
                                    const QString& table, const QString& order) {
    auto t = std::make_unique<db::Table>(session, alias, table);
    t->setReadOnly(true);
    t->setIndexFieldNames(order);
    return t;
}
} // namespace

RepeatPickModel::RepeatPickModel(db::Session& session) {
    maps_ = ReadOnly(session, kProductAlias, tables::emaps, fields::emaps::Name);
    exercises_ =
        ReadOnly(session, kProductAlias, tables::exer, QStringLiteral("ExerciseMapNo;OrderNo"));
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = ReadOnly(session, kProductAlias, tables::EXERPAGE, QStringLiteral("ExercisePageNo"));
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = ReadOnly(session, kProductAlias, tables::lists, fields::lists::WordListNo);
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    maps_->afterScroll = [this](db::Table& maps) {
        const int map = maps.isEmpty() ? 0 : maps[fields::emaps::ExerciseMapNo].asInteger();
        if (map != markedMap_) {
            marks_.clear();
            markedMap_ = map;
        }
    };
    maps_->open();
    exercises_->open();
    pages_->open();
    lists_->open();
    markedMap_ = GetExerciseMapNo();
}

RepeatPickModel::~RepeatPickModel() {
    for (auto* t : {&lists_, &pages_, &exercises_, &maps_})
        (*t)->close();
}

void RepeatPickModel::SetExerciseMapNo(int number) {
    maps_->locate(fields::emaps::ExerciseMapNo, {number});
}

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

int RepeatPickModel::markOf(int exerciseNo) const {
    if (marks_.hasStart() && marks_.start() == exerciseNo)
        return 1;
    if (marks_.hasEnd() && marks_.end() == exerciseNo)
        return 2;
    return 0;
}

GroupPickModel::GroupPickModel(db::Session& session, int pupilMapNo) {
    pupils_ = ReadOnly(session, kCentralAlias, tables::pupils, QStringLiteral("FirstName;PupilNo"));
    AddFullNameField(*pupils_);
    pupils_->setFilter(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo));
    pupils_->setFiltered(true);
    pupils_->open();
    maps_ = ReadOnly(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo);
    maps_->open();
    exercises_ = ReadOnly(session, kProductAlias, tables::exer, fields::exer::ExerciseNo);
    exercises_->open();
}

GroupPickModel::~GroupPickModel() {
    for (auto* t : {&exercises_, &maps_, &pupils_})
        (*t)->close();
}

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

QList<int> GroupPickModel::pupilNosOfRows(const QList<int>& rows) const {
    QList<int> numbers;
    for (int row : rows)
        numbers << pupils_->valueAt(row, fields::pupils::PupilNo).toInt();
    return numbers;
}

GroupListRows::GroupListRows(db::Session& session, int pupilMapNo) {
    db::Table pupils(session, kCentralAlias, tables::pupils);
    pupils.setReadOnly(true);
    pupils.setIndexFieldNames(
        FieldOrder({fields::pupils::LastName, fields::pupils::FirstName, fields::pupils::PupilNo}));
    pupils.setFilter(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo));
    pupils.setFiltered(true);
    pupils.open();
    auto settings = ReadOnly(session, kProductAlias, tables::psettings, fields::psettings::PupilNo);
    auto exercises = ReadOnly(session, kProductAlias, tables::exer, fields::exer::ExerciseNo);
    auto maps = ReadOnly(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo);
    settings->open();
    exercises->open();
    maps->open();
    for (int row = 0; row < pupils.recordCount(); ++row) {
        QStringList line;
        for (QLatin1StringView field :
             {fields::pupils::LastName, fields::pupils::FirstName, fields::pupils::InBetween})
            line << pupils.valueAt(row, field).toString();
        QString exercise, map;
        if (settings->findKey({pupils.valueAt(row, fields::pupils::PupilNo)})) {
            if (exercises->findKey({(*settings)[fields::psettings::ExerciseNo].asInteger()}))
                exercise = (*exercises)[fields::exer::Name].asString().left(40);
            if (maps->findKey({(*settings)[fields::psettings::ExerciseMapNo].asInteger()}))
                map = (*maps)[fields::emaps::Name].asString().left(40);
        }
        rows_ << (line << exercise << map);
    }
}

QStringList GroupListRows::labels() const {
    return {QStringLiteral("Achternaam"), QStringLiteral("Voornaam"),
            QStringLiteral("Tussenvoegsels"), QStringLiteral("Oefening"),
            QStringLiteral("Oefeningenmap")};
}

} // namespace vnt::teacher

#include "common/homework/presentation/StickSource.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

#include <limits>

namespace vnt::homework {

namespace {

// The home practice program plays its lists with the settings of screen 4.
constexpr int kHomeScreen = 4;

QString homeScreenField(const char* suffix) {
    return QStringLiteral("Ex%1%2").arg(kHomeScreen).arg(QLatin1String(suffix));
}

std::unique_ptr<db::Table> openOne(db::Session& session, const QString& alias, const QString& table,
                                   QLatin1StringView key, int value) {
    auto t = db::openTable(session, alias, table,
                           db::OpenOptions().forReading().byFields(key).inRange({value}, {value}));
    t->first();
    return t;
}

} // namespace

StickPupil ReadStickPupil(db::Session& session, int pupilNo) {
    StickPupil pupil;
    pupil.rec.PupilNo = pupilNo;
    auto pupils = openOne(session, kCentralAlias, tables::pupils, fields::pupils::PupilNo, pupilNo);
    if (!pupils->isEmpty()) {
        pupil.rec.FirstName = (*pupils)[fields::pupils::FirstName].asString();
        pupil.rec.PupilMapNo = (*pupils)[fields::pupils::PupilMapNo].asInteger();
    }
    auto settings =
        openOne(session, kProductAlias, tables::psettings, fields::psettings::PupilNo, pupilNo);
    if (settings->isEmpty())
        return pupil;
    pupil.hasSettings = true;
    const PupilSettingsRow row = ReadPupilSettingsRow(*settings);
    pupil.tag = row.tag;
    pupil.exerciseMapNo = row.exerciseMapNo;
    pupil.exerciseNo = row.exerciseNo;
    const db::Table& s = *settings;
    pupil.rec.SkipWordCount = s[homeScreenField("SkipWordCount")].asInteger();
    pupil.rec.MaxItems = s[homeScreenField("MaxItems")].asInteger();
    pupil.rec.PercCorrect = s[homeScreenField("PercCorrect")].asInteger();
    pupil.rec.DenkTijd =
        row.useAllenDenktijd ? row.allenDenktijd : s[homeScreenField("DenkTijd")].asInteger();

    auto map = openOne(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo,
                       row.exerciseMapNo);
    if (!map->isEmpty())
        pupil.rec.ExerciseMapName = (*map)[fields::emaps::Name].asString();
    auto exercise =
        openOne(session, kProductAlias, tables::exer, fields::exer::ExerciseNo, row.exerciseNo);
    if (!exercise->isEmpty())
        pupil.rec.WillekeurigeVolgorde =
            (*exercise)[fields::exer::WillekeurigeVolgorde].asBoolean();
    return pupil;
}

DbStickRoute::DbStickRoute(db::Session& session, int exerciseMapNo, int exerciseNo)
    : session_(session), exerciseMapNo_(exerciseMapNo), exerciseNo_(exerciseNo) {
}

DbStickRoute::~DbStickRoute() = default;

std::optional<StickExercise> DbStickRoute::nextExercise() {
    if (!started_) {
        started_ = true;
        // From the current exercise's place in the map on: the rows before it are never read.
        auto current =
            openOne(session_, kProductAlias, tables::exer, fields::exer::ExerciseNo, exerciseNo_);
        const bool onMap = !current->isEmpty() &&
                           (*current)[fields::exer::ExerciseMapNo].asInteger() == exerciseMapNo_;
        const int orderNo =
            onMap ? (*current)[fields::exer::OrderNo].asInteger() : std::numeric_limits<int>::min();
        exer_ = db::openTable(
            session_, kProductAlias, tables::exer,
            db::OpenOptions()
                .forReading()
                .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
                .inRange({exerciseMapNo_, orderNo}, {exerciseMapNo_}));
        exer_->first();
        // Rows of the same order number before it stay behind, as in the map's list.
        if (onMap)
            while (!exer_->eof() && (*exer_)[fields::exer::ExerciseNo].asInteger() != exerciseNo_ &&
                   (*exer_)[fields::exer::OrderNo].asInteger() == orderNo)
                exer_->next();
    } else if (!exer_->eof()) {
        exer_->next();
    }
    if (exer_->eof())
        return std::nullopt;
    const ExerRow row = ReadExerRow(*exer_);
    return StickExercise{row.tag, row.exercisePageNo, row.page, row.wordListNo};
}

QString DbStickRoute::sumListLines(int wordListNo) {
    auto list =
        openOne(session_, kProductAlias, tables::lists, fields::lists::WordListNo, wordListNo);
    return list->isEmpty() ? QString() : (*list)[fields::lists::Lines].asMemo();
}

} // namespace vnt::homework

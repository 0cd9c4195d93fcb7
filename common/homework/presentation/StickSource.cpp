/*
 * Reads from the database what a stick needs: the pupil's record with the settings, and the
 * exercises of the map from the current one on. ReadStickPupil fills the record and yields the map
 * and exercise numbers, with which a DbStickRoute is then built. The route opens its table on the
 * first nextExercise and keeps its place in it between calls, so one route serves one walk;
 * sumListLines does its own lookup and leaves that place alone.
 */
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
    // "DenkTijd" gives "Ex4DenkTijd".
    return QStringLiteral("Ex%1%2").arg(kHomeScreen).arg(QLatin1String(suffix));
}

} // namespace

// A missing row is no error: the fields it would fill keep their defaults, while PupilNo is set in
// any case.
StickPupil ReadStickPupil(db::Session& session, int pupilNo) {
    StickPupil pupil;
    pupil.rec.PupilNo = pupilNo;
    if (auto pupils = db::readRecord(session, kCentralAlias, tables::pupils,
                                     fields::pupils::PupilNo, {pupilNo})) {
        pupil.rec.FirstName = (*pupils)[fields::pupils::FirstName].asString();
        pupil.rec.PupilMapNo = (*pupils)[fields::pupils::PupilMapNo].asInteger();
    }
    auto settings = db::readRecord(session, kProductAlias, tables::psettings,
                                   fields::psettings::PupilNo, {pupilNo});
    // Without settings there is no current map or exercise to look up; the caller sees hasSettings
    // false, with the name and PupilMapNo already filled if the pupil exists.
    if (!settings)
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
    // One thinking time for all screens, when switched on, goes before that of the home screen.
    pupil.rec.DenkTijd =
        row.useAllenDenktijd ? row.allenDenktijd : s[homeScreenField("DenkTijd")].asInteger();

    if (auto map = db::readRecord(session, kProductAlias, tables::emaps,
                                  fields::emaps::ExerciseMapNo, {row.exerciseMapNo}))
        pupil.rec.ExerciseMapName = (*map)[fields::emaps::Name].asString();
    // The order of the current exercise decides for the whole stick, not that of each exercise on
    // it.
    if (auto exercise = db::readRecord(session, kProductAlias, tables::exer,
                                       fields::exer::ExerciseNo, {row.exerciseNo}))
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
        auto current = db::readRecord(session_, kProductAlias, tables::exer,
                                      fields::exer::ExerciseNo, {exerciseNo_});
        // False when the current exercise is gone or belongs to another map; the walk then begins
        // at the first row of the map.
        const bool onMap =
            current && (*current)[fields::exer::ExerciseMapNo].asInteger() == exerciseMapNo_;
        const int orderNo =
            onMap ? (*current)[fields::exer::OrderNo].asInteger() : std::numeric_limits<int>::min();
        // Ordered by map and then order number. The lower bound is the current order number, or
        // the smallest int to take in the whole map; the upper bound names the map alone, so the
        // range runs to its last row.
        exer_ = db::openTable(
            session_, kProductAlias, tables::exer,
            db::OpenOptions()
                .forReading()
                .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
                .inRange({exerciseMapNo_, orderNo}, {exerciseMapNo_}));
        // Order numbers may repeat: if exercises 20, 21 and 22 share number 3 and 21 is current,
        // the range starts at 20 and the loop moves on to 21. The test on the order number keeps
        // it from running past that group.
        exer_->first();
        // Rows of the same order number before it stay behind, as in the map's list.
        if (onMap)
            while (!exer_->eof() && (*exer_)[fields::exer::ExerciseNo].asInteger() != exerciseNo_ &&
                   (*exer_)[fields::exer::OrderNo].asInteger() == orderNo)
                exer_->next();
    } else if (!exer_->eof()) {
        // Moves only on later calls, so the first call returns the current exercise itself. At the
        // end the cursor stays put, and further calls keep giving nullopt.
        exer_->next();
    }
    if (exer_->eof())
        return std::nullopt;
    const ExerRow row = ReadExerRow(*exer_);
    return StickExercise{row.tag, row.exercisePageNo, row.page, row.wordListNo};
}

QString DbStickRoute::sumListLines(int wordListNo) {
    auto list = db::readRecord(session_, kProductAlias, tables::lists, fields::lists::WordListNo,
                               {wordListNo});
    return list ? (*list)[fields::lists::Lines].asMemo() : QString();
}

} // namespace vnt::homework

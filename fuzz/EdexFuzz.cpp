// The school administration's export: the pupils file, a line "#--#", the groups file.
#include "fuzz/FuzzSupport.h"
#include "tools/cdb/core/EdexImport.h"

using namespace vnt;

// Takes one input through decoding, import, birth dates and reports; the results are dropped, so a
// run shows only whether the code gets through it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [pupilBytes, groupBytes] = fuzz::twoParts(fuzz::bytesOf(data, size));
    cdb::EdexTextFile pupils = cdb::DecodeEdexText(pupilBytes);
    cdb::EdexTextFile groups = cdb::DecodeEdexText(groupBytes);
    // The bytes come from memory and not from a file, so both parts are marked as opened by hand,
    // even when the second is empty.
    pupils.opened = groups.opened = true;

    cdb::EdexExport edex;
    edex.read(pupils, groups);
    for (const QString& group : edex.groupNames()) {
        for (const cdb::EdexPupil& pupil : edex.pupilsOf(group)) {
            QDate date;
            cdb::ParseEdexBirthDate(pupil.birthDate, date);
            (void)pupil.shownName();
            (void)pupil.address();
        }
        (void)edex.reportFor(group);
    }
    (void)edex.report();
    return 0;
}

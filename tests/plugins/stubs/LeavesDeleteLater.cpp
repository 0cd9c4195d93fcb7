#include "StubLog.h"

#include <QObject>

namespace {

// Its code lives in this library, so it must be deleted before the library goes.
class Leftover : public QObject {
public:
    Leftover(std::int32_t pupilNo, std::int32_t exerciseNo)
        : pupilNo_(pupilNo), exerciseNo_(exerciseNo) {}
    ~Leftover() override { logStubCall(pupilNo_, exerciseNo_, "deleted"); }

private:
    std::int32_t pupilNo_;
    std::int32_t exerciseNo_;
};

void makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "row");
    (new Leftover(aPupilNo, aExerciseNo))->deleteLater();
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);

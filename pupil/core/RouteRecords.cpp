/*
 * Finds the settings field that belongs to a set-back slot, 1 to 5, for reading and for writing;
 * another number throws.
 */
#include "pupil/core/RouteRecords.h"

#include <stdexcept>

namespace vnt {

int& PupilSettings::TeruggezetVanExerciseNo(int n) {
    switch (n) {
    case 1:
        return Teruggezet1VanExerciseNo;
    case 2:
        return Teruggezet2VanExerciseNo;
    case 3:
        return Teruggezet3VanExerciseNo;
    case 4:
        return Teruggezet4VanExerciseNo;
    case 5:
        return Teruggezet5VanExerciseNo;
    }
    throw std::out_of_range("set-back slot out of range");
}

// The cast only borrows the switch above; the value is copied out and the record stays unchanged.
int PupilSettings::TeruggezetVanExerciseNo(int n) const {
    return const_cast<PupilSettings*>(this)->TeruggezetVanExerciseNo(n);
}

} // namespace vnt

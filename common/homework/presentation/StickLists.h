#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vnt {
class RandomSource;
}

namespace vnt::homework {

// The screens whose sum lists the home practice program can play: 1 to 5, 32 and 38 to 53.
bool IsStickScreen(int screen);

// The lines of a list file: the sum list's lines in their order, "_" made a blank, without
// the lines that hold "{" or are blank (a kept line stays untrimmed); shuffled when asked
// (line i exchanged with a random line, for every i); then the line
// "Oefening nummer <page> uit de map <map name>".
QStringList StickListLines(const QString& sumListLines, int page, const QString& mapName,
                           bool shuffle, RandomSource& random);
// The file as written: Windows-1252, every line ended by CR LF.
QByteArray EncodeListFile(const QStringList& lines);

// One exercise of the pupil's map, as the walk needs it.
struct StickExercise {
    int tag = 0;    // 0: an exercise; 1 and 2: a subheading and a heading
    int screen = 0; // ExercisePageNo
    int page = 0;   // the level, named in the list file's last line
    int wordListNo = 0;
};

// The exercises of the pupil's map from the current one onwards, in order, read one at a
// time so the walk reads only as far as it goes; and the sum lists by number.
class StickRoute {
public:
    virtual ~StickRoute() = default;
    virtual std::optional<StickExercise> nextExercise() = 0;
    // The Lines of a sum list; empty when there is none of that number.
    virtual QString sumListLines(int wordListNo) = 0;
};

struct StickList {
    QStringList lines;
    int checksum = 0;
};

struct StickWalk {
    QList<StickList> lists; // in writing order: list file 0, 1, ...
    int skipped = 0;        // rows on a screen the home program cannot play
};

// Walks the route: an exercise (tag 0) on a stick screen gives a list file, a row on another
// screen is skipped; it stops after ten lists or at the end of the map. Every list is
// shuffled when the pupil's current exercise asks for random order.
StickWalk WalkStickRoute(StickRoute& route, const QString& mapName, bool shuffle,
                         RandomSource& random);

} // namespace vnt::homework

/*
 * Turns the exercises of a pupil's map into the list files for a stick. WalkStickRoute pulls rows
 * from the route one by one, and for each playable exercise has StickListLines build the text and
 * takes its checksum. EncodeListFile later makes the bytes from those same lines.
 */
#include "common/homework/presentation/StickLists.h"

#include "common/homework/presentation/StickFiles.h"
#include "foundation/XDos.h"
#include "platform/core/Random.h"
#include "platform/text/Win1252.h"

#include <QRegularExpression>

namespace vnt::homework {

bool IsStickScreen(int screen) {
    return (screen >= 1 && screen <= 5) || screen == 32 || (screen >= 38 && screen <= 53);
}

QStringList StickListLines(const QString& sumListLines, int page, const QString& mapName,
                           bool shuffle, RandomSource& random) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (QString line : sumListLines.split(lineBreak)) {
        // Done before the blank test, so a line of underscores alone is dropped too.
        line.replace(QLatin1Char('_'), QLatin1Char(' '));
        if (line.contains(QLatin1Char('{')) || line.trimmed().isEmpty())
            continue;
        lines << line;
    }
    if (shuffle) {
        const int count = int(lines.size());
        for (int i = 0; i < count; ++i) {
            const int j = random.bounded(count);
            if (j != i)
                lines.swapItemsAt(i, j);
        }
    }
    // Added after the shuffle, so it stays last. The map name is filled in last, so a "%1" inside
    // it is left alone.
    lines << QStringLiteral("Oefening nummer %1 uit de map %2").arg(page).arg(mapName);
    return lines;
}

QByteArray EncodeListFile(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWin1252(line) + "\r\n";
    return bytes;
}

StickWalk WalkStickRoute(StickRoute& route, const QString& mapName, bool shuffle,
                         RandomSource& random) {
    StickWalk walk;
    // Checked before the next row is read: rows after the tenth list are neither fetched nor
    // counted as skipped.
    while (walk.lists.size() < kMaxStickLists) {
        const std::optional<StickExercise> row = route.nextExercise();
        if (!row)
            break;
        if (!IsStickScreen(row->screen)) {
            ++walk.skipped; // headings on such a screen count too
            continue;
        }
        if (row->tag != 0)
            continue;
        StickList list;
        list.lines = StickListLines(route.sumListLines(row->wordListNo), row->page, mapName,
                                    shuffle, random);
        // Taken over the finished lines, in shuffled order and with the closing line.
        list.checksum = GetListChecksum(list.lines);
        walk.lists << list;
    }
    return walk;
}

} // namespace vnt::homework

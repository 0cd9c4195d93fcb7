/*
 * Sorts the unordered results by ResultNo and cuts the front: 7, 2, 9, 5 with count 3 leaves 5, 7,
 * 9.
 */
#include "pupil/presentation/RunRepository.h"

#include <algorithm>

namespace vnt::pupil {

QList<ResultRow> RunRepository::newestResults(int count) {
    QList<ResultRow> rows = results();
    std::ranges::stable_sort(rows, {}, &ResultRow::ResultNo);
    if (rows.size() > count)
        rows.remove(0, rows.size() - count);
    return rows;
}

} // namespace vnt::pupil

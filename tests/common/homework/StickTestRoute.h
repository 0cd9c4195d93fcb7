/*
 * Hands a stick writer its exercises from memory, one row a call until they run out, and keeps
 * count of the rows and lists asked for. It cannot be rewound, so a second stick needs a new
 * route.
 */
#pragma once

#include "common/homework/presentation/StickLists.h"

#include <QList>

namespace vnt::test {

// A map as a list of rows; the lists are "<wordListNo> = [n]".
class ListRoute : public homework::StickRoute {
public:
    explicit ListRoute(QList<homework::StickExercise> rows) : rows_(std::move(rows)) {}
    std::optional<homework::StickExercise> nextExercise() override {
        if (next_ >= rows_.size())
            return std::nullopt;
        return rows_[next_++];
    }
    QString sumListLines(int wordListNo) override {
        listsRead << wordListNo;
        // The list number stands in each sum, so a written file shows which list it came from.
        return QStringLiteral("%1 = [1]\n%1 + 0 = [1]\n%1 + 1 = [2]").arg(wordListNo);
    }
    int rowsRead() const { return int(next_); }
    QList<int> listsRead;

private:
    QList<homework::StickExercise> rows_;
    qsizetype next_ = 0;
};

} // namespace vnt::test

#pragma once

#include "tools/overview/core/Sections.h"

#include <QDate>

namespace vnt::db {
class Session;
} // namespace vnt::db

// Each section's snapshot read over the cursors, only the rows of one pupil. A table or
// field that cannot be read raises DbError: the caller says the section cannot be read.
namespace vnt::overview {

// The pupil the overview shows, as the central pupils table lists it.
struct OverviewPupil {
    int pupilNo = 0;
    int pupilMapNo = 0;
    QString groupName;
    QString firstName;
    QString fullName;
    bool locked = false; // the central record is held by a program the pupil works in
};

ArithmeticSnapshot ReadArithmeticSnapshot(db::Session& session, const QString& productFolder,
                                          const OverviewPupil& pupil, const QDate& today);
ScintorSnapshot ReadScintorSnapshot(db::Session& session, const OverviewPupil& pupil);
DralvenikSnapshot ReadDralvenikSnapshot(db::Session& session, const OverviewPupil& pupil,
                                        const QDate& today);
// The entries of a pupil's texts folder (one level, files and folders, sorted by name),
// without changing the process's current folder.
TextsSnapshot ReadTextsSnapshot(const QString& folder, const QString& firstName);

} // namespace vnt::overview

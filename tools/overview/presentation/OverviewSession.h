#pragma once

#include "common/report/presentation/ReportData.h"
#include "foundation/MakeRtf.h"
#include "tools/overview/core/Products.h"
#include "tools/overview/core/Syllables.h"
#include "tools/overview/presentation/SectionReaders.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::overview {

// The pupil and group shown when the overview was last closed.
struct LastPupil {
    int pupilNo = 0;
    int pupilMapNo = 0;
};
LastPupil ReadLastPupil();
void WriteLastPupil(const LastPupil& last);

// The care overview without its window: the groups and pupils of the central database,
// which products are installed beside the program, and the report of one pupil. It only
// reads.
class OverviewSession {
public:
    OverviewSession(db::Session& session, const QString& mainDir,
                    FileExists exists = defaultFileExists());
    ~OverviewSession();

    static FileExists defaultFileExists();

    QList<report::GroupItem> groups();
    // Every pupil of the group in the central database, by first name.
    QList<OverviewPupil> pupils(const report::GroupItem& group);

    bool isInstalled(Product product) const;
    QString programToStart(Product product) const;

    // The whole report of the pupil (none: the header of an empty group only).
    void buildReport(const OverviewPupil* pupil, const QDate& today, TMakeRTF& out);
    // The text files the last report listed: only these open from a click.
    const QStringList& listedTexts() const { return listedTexts_; }

    TSyllables& syllables() { return syllables_; }

private:
    bool isPractising(int pupilNo);
    void setUpSyllables();

    db::Session& session_;
    QString mainDir_;
    FileExists exists_;
    TSyllables syllables_;
    std::shared_ptr<db::Table> syllableTable_;
    std::unique_ptr<db::Table> centralPupils_;
    QStringList listedTexts_;
};

} // namespace vnt::overview

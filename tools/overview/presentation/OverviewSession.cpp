/*
 * Gathers what the overview window shows: groups, pupils, installed products and the report of one
 * pupil. The constructor sets the databases to read-only and then looks for an exception table for
 * the syllable splitter. buildReport writes a header and then one section for each installed
 * product, reading a snapshot first and handing it to the matching writer. A database error inside
 * a guarded section replaces that section only, and the report goes on. Besides the report,
 * buildReport leaves the list of text files that the window uses for clicks.
 */
#include "tools/overview/presentation/OverviewSession.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/os/UserRegistry.h"
#include "tools/overview/presentation/SiblingSchemas.h"

#include <QFileInfo>

namespace vnt::overview {

namespace {

const QString kRegistryKey = QStringLiteral("\\Software\\Korbelan\\Orvek");
const QString kLastPupilNo = QStringLiteral("LastPupilNo");
const QString kLastPupilMapNo = QStringLiteral("LastPupilMapNo");

// A section whose database, table or field cannot be read: its heading and one line.
template <typename Write> void writeGuarded(const QString& product, TMakeRTF& out, Write write) {
    // The section is written apart and appended when it is finished, so a read that fails halfway
    // leaves no loose lines in the report.
    TMakeRTF section;
    try {
        write(section);
    } catch (const db::DbError& error) {
        // A missing database gets a different text from one that is there but cannot be read.
        // Errors other than DbError are not caught here and reach the caller.
        section.Clear();
        if (error.code() == db::DbError::Code::NoDatabase)
            WriteNoDataSection(product, section);
        else
            WriteUnreadableSection(product, section);
    }
    out.Append(section);
}

} // namespace

LastPupil ReadLastPupil() {
    const RegistryKey key(kRegistryKey);
    LastPupil last;
    // The two numbers belong together: if either is missing, both stay 0.
    if (key.valueExists(kLastPupilNo) && key.valueExists(kLastPupilMapNo)) {
        last.pupilNo = key.readInteger(kLastPupilNo);
        last.pupilMapNo = key.readInteger(kLastPupilMapNo);
    }
    return last;
}

void WriteLastPupil(const LastPupil& last) {
    RegistryKey key(kRegistryKey);
    key.writeInteger(kLastPupilNo, last.pupilNo);
    key.writeInteger(kLastPupilMapNo, last.pupilMapNo);
    key.flush();
}

// The read-only setting comes before setUpSyllables, which may already open a table in one of
// these databases.
OverviewSession::OverviewSession(db::Session& session, const QString& mainDir, FileExists exists)
    : session_(session), mainDir_(mainDir), exists_(std::move(exists)) {
    // The overview only reads: a database that is not there stays not there.
    for (const QString& alias : {kCentralAlias, kProductAlias, scintor::kAlias, dralvenik::kAlias})
        session_.database(alias).setReadOnly(true);
    setUpSyllables();
}

OverviewSession::~OverviewSession() = default;

FileExists OverviewSession::defaultFileExists() {
    return [](const QString& path) { return QFileInfo(path).isFile(); };
}

void OverviewSession::setUpSyllables() {
    // The product's own exception table first, else the central one; without either no
    // word is split.
    for (const QString& alias : {kProductAlias, kCentralAlias}) {
        // An error with one database is no reason to stop: the next alias is tried, and if that
        // fails too the splitter is left without a lookup.
        try {
            if (!session_.database(alias).tableExists(QString(tables::syllable)))
                continue;
            syllableTable_ = db::openTable(
                session_, alias, QString(tables::syllable),
                db::OpenOptions().forReading().byFields(QString(fields::syllable::Word)));
        } catch (const db::DbError&) {
            continue;
        }
        // The lookup holds the table weakly, so a copy of the splitter cannot keep it open after
        // the session is gone. It then finds nothing, and the word is split by the rules.
        std::weak_ptr<db::Table> table = syllableTable_;
        syllables_.SetLookup([table](const QString& word) -> std::optional<QString> {
            const std::shared_ptr<db::Table> t = table.lock();
            if (!t || !t->findKey({word}))
                return std::nullopt;
            return (*t)[fields::syllable::InSyllables].asString();
        });
        // The first table that opens is the only one used; the two are not merged.
        return;
    }
}

QList<report::GroupItem> OverviewSession::groups() {
    return report::ReadGroups(session_);
}

QList<OverviewPupil> OverviewSession::pupils(const report::GroupItem& group) {
    // Both bounds give only the first field of the order, the group number, so the range holds the
    // whole group. Within it the records come by first name, and by pupil number where first names
    // are equal.
    auto table = db::openTable(
        session_, kCentralAlias, tables::pupils,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder(
                {fields::pupils::PupilMapNo, fields::pupils::FirstName, fields::pupils::PupilNo}))
            .inRange({group.pupilMapNo}, {group.pupilMapNo}));
    QList<OverviewPupil> list;
    for (table->first(); !table->eof(); table->next()) {
        OverviewPupil p;
        p.pupilNo = (*table)[fields::pupils::PupilNo].asInteger();
        p.pupilMapNo = group.pupilMapNo;
        p.groupName = group.name;
        p.firstName = (*table)[fields::pupils::FirstName].asString();
        p.fullName = report::FullNameOf(p.firstName, (*table)[fields::pupils::InBetween].asString(),
                                        (*table)[fields::pupils::LastName].asString());
        list.append(p);
    }
    return list;
}

bool OverviewSession::isInstalled(Product product) const {
    return IsInstalled(mainDir_, product, exists_);
}

QString OverviewSession::programToStart(Product product) const {
    return ProgramToStart(mainDir_, product, exists_);
}

// A pupil counts as practising while the pupil's record in the central database is locked. The
// table is opened at the first question and kept for later reports. The lock is asked for only
// after findKey has moved to the record; a pupil who is not found counts as not practising.
bool OverviewSession::isPractising(int pupilNo) {
    if (!centralPupils_)
        centralPupils_ = db::openTable(
            session_, kCentralAlias, tables::pupils,
            db::OpenOptions().forReading().byFields(QString(fields::pupils::PupilNo)));
    return centralPupils_->findKey({pupilNo}) && centralPupils_->isRecordLocked();
}

void OverviewSession::buildReport(const OverviewPupil* pupil, const QDate& today, TMakeRTF& out) {
    // Emptied before anything else, so that a report without a pupil or without a texts section
    // leaves no files of the previous pupil to be opened by a click.
    listedTexts_.clear();
    WriteReportHeader(pupil ? pupil->fullName : QString(), today, out);
    if (!pupil)
        return;
    // The caller's pupil is const, so the lock state goes into a copy, which the section readers
    // below receive.
    OverviewPupil shown = *pupil;
    shown.locked = isPractising(pupil->pupilNo);
    if (isInstalled(Product::Vennolt)) {
        // The status lists lie in the folder of the product as found, demo copy included.
        const QString productFolder =
            QFileInfo(ProgramToStart(mainDir_, Product::Vennolt, exists_)).absolutePath();
        writeGuarded(QStringLiteral("Vennolt"), out, [&](TMakeRTF& section) {
            WriteArithmeticSection(ReadArithmeticSnapshot(session_, productFolder, shown, today),
                                   section);
        });
        // This empty line follows the section whether it holds data or the replacement text.
        out.AddLine(QString());
    }
    if (isInstalled(Product::Scintor)) {
        writeGuarded(QStringLiteral("Scintor"), out, [&](TMakeRTF& section) {
            WriteScintorSection(ReadScintorSnapshot(session_, shown), syllables_, section);
        });
        out.AddLine(QString());
    }
    if (isInstalled(Product::Dralvenik)) {
        writeGuarded(QStringLiteral("Dralvenik"), out, [&](TMakeRTF& section) {
            WriteDralvenikSection(ReadDralvenikSnapshot(session_, shown, today), section);
        });
        out.AddLine(QString());
    }
    // This section reads a folder and no database, so it is written straight into the report
    // without the guard.
    if (isInstalled(Product::Morvane)) {
        const TextsSnapshot texts =
            ReadTextsSnapshot(PupilTextsFolder(mainDir_, shown.pupilNo), shown.firstName);
        WriteTextsSection(texts, out);
        listedTexts_ = texts.files;
    }
}

} // namespace vnt::overview

#include "tools/assistant/presentation/Salvage.h"

#include "platform/db/DbError.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt::assistant {

using db::DbError;

namespace {

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A connection of its own to one SQLite file, made, used and removed on this thread.
class RawConnection {
public:
    RawConnection(const QString& file, const QString& options) {
        static QAtomicInteger<int> counter;
        name_ = QStringLiteral("vnt-salvage-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        db.setConnectOptions(options);
        opened_ = db.open();
        error_ = db.lastError().text();
    }
    ~RawConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool isOpen() const { return opened_; }
    QString error() const { return error_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // Runs a statement; false (with the error) when the engine refused it.
    bool exec(const QString& sql, QString* error = nullptr) const {
        QSqlQuery query(db());
        if (query.exec(sql))
            return true;
        if (error)
            *error = query.lastError().text();
        return false;
    }

private:
    QString name_;
    bool opened_ = false;
    QString error_;
};

// The engine's own word for a damaged file: SQLITE_CORRUPT and SQLITE_NOTADB, also in
// their extended forms.
bool saysDamaged(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number && ((code & 0xff) == 11 || (code & 0xff) == 26);
}

QString quoteName(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// Writes a new file readable by this account only, byte for byte from another; nothing
// half is left when it fails.
void copyPrivately(const QString& from, const QString& to) {
    const auto failed = [&](const QString& reason) {
        QFile::remove(to);
        return DbError(DbError::Code::Other,
                       QStringLiteral("De kopie \"%1\" van de beschadigde database kon niet "
                                      "gemaakt worden.")
                           .arg(to),
                       reason);
    };
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw failed(source.errorString());
    QFile::remove(to);
    const int fd = ::open(QFile::encodeName(to).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw failed(errnoText());
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            ::close(fd);
            throw failed(source.errorString());
        }
        if (n == 0)
            break;
        for (qint64 done = 0; done < n;) {
            const ssize_t written = ::write(fd, buffer.constData() + done, size_t(n - done));
            if (written < 0) {
                const QString reason = errnoText();
                ::close(fd);
                throw failed(reason);
            }
            done += written;
        }
    }
    if (::fsync(fd) != 0) {
        const QString reason = errnoText();
        ::close(fd);
        throw failed(reason);
    }
    ::close(fd);
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct Column {
    QString name;
    bool isRowKey = false; // the table's INTEGER PRIMARY KEY, which is its row id
};

QList<Column> columnsOf(const RawConnection& sound, const QString& table) {
    QSqlQuery info(sound.db());
    info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)));
    QList<Column> columns;
    int keys = 0;
    qsizetype keyAt = -1;
    while (info.next()) {
        columns.append({info.value(1).toString(), false});
        if (info.value(5).toInt() > 0) {
            ++keys;
            if (info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) ==
                0)
                keyAt = columns.size() - 1;
        }
    }
    if (keys == 1 && keyAt >= 0)
        columns[keyAt].isRowKey = true;
    return columns;
}

constexpr qint64 kFirstRowId = std::numeric_limits<qint64>::min();
constexpr qint64 kLastRowId = std::numeric_limits<qint64>::max();

// Carries every row of the table that can be read into the sound file, in row id order.
// Where a page cannot be read the rows after it are sought: ever further ahead until the
// engine can find a row again without that page, then back to the first row id it can
// find, so no readable row after the damage is passed over.
SalvagedTable copyRows(const RawConnection& damaged, const RawConnection& sound,
                       const QString& table) {
    SalvagedTable result{table, 0, true};
    const QList<Column> columns = columnsOf(sound, table);
    QStringList read{QStringLiteral("rowid")}, written{QStringLiteral("rowid")}, marks{"?"};
    for (const Column& c : columns) {
        read << quoteName(c.name);
        if (!c.isRowKey) {
            written << quoteName(c.name);
            marks << QStringLiteral("?");
        }
    }
    QSqlQuery insert(sound.db());
    insert.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoteName(table), written.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE rowid >= ? ORDER BY rowid")
                               .arg(read.join(QLatin1Char(',')), quoteName(table));
    // Whether the engine can seek to the first row at or after `from` (and which it is).
    const auto seek = [&](qint64 from, std::optional<qint64>* found) {
        QSqlQuery probe(damaged.db());
        probe.setForwardOnly(true);
        probe.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? ORDER BY rowid "
                                     "LIMIT 1")
                          .arg(quoteName(table)));
        probe.addBindValue(from);
        if (!probe.exec())
            return false;
        if (probe.next()) {
            *found = probe.value(0).toLongLong();
            return true;
        }
        *found = std::nullopt;
        return !probe.lastError().isValid();
    };

    qint64 from = kFirstRowId;
    for (;;) {
        std::optional<qint64> last;
        QSqlQuery rows(damaged.db());
        rows.setForwardOnly(true);
        rows.prepare(select);
        rows.addBindValue(from);
        bool ended = false;
        if (rows.exec()) {
            while (rows.next()) {
                const QSqlRecord record = rows.record();
                insert.addBindValue(record.value(0));
                for (qsizetype i = 0; i < columns.size(); ++i)
                    if (!columns[i].isRowKey)
                        insert.addBindValue(record.value(int(i) + 1));
                if (!insert.exec())
                    throw DbError(DbError::Code::Other,
                                  QStringLiteral("De herstelde database kan niet geschreven "
                                                 "worden."),
                                  insert.lastError().text());
                last = record.value(0).toLongLong();
                ++result.rows;
            }
            ended = !rows.lastError().isValid();
        }
        if (ended)
            return result;
        result.whole = false;
        // Step over the damage: find a row id the engine reaches without it.
        if (last && *last == kLastRowId)
            return result;
        const qint64 base = last ? *last + 1 : from;
        qint64 bad = base;
        std::optional<qint64> good;
        std::optional<qint64> found;
        for (qint64 step = 1;; step *= 2) {
            const qint64 at = step > kLastRowId - base ? kLastRowId : base + step;
            if (seek(at, &found)) {
                good = at;
                break;
            }
            bad = at;
            if (at == kLastRowId || step > kLastRowId / 2)
                break;
        }
        if (!good)
            return result; // nothing after the damage can be reached
        qint64 low = bad, high = *good;
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            std::optional<qint64> atMiddle;
            if (seek(middle, &atMiddle))
                high = middle;
            else
                low = middle;
        }
        if (!seek(high, &found) || !found)
            return result; // no row after the damage
        from = *found;
    }
}

struct SchemaEntry {
    QString type, name, sql;
};

} // namespace

bool SalvageOutcome::lostRows() const {
    for (const SalvagedTable& t : tables)
        if (!t.whole)
            return true;
    return false;
}

QString CopyFilesAsTheyAre(const QString& databaseFile, const QString& folder, const QString& alias,
                           const QDateTime& when) {
    const QString copy = QDir(folder).filePath(
        QStringLiteral("beschadigd-%1-%2.sqlite")
            .arg(alias.toLower(), when.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    if (!QDir().mkpath(folder))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De kopie \"%1\" van de beschadigde database kon niet "
                                     "gemaakt worden.")
                          .arg(copy),
                      QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(folder));
    copyPrivately(databaseFile, copy);
    const QString log = databaseFile + QStringLiteral("-wal");
    if (QFileInfo(log).size() > 0) {
        try {
            copyPrivately(log, copy + QStringLiteral("-wal"));
        } catch (...) {
            QFile::remove(copy);
            throw;
        }
    } else {
        QFile::remove(copy + QStringLiteral("-wal"));
    }
    return copy;
}

bool SqliteFileDamaged(const QString& databaseFile) {
    const RawConnection check(databaseFile, QStringLiteral("QSQLITE_OPEN_READONLY;"
                                                           "QSQLITE_BUSY_TIMEOUT=5000"));
    if (!check.isOpen())
        return false;
    QSqlQuery query(check.db());
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return saysDamaged(query.lastError());
    bool damaged = false;
    while (query.next())
        damaged = damaged || query.value(0).toString() != QLatin1String("ok");
    return damaged || saysDamaged(query.lastError());
}

QList<SalvagedTable> RemakeSqliteFile(const QString& databaseFile) {
    const QString sound = databaseFile + QStringLiteral(".herstel");
    const auto removeSound = [&] {
        for (const char* tail : {"", "-journal", "-wal", "-shm"})
            QFile::remove(sound + QLatin1String(tail));
    };
    removeSound();
    const auto cannotRead = [](const QString& reason) {
        return DbError(DbError::Code::Other,
                       QStringLiteral("De beschadigde database kan niet gelezen worden; er is "
                                      "niets hersteld."),
                       reason);
    };
    QList<SalvagedTable> tables;
    {
        // A file cut short still shows the pages it has; nothing is written through this.
        const RawConnection damaged(databaseFile, QStringLiteral("QSQLITE_OPEN_READONLY;"
                                                                 "QSQLITE_BUSY_TIMEOUT=5000"));
        if (!damaged.isOpen())
            throw cannotRead(damaged.error());
        damaged.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        QList<SchemaEntry> schema;
        {
            QSqlQuery query(damaged.db());
            if (!query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY "
                                           "rowid")))
                throw cannotRead(query.lastError().text());
            while (query.next())
                schema.append({query.value(0).toString(), query.value(1).toString(),
                               query.value(2).toString()});
            if (query.lastError().isValid())
                throw cannotRead(query.lastError().text());
        }
        try {
            const RawConnection remade(sound, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            const auto must = [&](const QString& sql) {
                QString error;
                if (!remade.exec(sql, &error))
                    throw DbError(DbError::Code::Other,
                                  QStringLiteral("De herstelde database kan niet geschreven "
                                                 "worden."),
                                  error);
            };
            if (!remade.isOpen())
                throw DbError(DbError::Code::Other,
                              QStringLiteral("De herstelde database kan niet geschreven worden."),
                              remade.error());
            // Written in one go and synced once at the end.
            must(QStringLiteral("PRAGMA journal_mode = OFF"));
            must(QStringLiteral("PRAGMA synchronous = OFF"));
            const auto ownOfEngine = [](const SchemaEntry& e) {
                return e.sql.isEmpty() ||
                       e.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
            };
            for (const SchemaEntry& e : schema)
                if (e.type == QLatin1String("table") && !ownOfEngine(e))
                    must(e.sql);
            must(QStringLiteral("BEGIN"));
            for (const SchemaEntry& e : schema)
                if (e.type == QLatin1String("table") && !ownOfEngine(e))
                    tables.append(copyRows(damaged, remade, e.name));
            must(QStringLiteral("COMMIT"));
            // The indexes afresh from the rows carried over, then what hangs on the tables.
            for (const QString& type :
                 {QStringLiteral("index"), QStringLiteral("view"), QStringLiteral("trigger")})
                for (const SchemaEntry& e : schema)
                    if (e.type == type && !ownOfEngine(e))
                        must(e.sql);
            must(QStringLiteral("PRAGMA journal_mode = WAL"));
        } catch (...) {
            removeSound();
            throw;
        }
    }
    // In the damaged file's place, as the accounts of the installation had it.
    struct stat damagedFile;
    const QByteArray target = QFile::encodeName(databaseFile);
    const QByteArray built = QFile::encodeName(sound);
    if (::stat(target.constData(), &damagedFile) == 0) {
        if (::chown(built.constData(), uid_t(-1), damagedFile.st_gid) != 0) {
            // Another group than this account's own may not be given; the folder's stays.
        }
        ::chmod(built.constData(), damagedFile.st_mode & 07777);
    }
    syncFile(sound);
    // The log and index of the damaged file belong to it: applied to the new file they
    // would damage it again.
    for (const char* tail : {"-wal", "-shm", "-journal"})
        QFile::remove(databaseFile + QLatin1String(tail));
    if (::rename(built.constData(), target.constData()) != 0) {
        const QString reason = errnoText();
        removeSound();
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De herstelde database kan niet in de plaats van de "
                                     "beschadigde gezet worden."),
                      reason);
    }
    syncFile(QFileInfo(databaseFile).absolutePath());
    return tables;
}

QString SalvageText(const SalvageOutcome& outcome) {
    QStringList lines;
    lines << QStringLiteral("De database was beschadigd. De bestanden zoals ze waren, staan in "
                            "\"%1\".")
                 .arg(outcome.untouchedCopy);
    if (!outcome.remade) {
        lines << QStringLiteral("De database kon niet hersteld worden.");
        return lines.join(QLatin1Char('\n'));
    }
    int whole = 0;
    QStringList lost;
    for (const SalvagedTable& t : outcome.tables) {
        if (t.whole)
            ++whole;
        else if (t.rows == 0)
            lost << QStringLiteral("Van de tabel \"%1\" kon niets gelezen worden; de tabel is "
                                   "nu leeg.")
                        .arg(t.name.toLower());
        else
            lost << QStringLiteral("Van de tabel \"%1\" zijn %2 rijen gered; de andere rijen "
                                   "konden niet gelezen worden en zijn niet meer in de "
                                   "database.")
                        .arg(t.name.toLower())
                        .arg(t.rows);
    }
    lines << QStringLiteral("De indexen zijn opnieuw opgebouwd. %1 van de %2 tabellen zijn "
                            "helemaal gered.")
                 .arg(whole)
                 .arg(outcome.tables.size());
    if (lost.isEmpty())
        lines << QStringLiteral("Er is niets verloren gegaan.");
    else
        lines << QStringLiteral("Niet gered:") << lost;
    return lines.join(QLatin1Char('\n'));
}

} // namespace vnt::assistant

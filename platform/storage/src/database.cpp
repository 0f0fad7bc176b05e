#include "database.h"

#include "changetracker.h"
#include "daterangerecord.h"
#include "projectrecord.h"
#include "projectsettingsjson.h"
#include "storagelogging.h"
#include "switchtimerecord.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace storage {

namespace {
// Position of a record that left its program but is still held (an undo stack may put it back);
// such rows are not read with the project and are deleted once nothing holds them.
constexpr int DetachedChannel = -1;

template <typename Row>
QStringList columnsOf();

template <>
QStringList columnsOf<SwitchRow>()
{
    return { QStringLiteral("channel"),    QStringLiteral("program"),    QStringLiteral("position"),
             QStringLiteral("type"),       QStringLiteral("state"),      QStringLiteral("start_days"),
             QStringLiteral("end_day"),    QStringLiteral("start_time"), QStringLiteral("end_time"),
             QStringLiteral("puls_time"),  QStringLiteral("pause_time") };
}

template <>
QStringList columnsOf<RangeRow>()
{
    return { QStringLiteral("channel"),       QStringLiteral("program"),        QStringLiteral("position"),
             QStringLiteral("type"),          QStringLiteral("start_date"),     QStringLiteral("start_msecs"),
             QStringLiteral("end_date"),      QStringLiteral("end_msecs"),      QStringLiteral("start_day"),
             QStringLiteral("end_day"),       QStringLiteral("duration"),       QStringLiteral("repeat_days"),
             QStringLiteral("week_rule_day"), QStringLiteral("week_rule_week_day"), QStringLiteral("week_rule_month") };
}

QVariantList valuesOf(const SwitchRow& r)
{
    return { r.channel, r.program, r.position, r.type, r.state, r.startDays, r.endDay, r.startTime, r.endTime,
             r.pulsTime, r.pauseTime };
}

QVariantList valuesOf(const RangeRow& r)
{
    return { r.channel,  r.program,  r.position, r.type,        r.startJulianDay,  r.startMsecs,    r.endJulianDay,
             r.endMsecs, r.startDay, r.endDay,   r.duration,    r.repeat,          r.weekRuleDay,   r.weekRuleWeekDay,
             r.weekRuleMonth };
}

// A column as an int; a value beyond int reads as the smallest int, which no field may hold.
int intAt(const QSqlQuery& q, int column)
{
    const qint64 value = q.value(column).toLongLong();
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

// What the database code needs to know of each kind of listed record.
template <typename Handle>
struct Kind;

template <>
struct Kind<SwitchTime> {
    using Row = SwitchRow;
    static QString table() { return QStringLiteral("switch_times"); }
    static QList<SwitchTime> listOf(const Program& program) { return program.switches(); }
    static void setList(Program& program, const QList<SwitchTime>& list) { program.setSwitches(list); }
    static QHash<qint64, Row>& rows(ProjectSnapshot& snapshot) { return snapshot.switches; }
    static const QHash<qint64, Row>& rows(const ProjectSnapshot& snapshot) { return snapshot.switches; }
    static QHash<qint64, SwitchTime>& handles(ProjectSnapshot& snapshot) { return snapshot.switchHandles; }
    static const QHash<qint64, SwitchTime>& handles(const ProjectSnapshot& snapshot) { return snapshot.switchHandles; }

    static Row rowOf(const SwitchTime& s, int channel, int program, int position)
    {
        return { channel,    program,       position,     s.type(),      s.state(),    s.startDays(),
                 s.endDay(), s.startTime(), s.endTime(),  s.pulsTime(),  s.pauseTime() };
    }

    // A row read with the columns of selectRowsOf; its place in the program is given apart.
    static Row rowFrom(const QSqlQuery& q)
    {
        return { intAt(q, 1), intAt(q, 2),  0,           intAt(q, 4),  intAt(q, 5), intAt(q, 6),
                 intAt(q, 7), intAt(q, 8),  intAt(q, 9), intAt(q, 10), intAt(q, 11) };
    }

    static void apply(SwitchTime& s, const Row& r)
    {
        s.setType(r.type);
        s.setState(r.state);
        s.setStartDays(r.startDays);
        s.setEndDay(r.endDay);
        s.setStartTime(r.startTime);
        s.setEndTime(r.endTime);
        s.setPulsTime(r.pulsTime);
        s.setPauseTime(r.pauseTime);
    }
};

template <>
struct Kind<DateRange> {
    using Row = RangeRow;
    static QString table() { return QStringLiteral("date_ranges"); }
    static QList<DateRange> listOf(const Program& program) { return program.dateRanges(); }
    static void setList(Program& program, const QList<DateRange>& list) { program.setDateRanges(list); }
    static QHash<qint64, Row>& rows(ProjectSnapshot& snapshot) { return snapshot.ranges; }
    static const QHash<qint64, Row>& rows(const ProjectSnapshot& snapshot) { return snapshot.ranges; }
    static QHash<qint64, DateRange>& handles(ProjectSnapshot& snapshot) { return snapshot.rangeHandles; }
    static const QHash<qint64, DateRange>& handles(const ProjectSnapshot& snapshot) { return snapshot.rangeHandles; }

    static Row rowOf(const DateRange& r, int channel, int program, int position)
    {
        return { channel,
                 program,
                 position,
                 r.type(),
                 r.startDate().date().toJulianDay(),
                 r.startDate().time().msecsSinceStartOfDay(),
                 r.endDate().date().toJulianDay(),
                 r.endDate().time().msecsSinceStartOfDay(),
                 r.startDay(),
                 r.endDay(),
                 r.duration(),
                 r.repeat(),
                 r.weekRuleDay(),
                 r.weekRuleWeekDay(),
                 r.weekRuleMonth() };
    }

    static Row rowFrom(const QSqlQuery& q)
    {
        return { intAt(q, 1),  intAt(q, 2),  0,            intAt(q, 4),  q.value(5).toLongLong(),
                 intAt(q, 6),  q.value(7).toLongLong(),    intAt(q, 8),  intAt(q, 9),
                 intAt(q, 10), intAt(q, 11), intAt(q, 12), intAt(q, 13), intAt(q, 14), intAt(q, 15) };
    }

    static void apply(DateRange& r, const Row& row)
    {
        r.setType(row.type);
        r.setStartDate(row.start());
        r.setEndDate(row.end());
        r.setStartDay(row.startDay);
        r.setEndDay(row.endDay);
        r.setDuration(row.duration);
        r.setRepeat(row.repeat);
        r.setWeekRuleDay(row.weekRuleDay);
        r.setWeekRuleWeekDay(row.weekRuleWeekDay);
        r.setWeekRuleMonth(row.weekRuleMonth);
    }
};

// Whether this process may write the file or folder, with the rights it writes with.
bool isWritable(const QFileInfo& file)
{
    return faccessat(AT_FDCWD, QFile::encodeName(file.absoluteFilePath()).constData(), W_OK, AT_EACCESS) == 0;
}

QString selectRowsOf(const QString& table, const QStringList& columns)
{
    return QStringLiteral("SELECT id, %1 FROM %2 WHERE project_id = ? AND channel <> %3 ORDER BY channel, program, position")
        .arg(columns.join(QLatin1StringView(", ")), table)
        .arg(DetachedChannel);
}
} // namespace

Database::Database()
    : m_connectionName(QStringLiteral("storage-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)))
{
}

Database::~Database()
{
    if (s_current == this)
        s_current = nullptr;
    m_upserts.clear();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::open(const QString& path, int busyTimeoutMs)
{
    m_path = path;
    const bool existed = QFileInfo::exists(path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (m_db.open() && configure(busyTimeoutMs))
        return true;
    if (!m_db.isOpen())
        fail(QStringLiteral("Cannot open %1").arg(path), m_db.lastError());
    m_db.close();
    // A store begun now and not finished (a full disk) is no store: the next start begins anew.
    if (!existed) {
        for (const char* companion : { "", "-journal", "-wal", "-shm" })
            QFile::remove(path + QLatin1String(companion));
    }
    return false;
}

bool Database::configure(int busyTimeoutMs)
{
    // Wait for another program's write before anything else, and check the version and the
    // pages before any statement that could change the file.
    if (!exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs)))
        return false;
    const int fileVersion = schemaVersion();
    if (fileVersion < 0)
        return false;
    if (fileVersion > SchemaVersion)
        return fail(QStringLiteral("The project database was written by a newer version of the program "
                                   "(schema %1; this version reads up to %2). It is left unchanged.")
                        .arg(fileVersion)
                        .arg(SchemaVersion),
                    StorageService::NewerVersion);
    if (!isSound())
        return false;
    if (!exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        || !exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return false;
    if (fileVersion < SchemaVersion && !createSchema())
        return false;
    // Rows of records that were stored but never joined a project, or left it, while a program
    // ran: nothing can hold them any more in a program that starts now. Another running program
    // writes its own again when it saves them.
    const QString unheld = QStringLiteral("DELETE FROM %1 WHERE project_id IS NULL OR channel = %2");
    return exec(unheld.arg(QStringLiteral("switch_times")).arg(DetachedChannel))
        && exec(unheld.arg(QStringLiteral("date_ranges")).arg(DetachedChannel));
}

int Database::schemaVersion()
{
    QSqlQuery version(m_db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        fail(QStringLiteral("Cannot read the schema version"), version.lastError());
        return -1;
    }
    return version.value(0).toInt();
}

bool Database::isSound()
{
    // A truncated or overwritten file may still show a valid first page; the check reads every
    // page, which takes milliseconds for the stores the program makes.
    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(3)")))
        return fail(QStringLiteral("Cannot check the project database"), check.lastError());
    QStringList faults;
    while (check.next())
        faults.append(check.value(0).toString());
    if (faults == QStringList { QStringLiteral("ok") })
        return true;
    return fail(QStringLiteral("The project database is damaged: %1").arg(faults.join(QLatin1String("; "))),
                StorageService::Damaged);
}

bool Database::createSchema()
{
    const QStringList statements {
        QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS projects (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "device INTEGER NOT NULL, name TEXT NOT NULL, settings TEXT NOT NULL, modified TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS switch_times (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "project_id INTEGER REFERENCES projects(id) ON DELETE CASCADE, %1)")
            .arg(columnsOf<SwitchRow>().join(QLatin1StringView(" INTEGER NOT NULL, ")) + QLatin1StringView(" INTEGER NOT NULL")),
        QStringLiteral("CREATE INDEX IF NOT EXISTS switch_times_project ON switch_times (project_id, channel, program, position)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS date_ranges (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "project_id INTEGER REFERENCES projects(id) ON DELETE CASCADE, %1)")
            .arg(columnsOf<RangeRow>().join(QLatin1StringView(" INTEGER NOT NULL, ")) + QLatin1StringView(" INTEGER NOT NULL")),
        QStringLiteral("CREATE INDEX IF NOT EXISTS date_ranges_project ON date_ranges (project_id, channel, program, position)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS connection_codes (device TEXT PRIMARY KEY, code TEXT NOT NULL)"),
        QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion),
        QStringLiteral("COMMIT"),
    };
    for (const QString& statement : statements) {
        if (!exec(statement)) {
            rollBack();
            return false;
        }
    }
    return true;
}

bool Database::exec(const QString& statement)
{
    QSqlQuery query(m_db);
    if (!query.exec(statement))
        return fail(QStringLiteral("Statement failed: %1").arg(statement), query.lastError());
    return true;
}

void Database::rollBack()
{
    // Ends the failed transaction; the failure that caused it stays the one reported.
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
}

bool Database::fail(const QString& what, const QSqlError& error)
{
    m_errorKind = kindOf(error);
    m_error = QStringLiteral("%1: %2").arg(what, error.text());
    qCWarning(storageLog).noquote() << m_error;
    return false;
}

bool Database::fail(const QString& what, StorageService::StorageError kind)
{
    m_errorKind = kind;
    m_error = what;
    qCWarning(storageLog).noquote() << m_error;
    return false;
}

StorageService::StorageError Database::kindOf(const QSqlError& error) const
{
    // SQLite's primary result codes (the low byte of an extended code).
    enum { Perm = 3, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADatabase = 26 };
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Full:
        return StorageService::DiskFull;
    case Perm:
    case ReadOnly:
        return StorageService::ReadOnly;
    case Corrupt:
    case NotADatabase:
        return StorageService::Damaged;
    case CantOpen:
    case IoError:
        return fileSystemError(m_path);
    default:
        return StorageService::OtherError;
    }
}

StorageService::StorageError Database::fileSystemError(const QString& path)
{
    // A disk this close to full cannot take the write-ahead log's index.
    constexpr qint64 NearlyFull = 1024 * 1024;
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    const QFileInfo file(path);
    if (!isWritable(folder) || (file.exists() && !isWritable(file)))
        return StorageService::ReadOnly;
    const qint64 available = QStorageInfo(folder.absoluteFilePath()).bytesAvailable();
    if (available >= 0 && available < NearlyFull)
        return StorageService::DiskFull;
    return StorageService::InputOutput;
}

QList<Project> Database::loadProjects()
{
    QList<Project> projects;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, device, name, settings FROM projects ORDER BY id"))) {
        fail(QStringLiteral("Cannot read the projects"), query.lastError());
        return projects;
    }
    while (query.next()) {
        auto* record = new ProjectRecord;
        record->m_id = query.value(0).toLongLong();
        record->device = query.value(1).toInt();
        record->name = query.value(2).toString();
        const QJsonObject settings = ProjectSettingsJson::parse(query.value(3).toByteArray());
        ProjectSettingsJson::read(settings, *record);
        record->saved.device = record->device;
        record->saved.name = record->name;
        record->saved.settings = settings;
        projects.append(Project(record));
    }
    return projects;
}

void Database::loadProgramData(ProjectRecord& record)
{
    if (record.id() == 0) {
        record.programData = StorableRef<ProgramData>(new ProgramData);
        return;
    }
    if (!s_current || !s_current->readProgramData(record))
        qCWarning(storageLog) << "The switch times of project" << record.id() << "cannot be read";
}

bool Database::readProgramData(ProjectRecord& record)
{
    const ModelRows model(record.device);
    if (!readRecords<SwitchTime>(record.id(), model, record.saved)
        || !readRecords<DateRange>(record.id(), model, record.saved))
        return false;
    record.programData = programDataOf(record);
    return true;
}

template <typename Handle>
bool Database::readRecords(qint64 projectId, const ModelRows& model, ProjectSnapshot& saved)
{
    using K = Kind<Handle>;
    const ChangeTracker::Pause reading;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(selectRowsOf(K::table(), columnsOf<typename K::Row>()));
    query.addBindValue(projectId);
    if (!query.exec())
        return fail(QStringLiteral("Cannot read %1").arg(K::table()), query.lastError());
    // Places count from 0 in each program, whatever gaps the file has.
    QHash<std::pair<int, int>, int> placed;
    int leftOut = 0;
    while (query.next()) {
        const typename K::Row row = K::rowFrom(query);
        if (!model.holds(row)) {
            if (leftOut++ == 0)
                qCWarning(storageLog).noquote()
                    << QStringLiteral("Project %1: %2 row %3 (channel %4, program %5) is outside its model, left out")
                           .arg(projectId)
                           .arg(K::table())
                           .arg(query.value(0).toLongLong())
                           .arg(row.channel)
                           .arg(row.program);
            continue;
        }
        Handle record;
        record.d->m_id = query.value(0).toLongLong();
        const int position = placed[{ row.channel, row.program }]++;
        K::apply(record, row);
        K::rows(saved).insert(record.id(), K::rowOf(record, row.channel, row.program, position));
        K::handles(saved).insert(record.id(), record);
    }
    if (leftOut > 1)
        qCWarning(storageLog).noquote()
            << QStringLiteral("Project %1: %2 %3 rows outside its model left out")
                   .arg(projectId)
                   .arg(leftOut)
                   .arg(K::table());
    return true;
}

StorableRef<ProgramData> Database::programDataOf(const ProjectRecord& record)
{
    const ChangeTracker::Pause building;
    StorableRef<ProgramData> data(new ProgramData);
    ProjectSettingsJson::readChannels(record.storedChannels, *data);
    placeRecords<SwitchTime>(record.saved, *data);
    placeRecords<DateRange>(record.saved, *data);
    return data;
}

template <typename Handle>
void Database::placeRecords(const ProjectSnapshot& saved, ProgramData& data)
{
    using K = Kind<Handle>;
    QMap<std::pair<int, int>, QMap<int, Handle>> lists;
    const QHash<qint64, typename K::Row>& rows = K::rows(saved);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (it->channel == DetachedChannel)
            continue;
        Handle record = K::handles(saved).value(it.key());
        K::apply(record, it.value());
        lists[{ it->channel, it->program }].insert(it->position, record);
    }
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        K::setList(*data.channel(it.key().first)->program(it.key().second), it.value().values());
}

void Database::revert(ProjectRecord& record)
{
    if (record.id() == 0)
        return;
    const ChangeTracker::Pause reverting;
    static_cast<ProjectFields&>(record) = ProjectFields {};
    record.device = record.saved.device;
    record.name = record.saved.name;
    ProjectSettingsJson::read(record.saved.settings, record);
    if (!record.programData.isNull())
        record.programData = programDataOf(record);
}

bool Database::storeNew(SwitchTime& switchTime)
{
    return storeAlone(switchTime);
}

bool Database::storeNew(DateRange& range)
{
    return storeAlone(range);
}

template <typename Handle>
bool Database::storeAlone(Handle& record)
{
    if (!s_current) {
        qCWarning(storageLog) << "Cannot store a record: no database";
        return false;
    }
    const bool stored = s_current->insertRecord(record, 0, Kind<Handle>::rowOf(record, DetachedChannel, 0, 0));
    s_current->m_newIds.clear();
    return stored;
}

template <typename Row>
bool Database::upsertRow(const QString& table, qint64 id, qint64 projectId, const Row& row)
{
    auto prepared = m_upserts.find(table);
    if (prepared == m_upserts.end()) {
        const QStringList columns = columnsOf<Row>();
        QStringList updates;
        for (const QString& column : columns)
            updates.append(QStringLiteral("%1 = excluded.%1").arg(column));
        prepared = m_upserts.emplace(table, QSqlQuery(m_db)).first;
        prepared->second.prepare(QStringLiteral("INSERT INTO %1 (id, project_id, %2) VALUES (?, ?%3) "
                                     "ON CONFLICT (id) DO UPDATE SET project_id = excluded.project_id, %4")
                          .arg(table, columns.join(QLatin1StringView(", ")), QStringLiteral(", ?").repeated(columns.size()),
                               updates.join(QLatin1StringView(", "))));
    }
    QSqlQuery& query = prepared->second;
    query.bindValue(0, id > 0 ? QVariant(id) : QVariant());
    query.bindValue(1, projectId > 0 ? QVariant(projectId) : QVariant());
    const QVariantList values = valuesOf(row);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i + 2, values.at(i));
    if (!query.exec())
        return fail(QStringLiteral("Cannot write to %1").arg(table), query.lastError());
    m_lastInsertId = query.lastInsertId().toLongLong();
    return true;
}

template <typename Handle, typename Row>
bool Database::insertRecord(Handle& record, qint64 projectId, const Row& row)
{
    if (!upsertRow(Kind<Handle>::table(), 0, projectId, row))
        return false;
    record.d->m_id = m_lastInsertId;
    m_newIds.append(record.d.data());
    return true;
}

void Database::collectRows(const ProjectRecord& record, ProjectSnapshot& snapshot)
{
    if (record.programData.isNull()) {
        // Content never read is content never changed.
        snapshot.switches = record.saved.switches;
        snapshot.switchHandles = record.saved.switchHandles;
        snapshot.ranges = record.saved.ranges;
        snapshot.rangeHandles = record.saved.rangeHandles;
        return;
    }
    record.programData->forEachProgram([&](int channel, const StorableRef<Program>& program) {
        collect<SwitchTime>(channel, *program, snapshot);
        collect<DateRange>(channel, *program, snapshot);
    });
}

template <typename Handle>
void Database::collect(int channel, const Program& program, ProjectSnapshot& snapshot)
{
    using K = Kind<Handle>;
    const QList<Handle> list = K::listOf(program);
    for (int i = 0; i < list.size(); ++i) {
        K::rows(snapshot).insert(list.at(i).id(), K::rowOf(list.at(i), channel, program.number(), i));
        K::handles(snapshot).insert(list.at(i).id(), list.at(i));
    }
}

bool Database::giveIds(ProjectRecord& record, ProjectSnapshot& written)
{
    if (record.programData.isNull())
        return true;
    bool given = true;
    record.programData->forEachProgram([&](int channel, const StorableRef<Program>& program) {
        given = given && giveIdsIn<SwitchTime>(record.id(), channel, *program, written)
            && giveIdsIn<DateRange>(record.id(), channel, *program, written);
    });
    return given;
}

template <typename Handle>
bool Database::giveIdsIn(qint64 projectId, int channel, const Program& program, ProjectSnapshot& written)
{
    using K = Kind<Handle>;
    const QList<Handle> list = K::listOf(program);
    for (int i = 0; i < list.size(); ++i) {
        Handle record = list.at(i);
        if (record.id() != 0)
            continue;
        const typename K::Row row = K::rowOf(record, channel, program.number(), i);
        if (!insertRecord(record, projectId, row))
            return false;
        K::rows(written).insert(record.id(), row);
    }
    return true;
}

template <typename Handle>
bool Database::writeRecords(qint64 projectId, ProjectSnapshot& saved, ProjectSnapshot& next)
{
    using K = Kind<Handle>;
    const QHash<qint64, typename K::Row>& savedRows = K::rows(saved);
    QHash<qint64, typename K::Row>& rows = K::rows(next);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const auto before = savedRows.constFind(it.key());
        if ((before == savedRows.cend() || before.value() != it.value()) && !upsertRow(K::table(), it.key(), projectId, it.value()))
            return false;
    }
    QSqlQuery remove(m_db);
    remove.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(K::table()));
    const QHash<qint64, Handle>& savedHandles = K::handles(saved);
    for (auto it = savedHandles.cbegin(); it != savedHandles.cend(); ++it) {
        if (rows.contains(it.key()))
            continue;
        // The saved snapshot holds one reference; any other holder may still put the record back.
        if (it.value().d->ref.loadRelaxed() > 1) {
            typename K::Row detached = savedRows.value(it.key());
            detached.channel = DetachedChannel;
            if (detached != savedRows.value(it.key()) && !upsertRow(K::table(), it.key(), projectId, detached))
                return false;
            rows.insert(it.key(), detached);
            K::handles(next).insert(it.key(), it.value());
            continue;
        }
        remove.addBindValue(it.key());
        if (!remove.exec())
            return fail(QStringLiteral("Cannot delete from %1").arg(K::table()), remove.lastError());
    }
    return true;
}

bool Database::writeProjectRow(ProjectRecord& record, const ProjectSnapshot& snapshot, bool exists)
{
    QSqlQuery query(m_db);
    if (exists) {
        query.prepare(QStringLiteral("UPDATE projects SET device = ?, name = ?, settings = ?, modified = ? WHERE id = ?"));
    } else {
        query.prepare(QStringLiteral("INSERT INTO projects (device, name, settings, modified, id) VALUES (?, ?, ?, ?, ?)"));
    }
    query.addBindValue(snapshot.device);
    query.addBindValue(snapshot.name);
    query.addBindValue(QJsonDocument(snapshot.settings).toJson(QJsonDocument::Compact));
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    query.addBindValue(record.id() > 0 ? QVariant(record.id()) : QVariant());
    if (!query.exec())
        return fail(QStringLiteral("Cannot write project %1").arg(record.name), query.lastError());
    if (record.id() == 0) {
        record.m_id = query.lastInsertId().toLongLong();
        m_newIds.append(&record);
    }
    return true;
}

bool Database::hasNewRecords(const ProjectRecord& record)
{
    if (record.programData.isNull())
        return false;
    bool found = false;
    record.programData->forEachProgram([&](int, const StorableRef<Program>& program) {
        const auto isNew = [](const auto& listed) { return listed.id() == 0; };
        const QList<SwitchTime> switches = program->switches();
        const QList<DateRange> ranges = program->dateRanges();
        found = found || std::any_of(switches.cbegin(), switches.cend(), isNew)
            || std::any_of(ranges.cbegin(), ranges.cend(), isNew);
    });
    return found;
}

ProjectSnapshot Database::projectRowOf(const ProjectRecord& record)
{
    ProjectSnapshot row;
    row.device = record.device;
    row.name = record.name;
    row.settings = ProjectSettingsJson::write(record);
    return row;
}

bool Database::isFresh(const ProjectRecord& record)
{
    return record.id() == 0 || hasNewRecords(record);
}

ProjectSnapshot Database::stateOf(const ProjectRecord& record)
{
    ProjectSnapshot state = projectRowOf(record);
    collectRows(record, state);
    return state;
}

bool Database::hasChanges(const ProjectRecord& record)
{
    return isFresh(record) || !stateOf(record).holdsTheSameAs(record.saved);
}

bool Database::saveProject(ProjectRecord& record)
{
    const bool fresh = isFresh(record);
    ProjectSnapshot next = fresh ? projectRowOf(record) : stateOf(record);
    // A project that this program did not change is left alone: another program may have changed
    // it since (its save stays), or removed it (it stays removed).
    if (!fresh && next.holdsTheSameAs(record.saved))
        return true;
    bool exists = false;
    if (record.id() != 0) {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT 1 FROM projects WHERE id = ?"));
        query.addBindValue(record.id());
        if (!query.exec())
            return fail(QStringLiteral("Cannot look project %1 up").arg(record.id()), query.lastError());
        exists = query.next();
    }
    // A project changed here that another program removed meanwhile is written whole again, so the
    // changes made here are not lost. The copy shares the snapshot's handles, so it adds no
    // reference to the records (see writeRecords).
    ProjectSnapshot saved = exists ? record.saved : ProjectSnapshot {};
    const bool rowChanged = !exists || next.device != saved.device || next.name != saved.name
        || next.settings != saved.settings;
    if (rowChanged && !writeProjectRow(record, next, exists))
        return false;
    // New records get their ids with their final rows, which then count as written.
    if (!giveIds(record, saved))
        return false;
    if (fresh)
        collectRows(record, next);
    if (!writeRecords<SwitchTime>(record.id(), saved, next) || !writeRecords<DateRange>(record.id(), saved, next))
        return false;
    record.saved = next;
    return true;
}

bool Database::save(const QList<Project>& projects)
{
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QList<ProjectSnapshot> before;
    for (const Project& project : projects)
        before.append(project.d->saved);
    bool written = true;
    for (const Project& project : projects)
        written = written && saveProject(*project.d);
    if (written && exec(QStringLiteral("COMMIT"))) {
        m_newIds.clear();
        return true;
    }
    rollBack();
    rollBackNewIds();
    for (int i = 0; i < projects.size(); ++i)
        projects.at(i).d->saved = before.at(i);
    return false;
}

void Database::rollBackNewIds()
{
    for (StorableRecord* record : std::as_const(m_newIds))
        record->m_id = 0;
    m_newIds.clear();
}

bool Database::removeProject(qint64 id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM projects WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return fail(QStringLiteral("Cannot remove project %1").arg(id), query.lastError());
    return true;
}

QMap<QString, QString> Database::connectionCodes()
{
    QMap<QString, QString> codes;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT device, code FROM connection_codes"))) {
        fail(QStringLiteral("Cannot read the connection codes"), query.lastError());
        return codes;
    }
    while (query.next())
        codes.insert(query.value(0).toString(), query.value(1).toString());
    return codes;
}

bool Database::setConnectionCode(const QString& device, const QString& code)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO connection_codes (device, code) VALUES (?, ?) "
                                 "ON CONFLICT (device) DO UPDATE SET code = excluded.code"));
    query.addBindValue(device);
    query.addBindValue(code);
    if (!query.exec())
        return fail(QStringLiteral("Cannot store the connection code of %1").arg(device), query.lastError());
    return true;
}

bool Database::removeConnectionCode(const QString& device)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM connection_codes WHERE device = ?"));
    query.addBindValue(device);
    if (!query.exec())
        return fail(QStringLiteral("Cannot remove the connection code of %1").arg(device), query.lastError());
    return true;
}

int Database::clearConnectionCodes()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DELETE FROM connection_codes"))) {
        fail(QStringLiteral("Cannot clear the connection codes"), query.lastError());
        return -1;
    }
    return query.numRowsAffected();
}

} // namespace storage

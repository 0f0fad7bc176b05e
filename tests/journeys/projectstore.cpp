#include "projectstore.h"

#include <QDate>
#include <QDir>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTime>
#include <QUuid>

namespace {

// Monday is bit 7, Sunday bit 1.
QString dayNames(int days)
{
    static const QStringList names{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QStringList set;
    for (int day = 0; day < 7; ++day) {
        if (days & (1 << (7 - day)))
            set << names.at(day);
    }
    return set.isEmpty() ? QStringLiteral("-") : set.join(u' ');
}

QString clock(int seconds)
{
    const QTime time = QTime(0, 0).addSecs(seconds);
    return time.toString(time.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

QString onOff(int state)
{
    return state == 1 || state == 3 ? QStringLiteral("on") : QStringLiteral("off");
}

// Types: 0 switch, 1 impulse, 2 cycle, 3 fixed switch.
QString describeSwitch(const QSqlQuery& row)
{
    const int type = row.value(QStringLiteral("type")).toInt();
    const int state = row.value(QStringLiteral("state")).toInt();
    const int endDay = row.value(QStringLiteral("end_day")).toInt();
    const QString end = endDay == 1 ? QStringLiteral("endless")
                                    : dayNames(endDay) + u' ' + clock(row.value(QStringLiteral("end_time")).toInt());
    QString line = dayNames(row.value(QStringLiteral("start_days")).toInt()) + u' '
                   + clock(row.value(QStringLiteral("start_time")).toInt()) + u' ';
    switch (type) {
    case 1:
        return line + QStringLiteral("impulse %1 %2s").arg(onOff(state)).arg(row.value(QStringLiteral("puls_time")).toInt());
    case 2:
        return line + QStringLiteral("cycle %1s/%2s until %3")
                          .arg(row.value(QStringLiteral("puls_time")).toInt())
                          .arg(row.value(QStringLiteral("pause_time")).toInt())
                          .arg(end);
    case 3:
        return line + QStringLiteral("fixed %1 until %2").arg(onOff(state), end);
    default:
        return line + onOff(state);
    }
}

QString describeRange(const QSqlQuery& row)
{
    const auto at = [&row](const char* date, const char* msecs) {
        return QDate::fromJulianDay(row.value(QLatin1String(date)).toLongLong()).toString(Qt::ISODate) + u' '
               + QTime::fromMSecsSinceStartOfDay(row.value(QLatin1String(msecs)).toInt()).toString(QStringLiteral("HH:mm"));
    };
    QString line = QStringLiteral("type %1: %2 - %3")
                       .arg(row.value(QStringLiteral("type")).toInt())
                       .arg(at("start_date", "start_msecs"), at("end_date", "end_msecs"));
    for (const char* column : {"start_day", "end_day", "duration", "repeat_days", "week_rule_day",
                               "week_rule_week_day", "week_rule_month"}) {
        if (const int value = row.value(QLatin1String(column)).toInt())
            line += QStringLiteral(" %1=%2").arg(QLatin1String(column)).arg(value);
    }
    return line;
}

} // namespace

ProjectStore::ProjectStore()
    : m_connection(QStringLiteral("journey-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("projects.sqlite")));
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    database.open();
}

ProjectStore::~ProjectStore()
{
    QSqlDatabase::database(m_connection).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QStringList ProjectStore::names() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.exec(QStringLiteral("SELECT name FROM projects ORDER BY id"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

qint64 ProjectStore::id(const QString& project) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT id FROM projects WHERE name = ? ORDER BY id"));
    query.addBindValue(project);
    return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
}

int ProjectStore::device(const QString& project) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT device FROM projects WHERE id = ?"));
    query.addBindValue(id(project));
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QJsonObject ProjectStore::settings(const QString& project) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT settings FROM projects WHERE id = ?"));
    query.addBindValue(id(project));
    if (!query.exec() || !query.next())
        return {};
    return QJsonDocument::fromJson(query.value(0).toString().toUtf8()).object();
}

QStringList ProjectStore::switchRows(const QString& project, const QString& condition) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT * FROM switch_times WHERE project_id = ? AND channel >= 0 %1").arg(condition));
    query.addBindValue(id(project));
    QStringList lines;
    if (!query.exec())
        return lines;
    while (query.next()) {
        const QString prefix = condition.isEmpty() ? QStringLiteral("%1/%2 ")
                                                         .arg(query.value(QStringLiteral("channel")).toInt())
                                                         .arg(query.value(QStringLiteral("program")).toInt())
                                                   : QString();
        lines << prefix + describeSwitch(query);
    }
    lines.sort();
    return lines;
}

QStringList ProjectStore::switchTimes(const QString& project, int channel, int program) const
{
    return switchRows(project, QStringLiteral("AND channel = %1 AND program = %2").arg(channel).arg(program));
}

QStringList ProjectStore::allSwitchTimes(const QString& project) const
{
    return switchRows(project, QString());
}

QStringList ProjectStore::dateRanges(const QString& project, int channel, int program) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT * FROM date_ranges WHERE project_id = ? AND channel = ? AND program = ?"));
    query.addBindValue(id(project));
    query.addBindValue(channel);
    query.addBindValue(program);
    QStringList lines;
    if (!query.exec())
        return lines;
    while (query.next())
        lines << describeRange(query);
    lines.sort();
    return lines;
}

#include "utils/wallclock.h"

namespace utils {

QDateTime WallClock::at(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QDateTime WallClock::todayAt(const QTime& time)
{
    return at(QDate::currentDate(), time);
}

QDateTime WallClock::now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return at(now.date(), now.time());
}

QDateTime WallClock::reading(const QDateTime& fromQml)
{
    return fromQml.isValid() ? fromQml.toUTC() : QDateTime();
}

QDate WallClock::dateIn(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QDateTime ? reading(value.toDateTime()).date() : value.toDate();
}

QTime WallClock::timeIn(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QDateTime ? reading(value.toDateTime()).time() : value.toTime();
}

QDateTime WallClock::fromString(const QString& text, const QString& dateFormat, const QString& timeFormat)
{
    const qsizetype separator = text.indexOf(u'T');
    if (separator < 0)
        return {};
    return at(QDate::fromString(text.left(separator), dateFormat),
              QTime::fromString(text.mid(separator + 1), timeFormat));
}

} // namespace utils

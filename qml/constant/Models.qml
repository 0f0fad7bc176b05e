pragma Singleton
import QtQuick

// Value lists that several pickers share.
QtObject {
    readonly property var hours: seq(0, 23)
    readonly property var minutes: seq(0, 59)
    readonly property var seconds: seq(0, 59)
    // The light thresholds the devices offer.
    readonly property var luxValues: [2, 3, 5, 7, 10, 15, 20, 30, 40, 50, 75, 100, 150, 200, 300, 500, 750, 1000, 1500, 2000]

    // The numbers from..to, both included.
    function seq(from, to) {
        const values = []
        for (let value = from; value <= to; ++value)
            values.push(value)
        return values
    }

    // Whether a key press clicks the focused button drawn on a plain item: Space, Return or
    // Enter, once while the key is held. Such a press is accepted.
    function clicksButton(event) {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return false
        event.accepted = true
        return !event.isAutoRepeat
    }

    // A number with at least two digits, as times show it.
    function twoDigits(value) {
        return value < 10 && value >= 0 ? "0" + value : String(value)
    }

    // A time of day or a calendar date travels as a Date whose UTC fields hold it, as the C++
    // side hands them over (wall-clock readings in UTC, a QDate at UTC midnight) and reads them
    // back. Its local fields would move it by the PC's zone, so views read and build such values
    // only through these helpers.
    function wallTime(hours, minutes, seconds) {
        return new Date(Date.UTC(2000, 0, 1, hours, minutes, seconds || 0))
    }
    function wallTimeAt(secondsOfDay) {
        return wallTime(Math.floor(secondsOfDay / 3600), Math.floor(secondsOfDay % 3600 / 60), secondsOfDay % 60)
    }
    function secondsOfDay(time) {
        return time.getUTCHours() * 3600 + time.getUTCMinutes() * 60 + time.getUTCSeconds()
    }
    // "hh:mm" of a time of day.
    function wallTimeText(time) {
        return twoDigits(time.getUTCHours()) + ":" + twoDigits(time.getUTCMinutes())
    }
    // The date of year, month (0..11) and day; days past the month's end run on, as in Date.
    function wallDate(year, month, day) {
        return new Date(Date.UTC(year, month, day))
    }
    // The calendar day of a value that holds one, at any time of that day.
    function dayOf(value) {
        return wallDate(value.getUTCFullYear(), value.getUTCMonth(), value.getUTCDate())
    }
    // The PC's date today.
    function today() {
        const now = new Date()
        return wallDate(now.getFullYear(), now.getMonth(), now.getDate())
    }
    // A day and a time of day as one reading in seconds, to compare and subtract readings.
    function readingSeconds(day, time) {
        return dayOf(day).getTime() / 1000 + secondsOfDay(time)
    }
    // The holiday views' texts: "yyyy-MM-dd" of a date and "yyyy-MM-ddThh:mm:ss" of a date at
    // a time of day, without a zone.
    function isoDate(date) {
        return [String(date.getUTCFullYear()).padStart(4, "0"), twoDigits(date.getUTCMonth() + 1),
                twoDigits(date.getUTCDate())].join("-")
    }
    function isoDateTime(date, time) {
        return isoDate(date) + "T" + [time.getUTCHours(), time.getUTCMinutes(), time.getUTCSeconds()].map(twoDigits).join(":")
    }
    function dateOfIso(text) {
        const parts = text.substring(0, 10).split("-").map(Number)
        return wallDate(parts[0], parts[1] - 1, parts[2])
    }
    // yyyymmdd of a date, to compare dates.
    function dayNumber(date) {
        return date.getUTCFullYear() * 10000 + (date.getUTCMonth() + 1) * 100 + date.getUTCDate()
    }
    function daysInMonth(year, month) {
        return wallDate(year, month + 1, 0).getUTCDate()
    }

    // Dates in the user's format (1 "31.12.00", 2 "12/31/00", 3 "00-12-31"); without the
    // year for dates that recur every year.
    readonly property int dateFormat: calendarSettings.dateFormat.value

    function dateSeparator() {
        return dateFormat === 2 ? "/" : dateFormat === 3 ? "-" : "."
    }
    function datePattern(hideYear) {
        const separator = dateSeparator()
        const dayMonth = dateFormat === 1 ? ["dd", "MM"] : ["MM", "dd"]
        if (hideYear)
            return dayMonth.join(separator)
        return (dateFormat === 3 ? ["yy"].concat(dayMonth) : dayMonth.concat(["yy"])).join(separator)
    }
    function formatDate(date, hideYear) {
        const fields = { "dd": twoDigits(date.getUTCDate()), "MM": twoDigits(date.getUTCMonth() + 1),
                         "yy": twoDigits(date.getUTCFullYear() % 100) }
        return datePattern(hideYear).replace(/dd|MM|yy/g, field => fields[field])
    }
    function dateInputMask(hideYear) {
        return datePattern(hideYear).replace(/[dMy]/g, "0") + ";_"
    }
    // The date a text in the user's format names (years 2000..2099; 2008, a leap year, when
    // the year is hidden), or null when the text names no date.
    function parseDate(text, hideYear) {
        const parts = text.split(dateSeparator()).map(part => parseInt(part, 10))
        const fields = datePattern(hideYear).split(dateSeparator())
        if (parts.length !== fields.length || parts.some(isNaN))
            return null
        const value = field => parts[fields.indexOf(field)]
        const year = hideYear ? 2008 : 2000 + value("yy")
        const date = wallDate(year, value("MM") - 1, value("dd"))
        if (date.getUTCMonth() !== value("MM") - 1 || date.getUTCDate() !== value("dd"))
            return null
        return date
    }
}

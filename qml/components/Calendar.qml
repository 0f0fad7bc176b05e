import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvino

// A month grid starting at the user's first day of the week. Days outside minimumDate ..
// maximumDate cannot be chosen (unless `isAlwaysSelectable`), and the months cannot be turned
// past the bounds. With `hideYear` the grid stands for a yearly date: the year is not shown,
// turning the month wraps around the year, and the weekdays are those of `yearOfDays`. Dates
// are Models' calendar dates.
ColumnLayout {
    id: calendar

    property date minimumDate: Models.wallDate(2000, 0, 1)
    property date maximumDate: SettingsProvider.soWiSpecifics.lastDate
    property date selectedDate: Models.today()
    property int visibleMonth: selectedDate.getUTCMonth()
    property int visibleYear: selectedDate.getUTCFullYear()
    property bool hideYear: false
    // The year a yearly date is shown in: a leap year unless told, so that 29 February exists.
    property int yearOfDays: 2008
    property bool isAlwaysSelectable: false
    // Tells the days to mark (holidays), or null; a change of `marksRevision` reads them again.
    property var markedDay: null
    property int marksRevision: 0

    signal clicked(date date)

    spacing: Metrics.spacing

    function isSelectable(date) {
        if (isAlwaysSelectable || hideYear)
            return true
        const day = Models.dayNumber(date)
        return day >= Models.dayNumber(minimumDate) && day <= Models.dayNumber(maximumDate)
    }
    function monthNumber(year, month) {
        return year * 12 + month
    }
    readonly property bool canGoBack: hideYear
        || monthNumber(visibleYear, visibleMonth) > monthNumber(minimumDate.getUTCFullYear(), minimumDate.getUTCMonth())
    readonly property bool canGoForward: hideYear
        || monthNumber(visibleYear, visibleMonth) < monthNumber(maximumDate.getUTCFullYear(), maximumDate.getUTCMonth())

    function turnMonth(step) {
        if (step < 0 ? !canGoBack : !canGoForward)
            return
        const month = visibleMonth + step
        visibleMonth = (month + 12) % 12
        if (!hideYear)
            visibleYear += Math.floor(month / 12)
    }
    function select(date) {
        if (!isSelectable(date))
            return
        selectedDate = date
        clicked(date)
    }

    RowLayout {
        Layout.fillWidth: true
        ClickableIcon {
            objectName: "previousMonth"
            source: Icons.chevronLeft
            iconColor: Colors.primaryColor
            mirrorInRightToLeft: true
            enabled: calendar.canGoBack
            onClicked: calendar.turnMonth(-1)
        }
        DesignText {
            objectName: "monthTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            size: Metrics.fontSize.normal
            text: {
                const locale = Qt.locale(localeService.localeCode)
                const month = locale.standaloneMonthName(calendar.visibleMonth, Locale.LongFormat)
                return calendar.hideYear ? month : month + " " + calendar.visibleYear
            }
        }
        ClickableIcon {
            objectName: "nextMonth"
            source: Icons.chevronRight
            iconColor: Colors.primaryColor
            mirrorInRightToLeft: true
            enabled: calendar.canGoForward
            onClicked: calendar.turnMonth(1)
        }
    }

    Grid {
        id: grid
        Layout.alignment: Qt.AlignHCenter
        columns: 7
        spacing: 2
        // The first day of the week: 1 Monday .. 7 Sunday; JavaScript counts Sunday as 0.
        readonly property int firstDay: calendarSettings.firstDayOfTheWeek.value % 7
        readonly property int year: calendar.hideYear ? calendar.yearOfDays : calendar.visibleYear
        // The cells before the month's first day, back to the first day of the week.
        readonly property int lead: (Models.wallDate(year, calendar.visibleMonth, 1).getUTCDay() - firstDay + 7) % 7

        Repeater {
            model: calendarSettings.shortWeekDays
            DefaultText {
                required property string modelData
                width: 40
                height: 28
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Metrics.fontSize.small
                color: Colors.secondaryColor
            }
        }
        Repeater {
            model: 42
            Rectangle {
                id: cell
                required property int index
                readonly property int dayOfMonth: index - grid.lead + 1
                readonly property bool pastMonth: dayOfMonth > Models.daysInMonth(grid.year, calendar.visibleMonth)
                readonly property bool inMonth: dayOfMonth >= 1 && !pastMonth
                readonly property date day: Models.wallDate(grid.year, calendar.visibleMonth, dayOfMonth)
                readonly property bool selectable: inMonth && calendar.isSelectable(day)
                readonly property bool selected: inMonth && calendar.visibleMonth === calendar.selectedDate.getUTCMonth()
                                                 && dayOfMonth === calendar.selectedDate.getUTCDate()
                                                 && (calendar.hideYear || grid.year === calendar.selectedDate.getUTCFullYear())
                readonly property bool marked: inMonth && calendar.markedDay !== null
                                               && (calendar.marksRevision, calendar.markedDay(day))
                objectName: inMonth ? "day_" + dayOfMonth : ""
                width: 40
                height: 36
                radius: Metrics.radius
                color: selected ? Colors.primaryColor : "transparent"
                // The empty cells before the first day keep their places, so that each day
                // stands under its weekday.
                visible: !pastMonth
                DefaultText {
                    anchors.centerIn: parent
                    visible: cell.inMonth
                    text: cell.dayOfMonth
                    color: cell.selected ? Colors.white : cell.selectable ? Colors.textColor : Colors.middleGrey
                }
                Rectangle {
                    objectName: cell.marked ? "mark_" + cell.dayOfMonth : ""
                    visible: cell.marked
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    width: 5
                    height: 5
                    radius: 2.5
                    color: cell.selected ? Colors.white : Colors.red
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.selectable
                    onClicked: calendar.select(cell.day)
                }
            }
        }
    }
}

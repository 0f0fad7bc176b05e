import QtQuick
import QtQuick.Layouts
import Tarvino

// The holiday status and period of the selected channel. Begin and end are a day and a whole
// hour. Until the user picks an end day the end follows the begin; on one day the end is at
// least an hour after the begin. The fields show the channel's values and reload when they
// change.
FormGrid {
    id: holiday

    property var viewController: null
    readonly property var project: viewController ? viewController.project : null
    readonly property var channel: project ? project.currentChannel : null

    property date beginDate: Models.today()
    property int beginHour: 0
    property date endDate: Models.today()
    property int endHour: 0
    property bool endChosen: false
    readonly property bool sameDay: Models.dayNumber(beginDate) === Models.dayNumber(endDate)
    readonly property date lastBegin: Models.wallDate(2040, 11, 31)

    // The day of the channel's reading for the date fields; today when unset.
    function dayOf(reading) {
        return isSet(reading) ? Models.dayOf(reading) : Models.today()
    }
    function hourOf(reading) {
        return isSet(reading) ? reading.getUTCHours() : 0
    }
    function hourToWrite(hour) {
        return Models.wallTime(hour, 0)
    }
    function isSet(reading) {
        return reading && !isNaN(reading.getTime())
    }

    function reload() {
        if (!channel)
            return
        beginDate = dayOf(channel.holidayDateBegin)
        beginHour = hourOf(channel.holidayDateBegin)
        endDate = dayOf(channel.holidayDateEnd)
        endHour = hourOf(channel.holidayDateEnd)
        beginField.selectedDate = Qt.binding(() => holiday.beginDate)
        endField.selectedDate = Qt.binding(() => holiday.endDate)
    }

    // On one day the end comes at least an hour after the begin.
    function keepOrder() {
        if (!sameDay || endHour > beginHour)
            return
        if (beginHour >= 23) {
            channel.holidayTimeBegin = hourToWrite(22)
            channel.holidayTimeEnd = hourToWrite(23)
        } else {
            channel.holidayTimeEnd = hourToWrite(beginHour + 1)
        }
    }

    function chooseStatus(status) {
        if (status > 0 && (!isSet(channel.holidayDateBegin) || !isSet(channel.holidayDateEnd))) {
            const today = Models.today()
            channel.holidayDateBegin = today
            channel.holidayTimeBegin = hourToWrite(0)
            channel.holidayDateEnd = today
            channel.holidayTimeEnd = hourToWrite(1)
        }
        channel.holidayStatus = status
        keepOrder()
    }
    function chooseBegin(date) {
        channel.holidayDateBegin = date
        if (!endChosen || Models.dayNumber(endDate) < Models.dayNumber(date))
            channel.holidayDateEnd = date
        reload()
        keepOrder()
    }
    function chooseBeginHour(hour) {
        channel.holidayTimeBegin = hourToWrite(hour)
        keepOrder()
    }
    function chooseEnd(date) {
        endChosen = true
        channel.holidayDateEnd = date
        reload()
        keepOrder()
    }
    function chooseEndHour(hour) {
        channel.holidayTimeEnd = hourToWrite(hour)
    }

    Component.onCompleted: reload()
    onChannelChanged: {
        endChosen = false
        reload()
    }
    Connections {
        target: holiday.channel
        function onHolidayBeginChanged() { holiday.reload() }
        function onHolidayEndChanged() { holiday.reload() }
    }

    DefaultText { text: bindTr("Program settings", "Status", "Holiday status") }
    DefaultCombobox {
        id: statusBox
        objectName: "holidayStatusBox"
        model: holiday.project ? SettingsProvider.holidayState(holiday.project.hasRandomHolidaysStatus, holiday.project.isNocta) : []
        currentIndex: holiday.channel ? holiday.channel.holidayStatus : -1
        onActivated: index => holiday.chooseStatus(index)
    }

    DefaultText {
        visible: beginRow.visible
        text: bindTr("Program settings", "Beginn")
    }
    RowLayout {
        id: beginRow
        visible: statusBox.currentIndex > 0
        spacing: Metrics.margin
        EditableCalendarDisplay {
            id: beginField
            objectName: "holidayBeginDate"
            selectedDate: holiday.beginDate
            maximumDate: holiday.endChosen ? holiday.endDate : holiday.lastBegin
            onDateHasChanged: date => holiday.chooseBegin(date)
        }
        DefaultSpinBox {
            objectName: "holidayBeginHour"
            from: 0
            to: holiday.endChosen && holiday.sameDay ? Math.max(0, holiday.endHour - 1) : 23
            value: holiday.beginHour
            unit: "h"
            onValueModified: holiday.chooseBeginHour(value)
        }
    }

    DefaultText {
        visible: endRow.visible
        text: bindTr("Program settings", "Ende")
    }
    RowLayout {
        id: endRow
        visible: beginRow.visible
        spacing: Metrics.margin
        EditableCalendarDisplay {
            id: endField
            objectName: "holidayEndDate"
            selectedDate: holiday.endDate
            minimumDate: holiday.beginDate
            onDateHasChanged: date => holiday.chooseEnd(date)
        }
        DefaultSpinBox {
            objectName: "holidayEndHour"
            from: holiday.sameDay ? Math.min(23, holiday.beginHour + 1) : 0
            to: 23
            value: holiday.endHour
            unit: "h"
            onValueModified: holiday.chooseEndHour(value)
        }
    }
}

import QtQuick
import Tarvino

// The line that adds a range: choosing a type creates one from today to tomorrow at 00:00
// (a yearly range on those days of 2008, the leap reference year). A holiday set chosen in the
// set pop-up becomes ranges too.
Item {
    id: footer

    required property var table
    required property var epViewController
    readonly property var entries: DateRangeProvider.dateRangeTypes(epViewController ? epViewController.hasExtendedDateRanges : false)

    signal created
    signal rightClicked

    implicitHeight: DateTableMetrics.rowHeight

    function openHolidaySets() {
        holidayPopup.createObject(footer).open()
    }
    function create(type) {
        const today = Models.today()
        const year = type === 1 ? 2008 : today.getUTCFullYear()
        const start = Models.wallDate(year, today.getUTCMonth(), today.getUTCDate())
        const end = Models.wallDate(year, today.getUTCMonth(), today.getUTCDate() + 1)
        epViewController.createFromTable(type, start, end, start, end, 0, 1)
        created()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: footer.rightClicked()
    }
    DefaultCombobox {
        objectName: "newDateRange"
        anchors.verticalCenter: parent.verticalCenter
        // Anchored, so that a right-to-left table puts it under its column too.
        anchors.left: parent.left
        anchors.leftMargin: footer.table.columns.number + Metrics.halfMargin
        width: footer.table.columns.type - 2 * Metrics.halfMargin
        model: footer.entries.map(entry => entry.text)
        // A choice of what to add, not a value.
        displayText: bindTr("DateRangeTable", "Neu")
        onActivated: index => footer.create(footer.entries[index].type)
    }
    DefaultButton {
        objectName: "applyHolidaySet"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: footer.table.columns.number + footer.table.columns.type + Metrics.margin
        text: bindTr("Extra program", "Feiertagsset übernehmen")
        onClicked: footer.openHolidaySets()
    }
    Component {
        id: holidayPopup
        // Made anew each time, so that it shows the set chosen last.
        HolidaySetApplyPopup {
            onApplyHolidays: index => footer.epViewController.createDateRangesForHolidaySet(index)
            onClosed: destroy()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tarvino

// A date chosen with wheels in the order of the user's date format: day, month and, unless
// `hideYear`, year. Each change of `value` emits `valueChanged`.
Item {
    id: picker

    property date value: Models.today()
    property bool hideYear: false
    property int minYear: 2000
    property int maxYear: SettingsProvider.soWiSpecifics.lastYear
    // Column of day, month and year for the date formats 1 (d.m.y), 2 (m/d/y), 3 (y-m-d).
    readonly property var columns: ({ 1: [0, 1, 2], 2: [1, 0, 2], 3: [2, 1, 0] })[Models.dateFormat] || [0, 1, 2]

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    function update(day, month, year) {
        const date = Models.wallDate(year, month, Math.min(day, Models.daysInMonth(year, month)))
        if (date.getTime() !== value.getTime())
            value = date
    }

    GridLayout {
        id: grid
        anchors.centerIn: parent
        rows: 1
        columnSpacing: Metrics.spacing
        DefaultTumbler {
            objectName: "dayTumbler"
            Layout.column: picker.hideYear ? (Models.dateFormat === 1 ? 0 : 1) : picker.columns[0]
            model: Models.daysInMonth(picker.hideYear ? 2008 : picker.value.getUTCFullYear(), picker.value.getUTCMonth())
            format: index => Models.twoDigits(index + 1)
            currentIndex: picker.value.getUTCDate() - 1
            onMovingChanged: if (!moving) picker.update(currentIndex + 1, picker.value.getUTCMonth(), picker.value.getUTCFullYear())
        }
        DefaultTumbler {
            objectName: "monthTumbler"
            Layout.column: picker.hideYear ? (Models.dateFormat === 1 ? 1 : 0) : picker.columns[1]
            model: 12
            format: index => Models.twoDigits(index + 1)
            currentIndex: picker.value.getUTCMonth()
            onMovingChanged: if (!moving) picker.update(picker.value.getUTCDate(), currentIndex, picker.value.getUTCFullYear())
        }
        DefaultTumbler {
            objectName: "yearTumbler"
            Layout.column: picker.columns[2]
            visible: !picker.hideYear
            model: picker.maxYear - picker.minYear + 1
            format: index => String(picker.minYear + index)
            currentIndex: picker.value.getUTCFullYear() - picker.minYear
            onMovingChanged: if (!moving) picker.update(picker.value.getUTCDate(), picker.value.getUTCMonth(), picker.minYear + currentIndex)
        }
    }
}

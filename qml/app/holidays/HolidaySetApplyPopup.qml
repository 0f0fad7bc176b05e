import QtQuick
import QtQuick.Layouts
import Tarvino

// The choice of a holiday set whose days become ranges of an extra program, over the dimmed
// main window. At most as high as the window leaves room for: the list of the set's holidays
// scrolls.
DefaultPopUp {
    id: popup

    // Room for a dozen holidays.
    readonly property int fullHeight: 550

    signal applyHolidays(int index)

    objectName: "holidayApplyPopup"
    title: bindTr("Extra program", "Feiertagsset übernehmen")
    height: parent ? Math.min(fullHeight, parent.height - 2 * Metrics.margin) : implicitHeight

    HolidaySetEdition {
        Layout.fillWidth: true
        Layout.fillHeight: true
        editMode: false
        onApplyHolidays: index => popup.applyHolidays(index)
        onCloseDialog: popup.close()
    }
}

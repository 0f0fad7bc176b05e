import QtQuick
import QtQuick.Layouts
import Tarvino

// The date and time a reset device is to take, and the formats it shows them in.
GridLayout {
    id: dateSettings

    required property ResettedDeviceViewController controller
    // The device time as seconds of the day, whole minutes.
    readonly property int timeOfDay: Models.secondsOfDay(controller.time) - controller.time.getUTCSeconds()

    columns: 2
    columnSpacing: Metrics.largeMargin
    rowSpacing: Metrics.margin

    DefaultText {
        text: bindTr("Program settings", "Datumsformat")
    }
    DefaultCombobox {
        objectName: "resetDateFormatChoice"
        Layout.fillWidth: true
        model: SettingsProvider.dateFormat
        textRole: "text"
        currentIndex: dateSettings.controller.dateFormat
        onActivated: index => dateSettings.controller.dateFormat = index
    }

    DefaultText {
        text: bindTr("Generic", "Datum")
    }
    DatePicker {
        objectName: "resetDatePicker"
        Layout.alignment: Qt.AlignLeft
        value: dateSettings.controller.date
        onValueChanged: dateSettings.controller.date = value
    }

    DefaultText {
        text: bindTr("Program settings", "Zeitformat")
    }
    DefaultCombobox {
        objectName: "resetTimeFormatChoice"
        Layout.fillWidth: true
        model: SettingsProvider.timeFormat
        currentIndex: dateSettings.controller.timeFormat
        onActivated: index => dateSettings.controller.timeFormat = index
    }

    DefaultText {
        text: bindTr("Edit switch time", "Zeit")
    }
    // On wheels, as the date above: one picker, not a typed field as well.
    TumblerTimePicker {
        objectName: "resetTimePicker"
        Layout.alignment: Qt.AlignLeft
        time: dateSettings.timeOfDay
        showSeconds: false
        onTimeHasChanged: value => dateSettings.controller.time = Models.wallTimeAt(value - value % 60)
    }
}

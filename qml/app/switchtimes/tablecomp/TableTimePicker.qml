import QtQuick
import Tarvino

// A time entered as text: "hh:mm:ss", "hh:mm", "hh:00" with minutes off, or, without hours,
// "mm:ss". Hours above `hourMaxValue` are cut to it. Backspace puts a 0 in the digit before the
// cursor, so the time stays whole. Every edit after completion reports the time. The font
// shrinks from 16 down to 5 pixels until the text fits. `time` and the reported times are
// times of day as Models builds them.
DefaultTextField {
    id: picker

    property date time: Models.wallTime(0, 0)
    property bool showHours: true
    property bool showMinutes: true
    property bool showSeconds: false
    property int hourMaxValue: 23
    property bool ready: false
    readonly property bool hoursOnly: showHours && !showMinutes
    readonly property int largestPixelSize: 16
    readonly property int smallestPixelSize: 5
    // The undo history its edits become steps of (a table's list). The undo and redo keys then
    // step through that history, as the Bearbeiten menu does; the text's own history would write
    // its half-typed states back as steps of their own and never redo the list's.
    property var history: null

    signal timeHasChanged(date time)

    implicitWidth: 90
    horizontalAlignment: TextInput.AlignHCenter
    // The minutes of the hours-only form are fixed text the cursor passes over.
    inputMask: hoursOnly ? "00:\\0\\0" : showHours && showSeconds ? "00:00:00" : "00:00"
    text: format(time)
    font.pixelSize: {
        const room = width - leftPadding - rightPadding
        const needed = Math.max(1, fullSize.advanceWidth)
        return Math.max(smallestPixelSize, Math.min(largestPixelSize, Math.floor(largestPixelSize * room / needed)))
    }
    Component.onCompleted: ready = true

    // The text's width at the largest size; other sizes scale with it.
    TextMetrics {
        id: fullSize
        font.family: picker.font.family
        font.styleName: picker.font.styleName
        font.pixelSize: picker.largestPixelSize
        text: picker.text
    }

    function format(value) {
        const parts = showHours ? [value.getUTCHours(), showMinutes ? value.getUTCMinutes() : 0]
                                : [value.getUTCMinutes(), value.getUTCSeconds()]
        if (showHours && showMinutes && showSeconds)
            parts.push(value.getUTCSeconds())
        return parts.map(Models.twoDigits).join(":")
    }
    // The time the text names, or null while it is incomplete or out of range.
    function parse(value) {
        const parts = value.split(":").map(part => parseInt(part, 10))
        if (parts.some(isNaN))
            return null
        const hours = showHours ? Math.min(parts[0], hourMaxValue) : 0
        const minutes = showHours ? parts[1] : parts[0]
        const seconds = showHours ? (showSeconds && !hoursOnly ? parts[2] : 0) : parts[1]
        if (minutes > 59 || seconds > 59)
            return null
        return Models.wallTime(hours, minutes, seconds)
    }

    function stepHistory(event) {
        if (history === null)
            return false
        if (event.matches(StandardKey.Undo)) {
            if (history.canUndo)
                history.undo()
        } else if (event.matches(StandardKey.Redo)) {
            if (history.canRedo)
                history.redo()
        } else {
            return false
        }
        event.accepted = true
        return true
    }

    // A partly typed time is not reported: the model's answer would rewrite the text under
    // the user's hands.
    onTextEdited: {
        if (!ready || !/^\d\d:\d\d(:\d\d)?$/.test(text))
            return
        const parsed = parse(text)
        if (parsed)
            timeHasChanged(parsed)
    }
    Keys.onPressed: event => {
        if (stepHistory(event))
            return
        if (event.key !== Qt.Key_Backspace || readOnly)
            return
        event.accepted = true
        // The fixed minutes of the hours-only form stay.
        let digit = hoursOnly ? Math.min(cursorPosition - 1, 1) : cursorPosition - 1
        while (digit >= 0 && !/\d/.test(text.charAt(digit)))
            --digit
        if (digit < 0)
            return
        // An insert overwrites under the mask, counts as an edit and keeps the text bound to
        // the time.
        insert(digit, "0")
        cursorPosition = digit
    }
}

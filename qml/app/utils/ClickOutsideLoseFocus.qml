import QtQuick

// Lies in a form: a press anywhere in its window outside the editor that has the keyboard focus
// takes the focus away, so the edited value is committed, the on-screen keyboard goes and the
// window's keys (Ctrl+Z of the Bearbeiten menu) reach the program again. The event service
// reports each press before an item takes it, so a press on an item that handles it itself
// (the week grid) counts too.
Item {
    id: helper

    // The window watched for presses, once the form lies in one.
    readonly property var ownWindow: Window.window

    signal outsideClicked

    function pressedAt(x, y) {
        const window = helper.ownWindow
        // A press in another window is reported in that window's coordinates.
        if (!window || !window.active)
            return
        const editor = window.activeFocusItem
        if (!editor || editor === helper || !("cursorPosition" in editor))
            return
        if (editor.contains(editor.mapFromItem(null, x, y)))
            return
        helper.forceActiveFocus()
        helper.outsideClicked()
    }

    onOwnWindowChanged: if (ownWindow) eventService.listenTo(ownWindow)
    Connections {
        target: eventService
        function onMousePressed(x, y) { helper.pressedAt(x, y) }
    }
}

import QtQuick
import Tarvino

// The base of the buttons drawn on a plain item: Tab reaches it, Space, Return and Enter click
// it, and a FocusFrame shows while it has the focus. A click with the mouse gives it no focus,
// so the frame only ever marks the keyboard's place.
Item {
    id: button

    // Off where the button draws its focus itself.
    property bool showsFocusFrame: true
    readonly property alias focusFrame: frame

    signal clicked

    activeFocusOnTab: true
    Keys.onPressed: event => {
        if (Models.clicksButton(event))
            button.clicked()
    }

    FocusFrame {
        id: frame
        visible: button.showsFocusFrame && button.activeFocus
    }
}

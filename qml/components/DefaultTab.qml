import QtQuick
import QtQuick.Controls
import Tarvino

// One tab header: filled when current, or underlined with the client's underlined tabs.
TabButton {
    id: tab

    readonly property bool underlined: ClientConfig.behavior.underlinedTabStyle

    implicitHeight: 44
    font.family: Fonts.defaultFamily
    font.pixelSize: Metrics.fontSize.defaultSize
    // A narrow tab (the phone's) breaks its title into two lines, smaller, rather than cut it.
    contentItem: DefaultText {
        text: tab.text
        font: tab.font
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Metrics.fontSize.small - 4
        color: tab.checked && !tab.underlined ? Colors.white : Colors.primaryColor
        opacity: tab.enabled ? 1 : 0.4
    }
    background: Rectangle {
        color: tab.checked && !tab.underlined ? Colors.primaryColor : Colors.lightGrey
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Colors.primaryColor
            visible: tab.underlined && tab.checked
        }
    }

    FocusFrame {
        visible: tab.visualFocus
    }
}

import QtQuick
import Tarvino

// The mark of the keyboard focus: a frame in the focus colour just inside its parent, over
// what the parent draws. Inside, so that it never runs under the control next to it.
Rectangle {
    anchors.fill: parent
    z: 1
    color: "transparent"
    radius: Metrics.radius
    border.width: 2
    border.color: Colors.lightBlue
}

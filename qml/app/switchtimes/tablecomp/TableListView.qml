import QtQuick
import QtQuick.Controls

// The rows of a table as wide as its columns: a view narrower than the table scrolls it
// sideways.
ListView {
    id: list

    property real tableWidth

    clip: true
    // Rows are made when they come into sight, never ahead in the background: Qt 6.4 crashes
    // deleting a row with a combo box whose background making was cancelled by a new model.
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(width, tableWidth)
    flickableDirection: Flickable.AutoFlickIfNeeded
    // A right-to-left table starts at its right end, where its first column is.
    onContentWidthChanged: contentX = LayoutMirroring.enabled ? contentWidth - width : 0
    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {}
}

import QtQuick
import Tarvino

// Never shown: measures the widest of its entries as a box in a table cell shows it, for the
// width of the cell's column. A hidden box leaves its indicator out of its padding, so the
// indicator is added here.
DefaultCombobox {
    readonly property real boxWidth: contentNeededWidth + indicator.width + spacing

    visible: false
}

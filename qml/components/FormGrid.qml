import QtQuick
import QtQuick.Layouts
import Tarvino

// The rows of a form, one label and its field each: side by side where there is room, the
// label over its field on the phone, whose narrow window has no room for both.
GridLayout {
    columns: ZorvikUtils.tabletLayout ? 2 : 1
    columnSpacing: Metrics.largeMargin
    rowSpacing: Metrics.margin
}

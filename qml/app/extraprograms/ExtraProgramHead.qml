import QtQuick
import QtQuick.Layouts
import Tarvino

// The head of an extra program: for a standard one with switch times of its own, their summary
// (plain, astronomic or twilight) with the button to their editor; for a permanent one, its
// colour and number. Programs whose switch times lie in the grid have no head.
ColumnLayout {
    id: head

    // The ExtraProgramViewController of the program, or null.
    required property var epViewController
    property string projectName
    property string deviceName
    // Whether a permanent program shows its head here (its range list may bring its own).
    property bool showPermanent: true
    readonly property var switchTimes: epViewController ? epViewController.switchTimes : null
    readonly property bool standard: epViewController !== null
                                     && epViewController.extraType === ExtraProgramViewController.Standard
    readonly property bool hasSwitchTimesHead: standard && switchTimes !== null
    readonly property bool permanent: epViewController !== null && !standard
    readonly property bool hasContent: hasSwitchTimesHead || (permanent && showPermanent)

    spacing: Metrics.spacing

    Loader {
        Layout.fillWidth: true
        active: head.hasSwitchTimesHead
        visible: active
        sourceComponent: head.switchTimes && head.switchTimes.isNocta ? noctaHead
                         : head.switchTimes && head.switchTimes.isAstro ? astroHead : plainHead
        Component {
            id: plainHead
            SonderProgram1Header {
                switchTimes: head.switchTimes
                projectName: head.projectName
                deviceName: head.deviceName
            }
        }
        Component {
            id: astroHead
            SonderProgram1AstroHeader {
                switchTimes: head.switchTimes
                projectName: head.projectName
                deviceName: head.deviceName
            }
        }
        Component {
            id: noctaHead
            SonderProgram1NoctaHeader {
                switchTimes: head.switchTimes
                projectName: head.projectName
                deviceName: head.deviceName
            }
        }
    }
    SonderProgram23Header {
        Layout.fillWidth: true
        visible: head.permanent && head.showPermanent
        extraType: head.epViewController ? head.epViewController.extraType : ExtraProgramViewController.PermOn
        programNumber: head.epViewController ? head.epViewController.programNumber : 0
    }
}

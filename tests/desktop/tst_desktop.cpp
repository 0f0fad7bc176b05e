#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QQuickItem>
#include <QSettings>
#include <QTest>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/windowlayout.h>

#include "desktopuser.h"
#include "projectstore.h"
#include "view.h"
#include "xsession.h"

#include <dlfcn.h>
#include <link.h>

// The program on a desktop, as a user's mouse and keyboard reach it through the X server and
// the window manager: combo boxes in the main window, in a pop-up and in a dialog window, the
// first click and key after a dialog window closed, undo after the save dialog, and the week
// grid's drag and paste. Each step checks what the project, the store or the settings hold.
class Desktop : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DesktopUser> user;
    const QString project = QStringLiteral("Woche");

    Journey& journey() const { return user->journey(); }
    // What the open project's controller holds, as the views read it.
    QVariant projectValue(const QString& property) const
    {
        return journey().harness().evaluate(QStringLiteral("mainController.currentProject.") + property);
    }
    int memoryCount() const
    {
        return journey().harness().evaluate(QStringLiteral("mainController.projectContent.totalMemoryCount")).toInt();
    }
    bool openApplicationSettings() const
    {
        return user->menu(QStringLiteral("Einstellungen"), QStringLiteral("App-Einstellungen...")) && journey().waitForDialog();
    }
    // "OK", and the main window active again, as the user sees it by its title bar.
    bool confirmApplicationSettings() const
    {
        return user->click(QStringLiteral("okSettingsButton")) && ViewHarness::waitFor([this] {
                   return journey().dialogCount() == 0 && core::WindowLayout::instance()->mainWindow()->isActiveWindow();
               });
    }
    // A click on the grid at the point, also while the grid's bar is open above it.
    bool gridPress(QPointF point) const
    {
        return user->clickAt(journey().harness().findByName(QStringLiteral("switchGrid")), point);
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<DesktopUser>();
        QVERIFY(user->start());
        QVERIFY(journey().waitForView(View::ProjectCreationView));
    }
    void cleanupTestCase() { user.reset(); }

    // The application settings' window, opened from the menu bar: its list takes the click
    // and "OK" stores the choice.
    void comboBoxInADialogWindow()
    {
        QVERIFY(openApplicationSettings());
        QVERIFY(user->choose(QStringLiteral("dateFormatChoice"), QStringLiteral("12/31/00 (MM/TT/JJ)")));
        QVERIFY(confirmApplicationSettings());
        // Stored as the settings service writes it: type number, "_", the format's number.
        QCOMPARE(QSettings().value(QStringLiteral("dateFormat")).toString(), QStringLiteral("2_2"));
    }

    // The name field had the keys before the dialog window opened, and has them again as soon
    // as the window has closed: the first key after it is not lost.
    void keyRightAfterADialogWindowCloses()
    {
        QVERIFY(user->click(QStringLiteral("TARVINO hebdo")));
        QVERIFY(user->click(QStringLiteral("channels_1")));
        QVERIFY(user->click(QStringLiteral("Tarvino Rix3 Weekly 1")));
        QVERIFY(user->click(QStringLiteral("projectNameField")));
        // The text cursor shows in the field.
        QTRY_VERIFY(journey().find(QStringLiteral("projectNameField"))->hasActiveFocus());
        QVERIFY(user->key(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(user->type(QStringLiteral("Wo")));
        QTRY_COMPARE(journey().text(QStringLiteral("projectNameField")), QStringLiteral("Wo"));

        QVERIFY(openApplicationSettings());
        QVERIFY(confirmApplicationSettings());
        QVERIFY(user->type(QStringLiteral("che")));
        QTRY_COMPARE(journey().text(QStringLiteral("projectNameField")), project);
    }

    // The first click after a dialog window closed makes the project.
    void clickRightAfterADialogWindowCloses()
    {
        const QString name = journey().text(QStringLiteral("projectNameField"));
        QVERIFY(openApplicationSettings());
        QVERIFY(confirmApplicationSettings());
        QVERIFY(user->click(QStringLiteral("Projekt erstellen")));
        QVERIFY(journey().waitForView(View::ProjectContentView));
        QTRY_VERIFY(ProjectStore().names().contains(name));
    }

    void comboBoxInTheMainWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("property");
        QTest::newRow("time format") << "timeFormatChoice" << "12 h" << "timeFormat";
        QTest::newRow("first day") << "firstDayChoice" << "Sonntag" << "firstDayOfWeek";
    }

    // The device settings' lists take the click on their row; it does not fall through to the
    // box below, whose list would open.
    void comboBoxInTheMainWindow()
    {
        QFETCH(QString, box);
        QFETCH(QString, row);
        QFETCH(QString, property);
        QVERIFY(user->click(QStringLiteral("Einstellungen Gerät")));
        QVERIFY(user->choose(box, row));
        QVERIFY(journey().popupsClosed());
        QCOMPARE(projectValue(property).toInt(), journey().rows(box).indexOf(row));
    }

    // The device language pop-up: the chosen model's languages are offered.
    void comboBoxInAPopUp()
    {
        QVERIFY(user->menu(QStringLiteral("Einstellungen"), QStringLiteral("Sprache erstellen TARVINO rix2/rix3")));
        QVERIFY(journey().waitForPopup(QStringLiteral("deviceLanguagePopup")));
        const QStringList models = journey().rows(QStringLiteral("deviceTypeChoice"));
        QVERIFY2(models.size() > 1, qPrintable(models.join(u',')));
        QVERIFY(user->choose(QStringLiteral("deviceTypeChoice"), models.at(1)));
        QCOMPARE(journey().harness().evaluate(QStringLiteral("quopralService.languagePerDevice.selectedDeviceName")).toString(),
                 models.at(1));
        QVERIFY(user->key(Qt::Key_Escape));
        QVERIFY(journey().popupsClosed());
    }

    // A switch time drawn by dragging over the first three days at 08:00: the week begins on
    // Sunday, as the device settings now say.
    void dragInTheWeekGrid()
    {
        QVERIFY(user->click(QStringLiteral("Programm")));
        QVERIFY(user->click(QStringLiteral("Ein")));
        QVERIFY(user->drag(journey().find(QStringLiteral("switchGrid")), journey().gridPoint(0, 8 * 60),
                           journey().gridPoint(2, 8 * 60)));
        QTRY_COMPARE(memoryCount(), 1);
    }

    // The file dialog answered by keys; the first key after it undoes.
    void undoRightAfterTheSaveDialog()
    {
        QVERIFY(user->saveInto(QDir::home().filePath(project + QStringLiteral(".ot2"))));
        ProjectStore store;
        QCOMPARE(store.switchTimes(project), QStringList{QStringLiteral("Mo Di So 08:00 on")});
        QCOMPARE(store.settings(project).value(QStringLiteral("timeFormat")).toInt(), 1);

        QVERIFY(user->key(Qt::Key_Z, Qt::ControlModifier));
        QTRY_COMPARE(memoryCount(), 0);
        QVERIFY(user->key(Qt::Key_Y, Qt::ControlModifier));
        QTRY_COMPARE(memoryCount(), 1);
    }

    // The first day's switch time copied by the grid's bar, pasted to Saturday by Ctrl+V and
    // to Friday by Edit > Paste.
    void pasteInTheWeekGrid()
    {
        const QPointF saturday = journey().gridPoint(6, 8 * 60);
        const QPointF friday = journey().gridPoint(5, 8 * 60);
        QVERIFY(user->click(QStringLiteral("Auswählen")));
        QVERIFY(user->drag(journey().find(QStringLiteral("switchGrid")), journey().gridPoint(0, 8 * 60),
                           journey().gridPoint(0, 9 * 60)));
        QVERIFY(user->click(QStringLiteral("bubbleCopy")));
        QVERIFY(journey().popupsClosed());

        QVERIFY(gridPress(saturday));
        QVERIFY(user->key(Qt::Key_V, Qt::ControlModifier));
        QTRY_COMPARE(memoryCount(), 2);
        // The paste closes the grid's bar as its own button does.
        QVERIFY(journey().popupsClosed());
        QVERIFY(gridPress(friday));
        QVERIFY(user->menu(QStringLiteral("Bearbeiten"), QStringLiteral("Einfügen")));
        QTRY_COMPARE(memoryCount(), 3);
        QVERIFY(journey().popupsClosed());

        QVERIFY(user->click(QStringLiteral("saveProjectButton")));
        QTRY_COMPARE(ProjectStore().switchTimes(project),
                     QStringList({"Fr 08:00 on", "Mo Di So 08:00 on", "Sa 08:00 on"}));
    }
};

// The GL driver the X platform loaded is unloaded at exit while its globals still hold blocks,
// which the leak check, run after that, would count as lost: every library loaded stays.
static void keepLibrariesLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

int main(int argc, char* argv[])
{
    // The X server and its window manager first: the application opens its windows there.
    const XSession session;
    if (!session.isReady()) {
        qCritical("%s", qPrintable(session.error()));
        return 1;
    }
    QApplication application(argc, argv);
    Desktop test;
    const int result = QTest::qExec(&test, argc, argv);
    keepLibrariesLoaded();
    return result;
}

#include "tst_desktop.moc"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/windowlayout.h>

#include "journey.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "projectcontroller.h"
#include "projectstore.h"
#include "switchtimesviewcontroller.h"
#include "view.h"

// From the first start to a saved project by the keyboard alone: the terms, the creation form,
// a switch time in the table, a menu by its accelerator, the application settings and saving.
class JourneyKeyboard : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    static QString focusedName()
    {
        const QQuickItem* focused = ViewHarness::focusedItem();
        return focused ? focused->objectName() : QString();
    }

    // Tab until the control of that name has the focus, as a user does who looks for it.
    bool tabTo(const QString& name) const
    {
        for (int step = 0; step < 120 && focusedName() != name; ++step)
            user->key(Qt::Key_Tab);
        return focusedName() == name;
    }

    void type(const QString& text) const
    {
        for (const QChar character : text)
            QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
    }

    static QVariant role(int row, const QByteArray& name)
    {
        QAbstractItemModel* model = MainController::instance().projectContent()->switchTimesViewController()->switches();
        return model->data(model->index(row, 0), model->roleNames().key(name));
    }

    // The title of the native menu that is open, without its accelerator's mark.
    static QString openMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title().remove(QLatin1Char('&')) : QString();
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->open());
    }
    void cleanupTestCase() { user.reset(); }

    void byKeysAlone()
    {
        // The terms, which open before the window is active.
        QVERIFY(user->waitForPopup(QStringLiteral("termsPopup")));
        core::WindowLayout::instance()->mainWindow()->activateWindow();
        QVERIFY(ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == user->window(); }));
        QVERIFY(tabTo(QStringLiteral("acceptTermsBox")));
        user->key(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("acceptTermsButton")));
        user->key(Qt::Key_Return);
        QVERIFY(ViewHarness::waitFor([] {
            return QSettings().value(QStringLiteral("settings/AcceptedTermsAndConditions")).toString() == QStringLiteral("1_true");
        }));

        // An astronomic project of two channels of the model chosen.
        const int ot2 = ViewHarness::modelNumber(QStringLiteral("Tarvino Rix3 Astro 2"));
        QVERIFY(user->waitForView(View::ProjectCreationView));
        for (const QString& name : {QStringLiteral("deviceType_1"), QStringLiteral("channels_2"),
                                    QStringLiteral("device_%1").arg(ot2)}) {
            QVERIFY2(tabTo(name), qPrintable(name));
            user->key(Qt::Key_Space);
        }
        QVERIFY(tabTo(QStringLiteral("projectNameField")));
        user->key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Sternwarte"));
        user->key(Qt::Key_Return);
        QVERIFY(user->waitForView(View::ProjectContentView));
        QVERIFY(user->find(QStringLiteral("newSwitchTime")));
        QCOMPARE(MainController::instance().currentProject()->deviceOt2(), ot2);

        // A switch time from the table's last line: on, Monday and Wednesday, at 07:30.
        QVERIFY(tabTo(QStringLiteral("newSwitchTime")));
        user->key(Qt::Key_Down);
        QVERIFY(user->find(QStringLiteral("stateSwitch_0")));
        QVERIFY(tabTo(QStringLiteral("stateSwitch_0")));
        user->key(Qt::Key_Space);
        for (const QString& day : {QStringLiteral("startDay_0"), QStringLiteral("startDay_2")}) {
            QVERIFY2(tabTo(day), qPrintable(day));
            user->key(Qt::Key_Space);
        }
        QVERIFY(tabTo(QStringLiteral("startTime_0")));
        user->key(Qt::Key_Home);
        type(QStringLiteral("0730"));
        QCOMPARE(role(0, "state").toInt(), 3);
        QCOMPARE(role(0, "startDays").toInt(), 128 | 32);
        QCOMPARE(role(0, "startTime").toDateTime().time(), QTime(7, 30));

        // A menu by its accelerator, and Escape closes it.
        user->key(Qt::Key_D, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() == QStringLiteral("Datei"); }));
        user->key(Qt::Key_Escape);
        QVERIFY(ViewHarness::waitFor([] { return QApplication::activePopupWidget() == nullptr; }));

        // The application settings by the accelerators of their menu and entry, left by Escape.
        user->key(Qt::Key_E, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() == QStringLiteral("Einstellungen"); }));
        user->key(Qt::Key_A);
        QQuickWindow* dialog = user->waitForDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
        QVERIFY(ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == user->window(); }));

        // Saved with Ctrl+S into the file chosen; the store and the file hold what was typed.
        const QString path = QDir::home().filePath(QStringLiteral("Sternwarte.ot2"));
        user->answerFileDialog(path);
        user->key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        QVERIFY(ViewHarness::waitFor([&path] { return QFileInfo::exists(path); }));
        const ProjectController* project = MainController::instance().currentProject();
        QCOMPARE(project->deviceOt2(), ot2);
        QCOMPARE(project->channelNumber(), 2);
        ProjectStore store;
        QCOMPARE(store.device(QStringLiteral("Sternwarte")), ot2);
        QCOMPARE(store.allSwitchTimes(QStringLiteral("Sternwarte")), QStringList({"0/0 Mo Mi 07:30 fixed on until - 00:00"}));

        // The file dialog gone, the keys are back in the view and the menus' shortcuts fire:
        // Ctrl+Z takes the time back.
        QVERIFY(ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == user->window(); }));
        QCOMPARE(QApplication::activeWindow(), core::WindowLayout::instance()->mainWindow());
        user->key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([] { return role(0, "startTime").toDateTime().time() != QTime(7, 30); }));
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_keyboard.moc"

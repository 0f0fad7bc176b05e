#include <QAbstractItemModel>
#include <QApplication>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <core/customqmainwindow.h>
#include <core/settingsservice.h>
#include <core/windowlayout.h>
#include <devices/deviceservice.h>

#include "exportfiles.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "projectcontroller.h"
#include "switchtimesviewcontroller.h"
#include "tarvinoapp.h"
#include "viewfixture.h"

// From the first start to a saved project by the keyboard alone: the terms, the creation form,
// a switch time in the table, a menu by its accelerator, the application settings and saving.

class TestViewKeyboardJourney : public ViewFixture {
    Q_OBJECT

    QQuickWindow* window = nullptr;

    static QString focusedName()
    {
        QQuickItem* focused = focusedItem();
        return focused ? focused->objectName() : QString();
    }

    // Tab until the control of that name has the focus, as a user does who looks for it.
    bool tabTo(const QString& name) const
    {
        for (int step = 0; step < 120 && focusedName() != name; ++step)
            press(Qt::Key_Tab);
        return focusedName() == name;
    }

    void type(const QString& text) const
    {
        for (const QChar character : text)
            QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
    }

    static QVariant role(int row, const QByteArray& name)
    {
        QAbstractItemModel* model = main().projectContent()->switchTimesViewController()->switches();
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
        ViewHarness::Options options;
        options.termsAccepted = false;
        harness = std::make_unique<ViewHarness>(options);
        window = harness->loadMain();
        QVERIFY(window);
        QVERIFY(folder.isValid());
    }
    void cleanupTestCase()
    {
        ExportFiles::setSaveFileChooser({});
        harness.reset();
    }

    void journey()
    {
        // The terms, which open before the window is active.
        QVERIFY(ViewHarness::waitFor([this] { return harness->findPopup(QStringLiteral("termsPopup")); }));
        core::WindowLayout::instance()->mainWindow()->activateWindow();
        QVERIFY(ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == window; }));
        QVERIFY(tabTo(QStringLiteral("acceptTermsBox")));
        press(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("acceptTermsButton")));
        press(Qt::Key_Return);
        QVERIFY(ViewHarness::waitFor([this] { return harness->app().settingsService()->hasAcceptedLegalTerms(); }));

        // An astronomic project of two channels of the model chosen.
        const int ot2 = model(QStringLiteral("Tarvino Rix3 Astro 2"));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("deviceType_1")) != nullptr; }));
        for (const QString& name : {QStringLiteral("deviceType_1"), QStringLiteral("channels_2"),
                                    QStringLiteral("device_%1").arg(ot2)}) {
            QVERIFY2(tabTo(name), qPrintable(name));
            press(Qt::Key_Space);
        }
        QVERIFY(tabTo(QStringLiteral("projectNameField")));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Sternwarte"));
        press(Qt::Key_Return);
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("newSwitchTime")) != nullptr; }));
        QVERIFY(settled());
        QCOMPARE(main().currentProject()->deviceOt2(), ot2);

        // A switch time from the table's last line: on, Monday and Wednesday, at 07:30.
        QVERIFY(tabTo(QStringLiteral("newSwitchTime")));
        press(Qt::Key_Down);
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("stateSwitch_0")) != nullptr; }));
        QVERIFY(tabTo(QStringLiteral("stateSwitch_0")));
        press(Qt::Key_Space);
        for (const QString& day : {QStringLiteral("startDay_0"), QStringLiteral("startDay_2")}) {
            QVERIFY2(tabTo(day), qPrintable(day));
            press(Qt::Key_Space);
        }
        QVERIFY(tabTo(QStringLiteral("startTime_0")));
        press(Qt::Key_Home);
        type(QStringLiteral("0730"));
        QCOMPARE(role(0, "state").toInt(), 3);
        QCOMPARE(role(0, "startDays").toInt(), 128 | 32);
        QCOMPARE(role(0, "startTime").toDateTime().time(), QTime(7, 30));

        // A menu by its accelerator, and Escape closes it.
        press(Qt::Key_D, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() == QStringLiteral("Datei"); }));
        press(Qt::Key_Escape);
        QVERIFY(ViewHarness::waitFor([] { return QApplication::activePopupWidget() == nullptr; }));

        // The application settings by the accelerators of their menu and entry, left by Escape.
        press(Qt::Key_E, Qt::AltModifier);
        QVERIFY(ViewHarness::waitFor([] { return openMenu() == QStringLiteral("Einstellungen"); }));
        press(Qt::Key_A);
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().size() == 1; }));
        QQuickWindow* dialog = harness->dialogs().constFirst();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(ViewHarness::waitFor([this] { return harness->dialogs().isEmpty(); }));
        QVERIFY(ViewHarness::waitFor([this] { return QGuiApplication::focusWindow() == window; }));

        // Saved with Ctrl+S; the file holds what was typed.
        const QString path = folder.filePath(QStringLiteral("Sternwarte.ot2"));
        ExportFiles::setSaveFileChooser([path](const QString&) { return path; });
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(ViewHarness::waitFor([&path] { return QFile::exists(path); }));
        harness->load(QStringLiteral("components/DefaultText.qml"));
        main().closeProject();
        QVERIFY(main().importOt2File(path) && main().openCurrentProject());
        QCOMPARE(main().currentProject()->deviceOt2(), ot2);
        QCOMPARE(main().currentProject()->channelNumber(), 2);
        QAbstractItemModel* switches = main().projectContent()->switchTimesViewController()->switches();
        QCOMPARE(switches->rowCount(), 1);
        QCOMPARE(role(0, "type").toInt(), 3);
        QCOMPARE(role(0, "state").toInt(), 3);
        QCOMPARE(role(0, "startDays").toInt(), 128 | 32);
        QCOMPARE(role(0, "startTime").toDateTime().time(), QTime(7, 30));
    }
};

QTEST_MAIN(TestViewKeyboardJourney)
#include "tst_view_keyboardjourney.moc"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <memory>

#include "journey.h"
#include "projectstore.h"
#include "view.h"

// The location and the astro times of an astronomic project, set on its "Astro" tab.
class JourneyAstro : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Journey> user;

    // The coordinate a field shows, read back as a number.
    double degrees(const QString& field) const
    {
        return QLocale(QLocale::German).toDouble(user->text(field));
    }

private slots:
    void initTestCase()
    {
        user = std::make_unique<Journey>();
        QVERIFY(user->start());
        QVERIFY(user->createProject(QStringLiteral("TARVINO astro"), 1, QStringLiteral("Tarvino Rix3 Astro 1"),
                                    QStringLiteral("Sternwarte")));
        QVERIFY(user->click(QStringLiteral("Astro")));
    }
    void cleanupTestCase() { user.reset(); }

    // 6. A favourite location added, named and placed, then chosen from the country list's
    // favourites.
    void favourites()
    {
        QVERIFY(user->click(QStringLiteral("Favoriten bearbeiten")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->click(QStringLiteral("Favorit hinzufügen")));
        QVERIFY(user->type(QStringLiteral("favorite_0|favoriteCity"), QStringLiteral("Sternwarte")));
        QVERIFY(user->type(QStringLiteral("favorite_0|favoriteLatitude"), QStringLiteral("46")));
        user->key(Qt::Key_Return);
        QVERIFY(user->type(QStringLiteral("favorite_0|favoriteLongitude"), QStringLiteral("7")));
        user->key(Qt::Key_Return);
        QVERIFY(user->closeDialog());
        QVERIFY(user->choose(QStringLiteral("countryChoice"), QStringLiteral("Favoriten")));
        QVERIFY(user->choose(QStringLiteral("cityChoice"), QStringLiteral("STERNWARTE")));
        QCOMPARE(degrees(QStringLiteral("latitudeField")), 46.0);
        QCOMPARE(degrees(QStringLiteral("longitudeField")), 7.0);
    }

    // 6. The location by country and city, by typed coordinates and by a click on the map.
    void location()
    {
        QVERIFY(user->choose(QStringLiteral("countryChoice"), QStringLiteral("Deutschland")));
        QVERIFY(user->choose(QStringLiteral("cityChoice"), QStringLiteral("Berlin")));
        QCOMPARE(qRound(degrees(QStringLiteral("latitudeField"))), 53);
        QCOMPARE(qRound(degrees(QStringLiteral("longitudeField"))), 13);

        QVERIFY(user->type(QStringLiteral("latitudeField"), QStringLiteral("47,37689")));
        QVERIFY(user->type(QStringLiteral("longitudeField"), QStringLiteral("8,54169")));
        user->key(Qt::Key_Return);
        QCOMPARE(user->text(QStringLiteral("latitudeDirection")), QStringLiteral("° Norden"));
        QCOMPARE(degrees(QStringLiteral("latitudeField")), 47.37689);
        QCOMPARE(degrees(QStringLiteral("longitudeField")), 8.54169);

        QVERIFY(user->click(QStringLiteral("Standort bestimmen")));
        QVERIFY(user->waitForDialog());
        QQuickItem* map = user->find(QStringLiteral("worldMap"));
        QVERIFY(map);
        QPointF munich;
        QMetaObject::invokeMethod(map, "pointAt", Q_RETURN_ARG(QPointF, munich), Q_ARG(double, 48.1372),
                                  Q_ARG(double, 11.5756));
        QVERIFY(user->clickAt(map, munich));
        QVERIFY(ViewHarness::waitFor([this] { return user->text(QStringLiteral("cityValue")) == QStringLiteral("Munich"); }));
        QVERIFY(user->closeDialog());
        QCOMPARE(qRound(degrees(QStringLiteral("latitudeField")) * 10), 481);
        QCOMPARE(qRound(degrees(QStringLiteral("longitudeField")) * 10), 116);
    }

    // 6. The offsets of sunrise and sunset, typed after a click on their edit icons.
    void offsets()
    {
        QVERIFY(user->click(QStringLiteral("sunriseOffset_0|editOffsetIcon")));
        QVERIFY(user->type(QStringLiteral("sunriseOffset_0|offsetField"), QStringLiteral("15")));
        user->key(Qt::Key_Return);
        QVERIFY(user->click(QStringLiteral("sunsetOffset_0|editOffsetIcon")));
        QVERIFY(user->type(QStringLiteral("sunsetOffset_0|offsetField"), QStringLiteral("-20")));
        user->key(Qt::Key_Return);
        QCOMPARE(user->text(QStringLiteral("sunriseOffset_0|offsetPicker")), QStringLiteral("15"));
        QCOMPARE(user->text(QStringLiteral("sunsetOffset_0|offsetPicker")), QStringLiteral("-20"));
    }

    // 6. The own astro table named and filled automatically from the location's times, then
    // switched on (switched on first, it would be filled from itself).
    void ownAstroTable()
    {
        QVERIFY(user->click(QStringLiteral("Eigene Astrotabelle eingeben")));
        QVERIFY(user->waitForDialog());
        QVERIFY(user->type(QStringLiteral("ownTableName"), QStringLiteral("Eigen")));
        QVERIFY(user->click(QStringLiteral("Automatisch ausfüllen")));
        QVERIFY(user->waitForDialog(2));
        QVERIFY(user->click(QStringLiteral("fillOk")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 1; }));
        QVERIFY(user->click(QStringLiteral("okButton")));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogCount() == 0; }));
        QVERIFY(user->click(QStringLiteral("ownTableEnabled")));
        QCOMPARE(user->text(QStringLiteral("ownTableNameText")), QStringLiteral("EIGEN"));
    }

    // 6. The yearly astro table exported as a CSV file and printed.
    void yearlyTableExported()
    {
        QVERIFY(user->click(QStringLiteral("Astrozeiten anzeigen")));
        QVERIFY(user->waitForDialog());
        const QString path = QDir::home().filePath(QStringLiteral("Astrozeiten.csv"));
        user->answerFileDialog(path);
        QVERIFY(user->click(QStringLiteral("Exportieren")));
        QCOMPARE(user->dialogsAnswered(), 1);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("Stadt,Munich,")));
        QVERIFY(lines.contains(QStringLiteral("Offset,15 min,-20 min,")));

        // Printed: the preview shows the table's pages first.
        int pages = 0;
        QString title;
        user->answerDialog([&](QDialog* dialog) {
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            title = dialog->windowTitle();
            if (preview && ViewHarness::waitFor([preview] { return preview->pageCount() > 0; }))
                pages = preview->pageCount();
            dialog->reject();
        });
        QVERIFY(user->click(QStringLiteral("printButton")));
        QCOMPARE(user->text(QStringLiteral("printButton")), QStringLiteral("Drucken"));
        QVERIFY(ViewHarness::waitFor([this] { return user->dialogsAnswered() == 1; }));
        QCOMPARE(title, QStringLiteral("Druckvorschau"));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QVERIFY(user->closeDialog());
    }

    // Everything set on the tab is stored with the project.
    void theAstroSettingsAreStored()
    {
        QVERIFY(user->saveInto(QDir::home().filePath(QStringLiteral("Sternwarte.ot2"))));
        const QJsonObject settings = ProjectStore().settings(QStringLiteral("Sternwarte"));
        // Where the map was clicked, to a pixel's width.
        QVERIFY(qAbs(settings.value(QStringLiteral("latitude")).toDouble() - 48.1372) < 0.05);
        QVERIFY(qAbs(settings.value(QStringLiteral("longitude")).toDouble() - 11.5756) < 0.05);
        const QJsonObject favourite = settings.value(QStringLiteral("favoriteLocations")).toArray().first().toObject();
        QCOMPARE(favourite.value(QStringLiteral("city")).toString(), QStringLiteral("STERNWARTE"));
        QCOMPARE(favourite.value(QStringLiteral("latitude")).toInt(), 46);
        QCOMPARE(favourite.value(QStringLiteral("longitude")).toInt(), 7);
        const QJsonObject channel = settings.value(QStringLiteral("channelSettings")).toArray().first().toObject();
        QCOMPARE(channel.value(QStringLiteral("offsetSunrise")).toInt(), 15);
        QCOMPARE(channel.value(QStringLiteral("offsetSunset")).toInt(), -20);
        const QJsonObject table = settings.value(QStringLiteral("ownAstroTable")).toObject();
        QVERIFY(table.value(QStringLiteral("enabled")).toBool());
        QCOMPARE(table.value(QStringLiteral("name")).toString(), QStringLiteral("EIGEN"));
        // Munich's sun rises later on the first of January than on the longest day (row 172).
        const QJsonArray sunrise = table.value(QStringLiteral("sunrise")).toArray();
        QCOMPARE(sunrise.size(), 366);
        QVERIFY(sunrise.at(0).toInt() > sunrise.at(172).toInt() + 2 * 3600);
    }
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    JourneyAstro test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journey_astro.moc"

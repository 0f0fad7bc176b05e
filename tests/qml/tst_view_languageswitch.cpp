#include <QHash>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include <core/languageservice.h>
#include <core/settingsservice.h>
#include <devices/device.h>
#include <devices/deviceservice.h>

#include "daterangelistmodel.h"
#include "extraprogramviewcontroller.h"
#include "maincontroller.h"
#include "projectcontentcontroller.h"
#include "settingscontroller.h"
#include "tarvinoapp.h"
#include "viewfixture.h"

// The interface language switched while a view is open: every combo box keeps the entry it
// showed and every field its value, however the lists now read; the project keeps its values and
// no edit is recorded. Each view is hosted alone on the real controllers of a new project.
namespace {

// The languages switched through, back to the first at the end.
const QStringList Languages{"de", "en", "fr", "he", "de"};

// What the combo boxes, tumblers and fields below the item show, in the order of the item tree:
// the entry of each box and whether it shows that entry's text, the row of each tumbler and, with
// `texts`, the words each box shows and the text of each field (numbers there follow the language).
void collectShown(const QQuickItem* item, bool texts, QStringList& shown) {
    if (!item->isVisible())
        return;
    const QString name = item->objectName();
    if (item->inherits("QQuickComboBox")) {
        const int entry = item->property("currentIndex").toInt();
        QString entryText;
        QMetaObject::invokeMethod(const_cast<QQuickItem*>(item), "textAt", Q_RETURN_ARG(QString, entryText),
                                  Q_ARG(int, entry));
        // A box that shows words of its own shows them in every language.
        const bool ownText = item->property("displayText").toString() != entryText;
        shown.append(QStringLiteral("%1: entry %2%3").arg(name).arg(entry).arg(ownText ? " (own text)" : ""));
        if (texts)
            shown.append(QStringLiteral("%1: \"%2\"").arg(name, item->property("displayText").toString()));
    } else if (item->inherits("QQuickTumbler")) {
        shown.append(QStringLiteral("%1: row %2").arg(name).arg(item->property("currentIndex").toInt()));
    } else if (texts && item->inherits("QQuickTextInput")) {
        shown.append(QStringLiteral("%1: \"%2\"").arg(name, item->property("text").toString()));
    }
    for (const QQuickItem* child : item->childItems())
        collectShown(child, texts, shown);
}

// The properties of the object that hold a value rather than another object.
QList<QMetaProperty> valueProperties(const QObject* object) {
    QList<QMetaProperty> properties;
    const QMetaObject* meta = object->metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        if (!(meta->property(index).metaType().flags() & QMetaType::PointerToQObject))
            properties.append(meta->property(index));
    }
    return properties;
}

QVariantMap values(const QObject* object) {
    QVariantMap map;
    for (const QMetaProperty& property : valueProperties(object))
        map.insert(QString::fromLatin1(property.name()), property.read(object));
    return map;
}

// Watches the notify signals of the object's value properties.
class ChangeWatch {
public:
    explicit ChangeWatch(const QObject* object) {
        for (const QMetaProperty& property : valueProperties(object)) {
            if (property.hasNotifySignal())
                m_spies.emplace_back(property.name(),
                                     std::make_unique<QSignalSpy>(object, "2" + property.notifySignal().methodSignature()));
        }
    }
    // The properties that announced a change.
    QStringList changed() const {
        QStringList names;
        for (const auto& [name, spy] : m_spies) {
            if (!spy->isEmpty())
                names.append(QString::fromLatin1(name));
        }
        return names;
    }

private:
    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

class TestViewLanguageSwitch : public ViewFixture {
    Q_OBJECT

private:
    QHash<QString, int> m_languages;

    static ProjectContentController* content() { return main().projectContent(); }
    static ProjectController* project() { return main().currentProject(); }
    static QObject* switchList() { return content()->switchTimesViewController()->switches(); }

    static bool open(const QString& device) {
        return main().createProject(model(device), QStringLiteral("Sprachen")) && main().openCurrentProject();
    }
    QObject* loadOnSettings(const QString& path) const {
        return harness->load(path, {{QStringLiteral("viewController"), QVariant::fromValue(content()->settingsController())}});
    }
    // Writes the values and checks that each was taken, so the views show more than defaults.
    static void set(QObject* object, const QVariantMap& properties) {
        QVERIFY(object);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            QVERIFY2(object->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
            QCOMPARE(object->property(qPrintable(it.key())), it.value());
        }
    }
    // The language's position in the service's list, found once: each switch retranslates every
    // view, and the harness walks the list to find a language.
    void switchTo(const QString& code) {
        if (!m_languages.contains(code)) {
            QVERIFY(harness->setLanguage(code));
            m_languages.insert(code, harness->app().languageService()->currentLanguage());
        }
        harness->app().languageService()->setCurrentLanguage(m_languages.value(code));
        QCOMPARE(harness->app().languageService()->localeCode(), code);
    }
    QStringList shown(bool texts) const {
        QStringList list;
        collectShown(harness->window()->contentItem(), texts, list);
        return list;
    }

    // Switches through the languages: the view shows the same entries in each and, back in the first
    // language, the same words and field texts; the objects keep their values and announce no
    // change; nothing is edited.
    void keepsThroughLanguages(const QList<const QObject*>& kept) {
        switchTo(Languages.first());
        main().setDirty(false);
        const bool couldUndo = main().currentProject() && switchList()->property("canUndo").toBool();
        QList<QVariantMap> before;
        std::vector<std::unique_ptr<ChangeWatch>> watches;
        for (const QObject* object : kept) {
            before.append(values(object));
            watches.push_back(std::make_unique<ChangeWatch>(object));
        }
        const QStringList entries = shown(false);
        const QStringList words = shown(true);
        QVERIFY(words.size() > 1);

        for (const QString& language : Languages) {
            switchTo(language);
            QCOMPARE(shown(false), entries);
        }
        QCOMPARE(shown(true), words);
        // Not even for a moment: whatever follows a value would follow it too.
        for (qsizetype index = 0; index < kept.size(); ++index) {
            QCOMPARE(values(kept.at(index)), before.at(index));
            QCOMPARE(watches.at(index)->changed(), QStringList());
        }
        QVERIFY(!main().dirty());
        if (main().currentProject())
            QCOMPARE(switchList()->property("canUndo").toBool(), couldUndo);
    }

private slots:
    void initTestCase() {
        // Tall enough for every section of the device settings.
        harness = std::make_unique<ViewHarness>(ViewHarness::Options{QStringLiteral("de"), true, QSize(1280, 1500)});
        for (const QString& language : Languages)
            switchTo(language);
    }
    void cleanupTestCase() { harness.reset(); }
    void cleanup() {
        harness->load(QStringLiteral("components/DefaultText.qml"));
        switchTo(QStringLiteral("de"));
        main().closeProject();
    }

    // The clock display, the summer/winter rule with its days, the options and the channel.
    void deviceSettings() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Weekly 2")));
        set(project(), {{"timeFormat", 1},
                        {"dateFormat", 2},
                        {"firstDayOfWeek", 3},
                        {"easterRule", 1},
                        {"soWiRuleType", 1},
                        {"wiSoWeek", 4},
                        {"wiSoMonth", 2},
                        {"wiSoHour", 2},
                        {"wiSoWeekDay", 6},
                        {"soWiWeek", 4},
                        {"soWiMonth", 9},
                        {"soWiHour", 3},
                        {"soWiWeekDay", 6},
                        {"lcdState", 1}});
        content()->setSelectedChannel(1);
        set(content()->channelController(), {{"holidayStatus", 2}, {"externalInputFunction", 1}, {"earthHour", 1}});
        QVERIFY(loadOnSettings(QStringLiteral("app/settings/DeviceSettingsView.qml")));
        QCOMPARE(item(QStringLiteral("soWiRuleChoice"))->property("currentText").toString(), QStringLiteral("Europa"));
        keepsThroughLanguages({project(), content()->channelController()});
    }

    // The own rule: each direction a free rule or a fixed date.
    void ownSummerWinterRule() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Weekly 2")));
        const devices::Device device = devices::DeviceService::instance().deviceByOt2Number(project()->deviceOt2());
        set(project(), {{"soWiRuleType", device.soWiOwnRuleIndex()},
                        {"customWiSo", 0},
                        {"customSoWi", 1},
                        {"wiSoWeek", 2},
                        {"wiSoMonth", 3},
                        {"wiSoHour", 4},
                        {"wiSoWeekDay", 5},
                        {"soWiDate", QDate(2026, 10, 25)},
                        {"soWiHour", 3}});
        QVERIFY(harness->load(QStringLiteral("app/settings/SoWiSettings.qml"),
                              {{QStringLiteral("viewController"), QVariant::fromValue(project())}}));
        QVERIFY(item(QStringLiteral("soWiCustomChoice")));
        keepsThroughLanguages({project()});
    }

    // The channel's input, signalling and holiday settings, hosted alone.
    void channelSettings() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Weekly 2")));
        set(content()->channelController(), {{"holidayStatus", 1}, {"externalInputFunction", 2}, {"earthHour", 1}});
        QVERIFY(loadOnSettings(QStringLiteral("app/settings/ChannelSettings.qml")));
        keepsThroughLanguages({project(), content()->channelController()});
    }

    // The astro mode, time and pulse of each channel and the location's country, city and time zone.
    void astroSettings() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Astro 2")));
        set(project()->channel(0), {{"astroMode", 2}, {"astroTime", 1}});
        QVERIFY(harness->load(QStringLiteral("app/astro/AstroSettingsView.qml"),
                              {{QStringLiteral("viewController"), QVariant::fromValue(content())}}));
        keepsThroughLanguages({project(), project()->channel(0)});
    }

    // The application's own settings: their boxes hold the stored choices.
    void appSettings() {
        QObject* dateFormat = harness->evaluate(QStringLiteral("calendarSettings.dateFormat")).value<QObject*>();
        QObject* firstDay = harness->evaluate(QStringLiteral("calendarSettings.firstDayOfTheWeek")).value<QObject*>();
        set(dateFormat, {{"selectedIndex", 2}});
        set(firstDay, {{"selectedIndex", 6}});
        QVERIFY(harness->load(QStringLiteral("app/views/GlobalSettingsView.qml")));
        keepsThroughLanguages({dateFormat, firstDay, harness->app().settingsService()});
    }

    // An extra program's date table: the rows' type and day boxes and the new-row box; the
    // ranges' own history stays as it was.
    void dateTable() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Weekly 2")));
        QVERIFY(harness->load(QStringLiteral("app/views/ProjectContentView.qml"),
                              {{QStringLiteral("viewController"), QVariant::fromValue(content())}}));
        QVERIFY(chooseProgram(1));
        ExtraProgramViewController* program = content()->extraProgramViewController(1);
        const QDateTime midnight(QDate(2026, 4, 3), QTime(0, 0), Qt::UTC);
        program->createFromTable(2, midnight, midnight, midnight, midnight, -2, 1);
        program->createFromTable(5, midnight, midnight, midnight, midnight, -3, 4);
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("dateRow_1")); }));
        keepsThroughLanguages({project(), program->dateRanges()});
    }

    // The rows' type and end boxes and the new-row box, which offers its entries under "Neu".
    void switchTable() {
        QVERIFY(open(QStringLiteral("Tarvino Rix3 Weekly 2")));
        const QDateTime eight(QDate(2026, 3, 30), QTime(8, 0), Qt::UTC);
        content()->switchTimesViewController()->createFromTable(1, 1, 128, -1, eight, {}, {}, {});
        content()->switchTimesViewController()->createFromTable(2, 0, 128, -1, eight, eight, eight, {});
        QVERIFY(harness->load(QStringLiteral("app/views/ProjectContentView.qml"),
                              {{QStringLiteral("viewController"), QVariant::fromValue(content())}}));
        QVERIFY(ViewHarness::waitFor([this] { return item(QStringLiteral("switchRow_1")); }));
        QCOMPARE(item(QStringLiteral("newSwitchTime"))->property("displayText").toString(), QStringLiteral("Neu"));
        keepsThroughLanguages({project()});
    }
};

QTEST_MAIN(TestViewLanguageSwitch)
#include "tst_view_languageswitch.moc"

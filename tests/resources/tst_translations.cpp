#include <algorithm>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tsfile.h"

namespace {

// The languages whose every text is translated; the others still lack some.
const QStringList CompleteLanguages{"cs", "da", "de", "el", "en", "es", "fi", "fr", "he",
                                    "it", "nb", "nl", "pl", "pt", "ru", "sk", "sv", "tr"};

// The languages written in a script of their own.
const QHash<QString, QChar::Script> OwnScripts{{QStringLiteral("el"), QChar::Script_Greek},
                                               {QStringLiteral("ru"), QChar::Script_Cyrillic},
                                               {QStringLiteral("he"), QChar::Script_Hebrew}};

// The letters besides A to Z that a language's keyboard types with one key, for accelerators.
const QHash<QString, QString> NationalKeys{{QStringLiteral("da"), QStringLiteral("ÆØÅ")},
                                           {QStringLiteral("nb"), QStringLiteral("ÆØÅ")},
                                           {QStringLiteral("sv"), QStringLiteral("ÅÄÖ")}};

// context, source text, languages ("*" for all) and reason, tab-separated; "#" starts a comment.
struct NeutralList {
    QHash<QString, QStringList> languagesByText;
    QStringList faults;

    static QString key(const QString& context, const QString& source) { return context + u'\x1f' + source; }

    bool lists(const Message& message, const QString& language) const {
        const QStringList languages = languagesByText.value(key(message.context, message.source));
        return languages.contains(QStringLiteral("*")) || languages.contains(language);
    }
};

NeutralList readNeutralList() {
    NeutralList list;
    const std::optional<QList<ListLine>> lines = readTabList(QStringLiteral("neutral.txt"));
    if (!lines) {
        list.faults.append(QStringLiteral("neutral.txt cannot be read"));
        return list;
    }
    for (const ListLine& line : *lines) {
        const QStringList& fields = line.fields;
        if (fields.size() != 4 || fields[3].trimmed().isEmpty()) {
            list.faults.append(
                QStringLiteral("line %1 needs context, text, languages and reason").arg(line.number));
            continue;
        }
        const QString source = QString(fields[1]).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        list.languagesByText[NeutralList::key(fields[0], source)] += fields[2].split(u',');
    }
    return list;
}

// How often each placeholder (%1 to %99, %L1, %n) stands in a text.
QHash<QString, int> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(L?[0-9]+|n)"));
    QHash<QString, int> counts;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        ++counts[match.captured()];
    return counts;
}

// An accelerator is a "&" before the letter it marks; "&&" is a plain ampersand.
const QRegularExpression& acceleratorPattern() {
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&([^&\\s])"));
    return pattern;
}

int accelerators(const QString& text) {
    return static_cast<int>(text.count(acceleratorPattern()));
}

// The letter a text's (first) accelerator marks, in upper case as the menus compare it.
QChar acceleratedLetter(const QString& text) {
    const QRegularExpressionMatch match = acceleratorPattern().match(text);
    return match.hasMatch() ? match.captured(1).at(0).toUpper() : QChar();
}

// The menus of the desktop menu bar as their declaration holds them: the bar itself and each
// Menu, with the message keys of their entries' titles (a nested Menu is an entry of its parent).
struct DeclaredMenu {
    QList<Message> entries; // context, source and comment of each title
};

struct MenuDeclaration {
    QList<DeclaredMenu> menus; // the bar first
    QStringList faults;
};

// Reads the Menu and MenuItem blocks and their "title: bindTr(...)" lines; every other block
// only keeps the braces balanced.
MenuDeclaration readMenuDeclaration(const QString& path) {
    MenuDeclaration declaration;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        declaration.faults.append(path + QStringLiteral(" cannot be read"));
        return declaration;
    }
    static const QRegularExpression token(QStringLiteral(
        R"re((\w*)\s*\{|\}|\btitle:\s*bindTr\("([^"]*)",\s*"([^"]*)"(?:,\s*"([^"]*)")?)re"));
    declaration.menus.append(DeclaredMenu{});
    struct Block {
        QString type;
        int menu = -1; // the Menu this block is, or holds its entry
        bool titled = false;
    };
    QList<Block> open{{QString(), 0, true}};
    for (const QRegularExpressionMatch& match : token.globalMatch(QString::fromUtf8(file.readAll()))) {
        const QString text = match.captured();
        if (text == u"}") {
            const Block closed = open.takeLast();
            if (!closed.titled)
                declaration.faults.append(QStringLiteral("a %1 without a translated title").arg(closed.type));
            if (open.isEmpty())
                break;
        } else if (text.endsWith(u'{')) {
            const QString type = match.captured(1);
            const bool entry = type == u"Menu" || type == u"MenuItem";
            int menu = open.constLast().menu;
            if (type == u"Menu") {
                declaration.menus.append(DeclaredMenu{});
                menu = static_cast<int>(declaration.menus.size()) - 1;
            }
            open.append({type, menu, !entry});
        } else if (!open.constLast().titled) {
            Block& titled = open.last();
            titled.titled = true;
            // A Menu's title is an entry of the menu (or bar) around it.
            const int holder = titled.type == u"Menu" ? open.at(open.size() - 2).menu : titled.menu;
            Message entry;
            entry.context = match.captured(2);
            entry.source = match.captured(3);
            entry.comment = match.captured(4);
            declaration.menus[holder].entries.append(entry);
        }
    }
    if (open.size() != 1 || declaration.menus.size() < 2)
        declaration.faults.append(path + QStringLiteral(" declares no menus the test can read"));
    return declaration;
}

int expectedPluralForms(const QString& language) {
    static const QStringList three{"cs", "pl", "ru", "sk"};
    if (three.contains(language))
        return 3;
    return language == u"tr" ? 1 : 2;
}

bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool hasScript(const QString& text, QChar::Script script) {
    return std::any_of(text.begin(), text.end(), [script](QChar c) { return c.script() == script; });
}

// Whether the user types the accelerator's letter with one key: A to Z or a national key; in the
// languages of their own script a plain letter of it, or a Latin one in a text of Latin letters
// alone (a name).
bool typedWithOneKey(QChar letter, const QString& form, const QString& language) {
    const bool latin = letter >= u'A' && letter <= u'Z';
    if (!OwnScripts.contains(language))
        return latin || NationalKeys.value(language).contains(letter);
    const QChar::Script script = OwnScripts.value(language);
    if (latin)
        return !hasScript(form, script);
    return letter.script() == script && letter.decomposition().isEmpty();
}

QString describe(const Message& message) {
    return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source);
}

void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TsFile m_gathered;
    QHash<QString, TsFile> m_files;
    NeutralList m_neutral;
    MenuDeclaration m_menus;

    TsFile file(const QString& language) const { return m_files.value(language); }

    // The forms of a finished text that keep the German source (outside German) or the
    // English text (outside English).
    QStringList keptTexts(const Message& message, const QString& language) const {
        QStringList faults;
        if (!message.finished())
            return faults;
        const QStringList englishForms = m_files.value(QStringLiteral("en")).byKey.value(message.key()).forms;
        for (const QString& form : message.forms) {
            if (language != u"de" && form == message.source)
                faults.append(QStringLiteral("German source kept ") + describe(message));
            else if (language != u"en" && englishForms.contains(form))
                faults.append(QStringLiteral("English kept \"%1\" ").arg(form) + describe(message));
        }
        return faults;
    }

    // Whether the form, its placeholders filled in, reads as the text; a form of placeholders
    // and signs alone reads as nothing in particular.
    static bool readsAs(const QString& form, const QString& text) {
        static const QRegularExpression placeholder(QStringLiteral("%(L?[0-9]+|n)"));
        if (!hasLetters(QString(form).remove(placeholder)))
            return false;
        QString pattern = QRegularExpression::escape(form);
        pattern.replace(QRegularExpression(QStringLiteral("\\\\?%(L?[0-9]+|n)")), QStringLiteral(".+"));
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
    }

    // The forms of a finished text with letters but none of the language's own script.
    static QStringList foreignScript(const Message& message, const QString& language) {
        QStringList faults;
        if (!message.finished() || !OwnScripts.contains(language))
            return faults;
        for (const QString& form : message.forms) {
            if (hasLetters(form) && !hasScript(form, OwnScripts.value(language)))
                faults.append(QStringLiteral("\"%1\" is not in its script ").arg(form) + describe(message));
        }
        return faults;
    }

    // Each listed fault fails the test; all of them are shown at once.
    static void verifyNone(const QStringList& faults) {
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString gathered = m_dir.filePath(QStringLiteral("gathered.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(TARVINO_SOURCE_DIR "/scripts/update-translations"), {gathered});
        QVERIFY(lupdate.waitForFinished(-1));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        m_gathered = readTs(gathered);
        QVERIFY(m_gathered.messages.size() > 100);
        for (const QString& language : Languages)
            m_files.insert(language, readTs(translationPath(language)));
        m_neutral = readNeutralList();
        m_menus = readMenuDeclaration(QStringLiteral(TARVINO_SOURCE_DIR "/qml/app/menus/DesktopMenu.qml"));
    }

    void namesItsLanguages_data() { addLanguageRows(); }
    void namesItsLanguages() {
        QFETCH(QString, language);
        QCOMPARE(file(language).language, language);
        QCOMPARE(file(language).sourceLanguage, QStringLiteral("de"));
    }

    void holdsExactlyTheSourceTexts_data() { addLanguageRows(); }
    void holdsExactlyTheSourceTexts() {
        QFETCH(QString, language);
        const TsFile ts = file(language);
        QStringList faults;
        for (const Message& message : m_gathered.messages) {
            if (!ts.byKey.contains(message.key()))
                faults.append(QStringLiteral("missing ") + describe(message));
            else if (ts.byKey.value(message.key()).numerus != message.numerus)
                faults.append(QStringLiteral("plural use differs ") + describe(message));
        }
        for (const Message& message : ts.messages) {
            if (!m_gathered.byKey.contains(message.key()))
                faults.append(QStringLiteral("no longer in the sources ") + describe(message));
            if (message.type == u"vanished" || message.type == u"obsolete")
                faults.append(message.type + u' ' + describe(message));
        }
        verifyNone(faults);
    }

    void fillsEveryPluralForm_data() { addLanguageRows(); }
    void fillsEveryPluralForm() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (!message.numerus)
                continue;
            if (message.forms.size() != expectedPluralForms(language))
                faults.append(QStringLiteral("%1 plural forms ").arg(message.forms.size()) +
                              describe(message));
            else if (message.finished() && message.forms.contains(QString()))
                faults.append(QStringLiteral("empty plural form ") + describe(message));
        }
        verifyNone(faults);
    }

    void keepsPlaceholdersAndAccelerators_data() { addLanguageRows(); }
    void keepsPlaceholdersAndAccelerators() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (!message.finished())
                continue;
            const bool accelerated = accelerators(message.source) == 1;
            for (const QString& form : message.forms) {
                if (placeholders(form) != placeholders(message.source))
                    faults.append(QStringLiteral("placeholders differ in \"%1\" ").arg(form) +
                                  describe(message));
                if (accelerated && accelerators(form) != 1)
                    faults.append(QStringLiteral("not one accelerator in \"%1\" ").arg(form) +
                                  describe(message));
            }
        }
        verifyNone(faults);
    }

    // Every title of the menu bar and every entry of a menu carries one accelerator, and no two
    // titles of the bar, nor two entries of a menu, share its letter: Alt and the letter open a
    // menu, the letter alone chooses the entry.
    void menusHaveAnAcceleratorOfTheirOwn_data() { addLanguageRows(); }
    void menusHaveAnAcceleratorOfTheirOwn() {
        QFETCH(QString, language);
        verifyNone(m_menus.faults);
        const TsFile ts = file(language);
        QStringList faults;
        for (const DeclaredMenu& menu : std::as_const(m_menus.menus)) {
            QHash<QChar, QString> formByLetter;
            for (const Message& entry : menu.entries) {
                if (!ts.byKey.contains(entry.key())) {
                    faults.append(QStringLiteral("not a source text ") + describe(entry));
                    continue;
                }
                const QString form = ts.byKey.value(entry.key()).forms.value(0);
                const QChar letter = acceleratedLetter(form);
                if (accelerators(form) != 1)
                    faults.append(QStringLiteral("not one accelerator in \"%1\" ").arg(form) + describe(entry));
                else if (!typedWithOneKey(letter, form, language))
                    faults.append(QStringLiteral("%1 is no key of its own in \"%2\" ").arg(letter).arg(form) +
                                  describe(entry));
                else if (formByLetter.contains(letter))
                    faults.append(QStringLiteral("\"%1\" and \"%2\" share the accelerator %3")
                                      .arg(formByLetter.value(letter), form, letter));
                formByLetter.insert(letter, form);
            }
        }
        verifyNone(faults);
    }

    void translatesEveryText_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : CompleteLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void translatesEveryText() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (!message.finished() || message.forms.contains(QString()))
                faults.append(QStringLiteral("unfinished ") + describe(message));
        }
        verifyNone(faults);

        const QString path = translationPath(language);
        QProcess lrelease;
        lrelease.start(QStringLiteral(TARVINO_LRELEASE),
                       {path, QStringLiteral("-qm"), m_dir.filePath(language + ".qm")});
        QVERIFY(lrelease.waitForFinished(-1));
        QCOMPARE(lrelease.exitCode(), 0);
        const QString report = QString::fromUtf8(lrelease.readAllStandardOutput());
        QVERIFY2(report.contains(QStringLiteral(" 0 unfinished")), qPrintable(report));
    }

    void neutralListIsSoundAndShort() {
        verifyNone(m_neutral.faults);
        QStringList faults;
        for (auto it = m_neutral.languagesByText.cbegin(); it != m_neutral.languagesByText.cend(); ++it) {
            const QStringList parts = it.key().split(u'\x1f');
            const bool known =
                std::any_of(m_gathered.messages.cbegin(), m_gathered.messages.cend(),
                            [&](const Message& m) { return m.context == parts[0] && m.source == parts[1]; });
            if (!known)
                faults.append(QStringLiteral("not a source text: [%1] \"%2\"").arg(parts[0], parts[1]));
            for (const QString& language : it.value()) {
                if (language != u"*" && !Languages.contains(language))
                    faults.append(QStringLiteral("unknown language %1 for \"%2\"").arg(language, parts[1]));
            }
        }
        verifyNone(faults);
        for (const QString& language : Languages) {
            const auto listed = std::count_if(m_gathered.messages.cbegin(), m_gathered.messages.cend(),
                                              [&](const Message& m) { return m_neutral.lists(m, language); });
            QVERIFY2(
                listed * 10 <= m_gathered.messages.size(),
                qPrintable(QStringLiteral("%1 texts listed as neutral for %2").arg(listed).arg(language)));
        }
    }

    // German shows its own source texts, so only the English text kept counts there: a source
    // text written in English stays English in German unless it is translated.
    void differsFromGermanAndEnglish_data() { addLanguageRows(); }
    void differsFromGermanAndEnglish() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (!m_neutral.lists(message, language))
                faults += keptTexts(message, language);
        }
        verifyNone(faults);
    }

    void usesItsOwnScript_data() {
        QTest::addColumn<QString>("language");
        for (auto it = OwnScripts.cbegin(); it != OwnScripts.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void usesItsOwnScript() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (!m_neutral.lists(message, language))
                faults += foreignScript(message, language);
        }
        verifyNone(faults);
    }

    // An entry, for each of its languages ("*" standing for all), lets through a text that
    // one of the two checks above would refuse, or a text the views show that reads as the
    // entry's source (the views test compares what they show with the German sources).
    void neutralListHoldsNoUnusedEntry() {
        QStringList faults;
        for (auto it = m_neutral.languagesByText.cbegin(); it != m_neutral.languagesByText.cend(); ++it) {
            const QStringList languages = it.value().contains(QStringLiteral("*")) ? Languages : it.value();
            const QString source = it.key().section(u'\x1f', 1);
            for (const QString& language : languages) {
                const QList<Message> messages = file(language).messages;
                const bool used = std::any_of(messages.cbegin(), messages.cend(), [&](const Message& m) {
                    if (NeutralList::key(m.context, m.source) == it.key())
                        return !(keptTexts(m, language) + foreignScript(m, language)).isEmpty();
                    return m.finished() && std::any_of(m.forms.cbegin(), m.forms.cend(), [&](const QString& form) {
                               return readsAs(form, source);
                           });
                });
                if (!used)
                    faults.append(QStringLiteral("%1 translates [%2] \"%3\"; its entry is unused")
                                      .arg(language, it.key().section(u'\x1f', 0, 0),
                                           it.key().section(u'\x1f', 1)));
            }
        }
        verifyNone(faults);
    }

    void namesExistingPictures_data() { addLanguageRows(); }
    void namesExistingPictures() {
        QFETCH(QString, language);
        QStringList faults;
        for (const Message& message : file(language).messages) {
            if (message.context != u"Image" || !message.finished())
                continue;
            const QString picture =
                QStringLiteral(TARVINO_SOURCE_DIR "/resources/images/%1.svg").arg(message.forms.value(0));
            if (!QFile::exists(picture))
                faults.append(QStringLiteral("no picture %1 ").arg(picture) + describe(message));
        }
        verifyNone(faults);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

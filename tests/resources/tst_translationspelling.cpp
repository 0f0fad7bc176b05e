#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "tsfile.h"

// Every word of every finished translation goes through its language's spelling dictionary
// (Debian's hunspell dictionaries, voikko through enchant for Finnish). A word the dictionary
// refuses must be listed in spelling-allow.txt with its reason; a listed word the dictionary
// accepts, or that no text uses any more, is refused too.

namespace {

// Hunspell's dictionary for each language, by the variant the translation is written in.
const QHash<QString, QString> HunspellDictionaries{
    {"cs", "cs_CZ"}, {"da", "da_DK"}, {"de", "de_DE"}, {"el", "el_GR"}, {"en", "en_GB"},
    {"es", "es_ES"}, {"fr", "fr_FR"}, {"he", "he_IL"}, {"it", "it_IT"}, {"nb", "nb_NO"},
    {"nl", "nl_NL"}, {"pl", "pl_PL"}, {"pt", "pt_PT"}, {"ru", "ru_RU"}, {"sk", "sk_SK"},
    {"sv", "sv_SE"}, {"tr", "tr_TR"}};

// The program and its arguments that read words on standard input and print the refused ones.
QStringList spellCommand(const QString& language) {
    if (language == u"fi")
        return {QStringLiteral("enchant-2"), QStringLiteral("-d"), QStringLiteral("fi"), QStringLiteral("-l")};
    return {QStringLiteral("hunspell"), QStringLiteral("-i"), QStringLiteral("utf-8"), QStringLiteral("-d"),
            HunspellDictionaries.value(language), QStringLiteral("-l")};
}

// The words of a text, without markup, placeholders, accelerators, addresses and the tokens
// holding digits (model names, units with their number, format samples like 31.12.00).
QStringList wordsOf(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|%L?[0-9]+|%n"));
    static const QRegularExpression accelerator(QStringLiteral("(?<!&)&(?=[^&\\s])"));
    static const QRegularExpression address(QStringLiteral("://|@|^www\\."));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}]+(?:['’-][\\p{L}\\p{M}]+)*"));
    text.replace(markup, QStringLiteral(" ")).remove(accelerator);
    QStringList words;
    for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (token.contains(address) || token.contains(digit))
            continue;
        for (const QRegularExpressionMatch& match : word.globalMatch(token))
            words.append(match.captured());
    }
    return words;
}

// language, word and reason, tab-separated; "#" starts a comment.
struct AllowList {
    QHash<QString, QSet<QString>> wordsByLanguage;
    QStringList faults;
};

AllowList readAllowList() {
    AllowList list;
    const std::optional<QList<ListLine>> lines = readTabList(QStringLiteral("spelling-allow.txt"));
    if (!lines) {
        list.faults.append(QStringLiteral("spelling-allow.txt cannot be read"));
        return list;
    }
    for (const ListLine& line : *lines) {
        const QStringList& fields = line.fields;
        if (fields.size() != 3 || fields[2].trimmed().isEmpty() || !Languages.contains(fields[0]))
            list.faults.append(QStringLiteral("line %1 needs a language, a word and a reason").arg(line.number));
        else if (list.wordsByLanguage[fields[0]].contains(fields[1]))
            list.faults.append(QStringLiteral("line %1 lists %2 again").arg(line.number).arg(fields[1]));
        else
            list.wordsByLanguage[fields[0]].insert(fields[1]);
    }
    return list;
}

} // namespace

class TestTranslationSpelling : public QObject {
    Q_OBJECT

    AllowList m_allowed;

    // The words the dictionary refuses, asked in one run of the spelling program.
    static QSet<QString> refusedWords(const QString& language, const QStringList& words, QString* error) {
        QStringList command = spellCommand(language);
        QProcess spell;
        spell.start(command.takeFirst(), command);
        if (!spell.waitForStarted()) {
            *error = spell.errorString() + QStringLiteral(" (scripts/install-deps installs the dictionaries)");
            return {};
        }
        spell.write((words.join(u'\n') + u'\n').toUtf8());
        spell.closeWriteChannel();
        spell.waitForFinished(-1);
        const QString errors = QString::fromUtf8(spell.readAllStandardError()).trimmed();
        if (spell.exitCode() != 0 || !errors.isEmpty())
            *error = QStringLiteral("%1 failed: %2").arg(spellCommand(language).join(u' '), errors);
        const QStringList refused =
            QString::fromUtf8(spell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return {refused.cbegin(), refused.cend()};
    }

private slots:
    void initTestCase() { m_allowed = readAllowList(); }

    void allowListIsSound() {
        for (const QString& fault : std::as_const(m_allowed.faults))
            qWarning().noquote() << fault;
        QVERIFY(m_allowed.faults.isEmpty());
    }

    void knowsEveryWord_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void knowsEveryWord() {
        QFETCH(QString, language);
        // The word and the first text it stands in, to show where an unknown word comes from.
        QHash<QString, QString> textByWord;
        for (const Message& message : readTs(translationPath(language)).messages) {
            // The context "Image" names picture files.
            if (!message.finished() || message.context == u"Image")
                continue;
            for (const QString& form : message.forms) {
                for (const QString& word : wordsOf(form))
                    textByWord.insert(word, textByWord.value(word, form));
            }
        }
        QVERIFY(!textByWord.isEmpty());

        QString error;
        const QSet<QString> refused = refusedWords(language, textByWord.keys(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QSet<QString> allowed = m_allowed.wordsByLanguage.value(language);
        QStringList faults;
        for (const QString& word : refused) {
            if (!allowed.contains(word))
                faults.append(QStringLiteral("unknown word \"%1\" in \"%2\"").arg(word, textByWord.value(word)));
        }
        for (const QString& word : allowed) {
            if (!refused.contains(word))
                faults.append(QStringLiteral("\"%1\" is allowed but no text has it or the dictionary knows it").arg(word));
        }
        faults.sort();
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << language << fault;
        qInfo().noquote() << QStringLiteral("%1: %2 words checked, %3 refused by the dictionary and allowed")
                                 .arg(language)
                                 .arg(textByWord.size())
                                 .arg((refused & allowed).size());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

QTEST_GUILESS_MAIN(TestTranslationSpelling)
#include "tst_translationspelling.moc"

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One translation file as Qt Linguist writes it, read for the checks of the translations.

// The eighteen interface languages, by the code in their file names.
inline const QStringList Languages{"cs", "da", "de", "el", "en", "es", "fi", "fr", "he",
                                   "it", "nb", "nl", "pl", "pt", "ru", "sk", "sv", "tr"};

QString translationsDir();
QString translationPath(const QString& language);

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;

    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
    bool finished() const { return type.isEmpty(); }
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
    QHash<QString, Message> byKey;
};

TsFile readTs(const QString& path);

// A line of a tab-separated list of the translations folder (neutral.txt, spelling-allow.txt).
struct ListLine {
    int number = 0;
    QStringList fields;
};

// The lines of such a list, without empty lines and "#" comments; nothing when it cannot be read.
std::optional<QList<ListLine>> readTabList(const QString& fileName);

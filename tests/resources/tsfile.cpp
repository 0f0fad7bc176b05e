#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

QString translationsDir() {
    return QStringLiteral(TARVINO_SOURCE_DIR "/resources/translations");
}

QString translationPath(const QString& language) {
    return translationsDir() + QStringLiteral("/tarvino_%1.ts").arg(language);
}

namespace {

void readMessage(QXmlStreamReader& xml, const QString& context, TsFile& file) {
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
            } else {
                message.forms.append(xml.readElementText());
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    file.byKey.insert(message.key(), message);
    file.messages.append(message);
}

} // namespace

TsFile readTs(const QString& path) {
    TsFile file;
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement())
        return file;
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    file.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
    while (xml.readNextStartElement()) {
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                readMessage(xml, context, file);
            else
                xml.skipCurrentElement();
        }
    }
    return file;
}

std::optional<QList<ListLine>> readTabList(const QString& fileName) {
    QFile file(translationsDir() + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QList<ListLine> lines;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        ++number;
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.append({number, line.split(u'\t')});
    }
    return lines;
}

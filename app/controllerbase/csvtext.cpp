#include "csvtext.h"

#include <QTextStream>

namespace {

// What spreadsheets take for the start of a formula, or hide in front of one.
bool startsFormula(QChar ch) {
    return ch == u'=' || ch == u'+' || ch == u'-' || ch == u'@' || ch == u'\t' || ch == u'\r';
}

bool isBlank(QChar ch) {
    return ch.isSpace() && ch != u'\t' && ch != u'\r';
}

} // namespace

QString CsvText::field(const QString& text) {
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                             text.contains(u'\r') ||
                             (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!needsQuotes)
        return text;
    return QStringLiteral("\"%1\"").arg(QString(text).replace(u'"', QLatin1String("\"\"")));
}

QString CsvText::userField(const QString& text) {
    for (const QChar ch : text) {
        if (isBlank(ch))
            continue;
        return field(startsFormula(ch) ? QChar(u'\'') + text : text);
    }
    return field(text);
}

QString CsvText::record(const QStringList& fields) {
    return fields.join(u',');
}

void CsvText::prepare(QTextStream& stream) {
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(true);
}

#include "reportcell.h"

#include "csvtext.h"

QString ReportCell::joinedLines(const QString& separator) const {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    return lines.replace(u'\n', separator);
}

QString ReportCell::html() const {
    const QString html = ReportCell(text.toHtmlEscaped()).joinedLines(QStringLiteral("<br />"));
    return bold ? QStringLiteral("<b>%1</b>").arg(html) : html;
}

QString ReportCell::csvField() const {
    return userText ? CsvText::userField(text) : CsvText::field(text);
}

#include "reportcell.h"

#include "csvtext.h"

QString ReportCell::html() const {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(u'\r', u'\n');
    html.replace(u'\n', QLatin1String("<br />"));
    return bold ? QStringLiteral("<b>%1</b>").arg(html) : html;
}

QString ReportCell::csvField() const {
    return userText ? CsvText::userField(text) : CsvText::field(text);
}

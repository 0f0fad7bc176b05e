#include "reportsection.h"

QString ReportSection::Piece::html() const {
    QString html = text.html();
    switch (style) {
    case Style::Heading1:
        html = QStringLiteral("<h1>%1</h1>").arg(html);
        break;
    case Style::Heading3:
        html = QStringLiteral("<h3>%1</h3>").arg(html);
        break;
    case Style::Caption:
        html = QStringLiteral("<div style=\"font-size:12pt;\">%1</div>").arg(html);
        break;
    case Style::Plain:
        break;
    }
    for (int i = 0; i < breaks; ++i)
        html += QLatin1String("<br />");
    return html;
}

ReportSection::ReportSection(const QString& name, QTextFormat::PageBreakFlags pageBreakPolicy)
    : m_name(name)
    , m_pageBreakPolicy(pageBreakPolicy) {
}

void ReportSection::addText(const ReportCell& text, int breaks, Style style) {
    m_pieces.append(Piece{text, style, breaks, false, std::nullopt});
}

void ReportSection::addOwnLine(const ReportCell& text, int breaks, Style style) {
    m_pieces.append(Piece{text, style, breaks, true, std::nullopt});
}

void ReportSection::addBreaks(int count) {
    addText(ReportCell(), count);
}

void ReportSection::addTable(const ReportTable& table) {
    m_pieces.append(Piece{ReportCell(), Style::Plain, 0, false, table});
}

QStringList ReportSection::csvRecords() const {
    QStringList records;
    for (const Piece& piece : m_pieces) {
        if (piece.table)
            records += piece.table->csvRecords();
        else if (!piece.text.text.isEmpty())
            records.append(piece.text.csvField());
        else if (piece.style == Style::Plain && !records.isEmpty() && !records.constLast().isEmpty())
            records.append(QString());
    }
    return records;
}

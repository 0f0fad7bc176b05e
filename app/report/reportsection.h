#pragma once

#include "reportcell.h"
#include "reporttable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextFormat>

#include <optional>

// One named section of a report: its page-break policy and what it holds, in order: texts (the
// title first) and tables. The report's writers fill it; the document and the CSV are both made
// from it.
class ReportSection {
public:
    enum class Style { Plain, Heading1, Heading3, Caption };

    // A text, or a table when table holds one. A text may start a line of its own (inserted HTML
    // otherwise flows into the line before it) and be followed by line breaks.
    struct Piece {
        ReportCell text;
        Style style = Style::Plain;
        int breaks = 0;
        bool ownLine = false;
        std::optional<ReportTable> table;

        // The text as HTML, with its style and line breaks.
        QString html() const;
    };

    ReportSection(const QString& name, QTextFormat::PageBreakFlags pageBreakPolicy);

    const QString& name() const { return m_name; }
    QTextFormat::PageBreakFlags pageBreakPolicy() const { return m_pageBreakPolicy; }
    const QList<Piece>& pieces() const { return m_pieces; }

    // A text followed by that many line breaks.
    void addText(const ReportCell& text, int breaks = 1, Style style = Style::Plain);
    // The same on a line of its own, also where the line before holds text.
    void addOwnLine(const ReportCell& text, int breaks = 0, Style style = Style::Plain);
    void addBreaks(int count);
    void addTable(const ReportTable& table);

    // One record per text and per table row; a blank line where the section breaks lines without
    // text. Empty texts give nothing.
    QStringList csvRecords() const;

private:
    QString m_name;
    QTextFormat::PageBreakFlags m_pageBreakPolicy;
    QList<Piece> m_pieces;
};

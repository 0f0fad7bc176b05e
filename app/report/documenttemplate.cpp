#include "documenttemplate.h"

#include "cssstyle.h"
#include "reportfont.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

const QString ShadedRow = QStringLiteral("background-color:#E8E8E8;");

// "50%" of the width, or pixels.
QTextLength widthOf(const QString& width) {
    if (width.endsWith(u'%'))
        return QTextLength(QTextLength::PercentageLength, width.chopped(1).toDouble());
    return QTextLength(QTextLength::FixedLength, width.toDouble());
}

// One cell's look: the style of its column (or head cell) and of its row.
struct CellLook {
    QTextTableCellFormat format;
    QTextBlockFormat block;
    QTextCharFormat text;
};

CellLook lookOf(const QString& css) {
    const CssStyle style(css);
    CellLook look;
    style.applyToCell(look.format);
    style.applyToText(look.text);
    if (const Qt::Alignment alignment = style.alignment())
        look.block.setAlignment(alignment);
    return look;
}

void fillCell(QTextTable& table, int row, int column, int span, const ReportCell& text,
              const CellLook& look) {
    if (span > 1)
        table.mergeCells(row, column, 1, span);
    QTextTableCell cell = table.cellAt(row, column);
    cell.setFormat(look.format);
    QTextCursor cursor = cell.firstCursorPosition();
    if (look.block.alignment())
        cursor.setBlockFormat(look.block);
    if (text.text.isEmpty())
        return;
    QTextCharFormat format = look.text;
    if (text.bold)
        format.setFontWeight(QFont::Bold);
    // Line breaks stay inside the cell's paragraph.
    cursor.insertText(text.joinedLines(QChar(QChar::LineSeparator)), format);
}

QTextTableFormat tableFormat(const ReportTable& table) {
    QTextTableFormat format;
    format.setWidth(widthOf(table.width()));
    format.setBorder(0);
    format.setHeaderRowCount(int(table.headRows().size()));
    CssStyle(table.styles().value(QStringLiteral("table"))).applyToTable(format);
    // A grid of lines round the cells, or the spacing HTML gives a table without them.
    const bool lined = format.border() > 0;
    format.setCellSpacing(lined ? 0 : 2);
    format.setCellPadding(lined ? 1 : 0);
    return format;
}

void fillHeadRows(QTextTable& grid, const ReportTable& table) {
    for (int row = 0; row < table.headRows().size(); ++row) {
        int column = 0;
        for (const ReportTable::HeadCell& cell : table.headRows().at(row)) {
            fillCell(grid, row, column, cell.span, ReportCell(cell.text),
                     lookOf(table.headStyle() + cell.style));
            column += cell.span;
        }
    }
}

// The rows below the head rows, with alternate the second, fourth, ... shaded.
void fillRows(QTextTable& grid, const ReportTable& table) {
    const QList<int> spans = table.spans();
    const ReportTable::Styles& styles = table.styles();
    const QString cellStyle = styles.value(QStringLiteral("td"));
    const QString rowStyle = styles.value(QStringLiteral("tr"));
    // The look of every column, plain and shaded, worked out once per table.
    QList<CellLook> plain;
    QList<CellLook> shaded;
    for (qsizetype column = 0; column < spans.size(); ++column) {
        const QString css = cellStyle + styles.value(QStringLiteral("col_%1").arg(column));
        plain.append(lookOf(rowStyle + css));
        shaded.append(lookOf(ShadedRow + rowStyle + css));
    }
    const int headRows = int(table.headRows().size());
    for (qsizetype index = 0; index < table.rows().size(); ++index) {
        const ReportTable::Row& cells = table.rows().at(index);
        const QList<CellLook>& looks = table.alternate() && index % 2 == 1 ? shaded : plain;
        int column = 0;
        for (qsizetype cell = 0; cell < cells.size(); ++cell) {
            fillCell(grid, headRows + int(index), column, spans.at(cell), cells.at(cell), looks.at(cell));
            column += spans.at(cell);
        }
    }
}

// Inserted HTML flows into the block at the cursor: text that must stand on its own line gets a
// plain block of its own first.
void startLine(QTextCursor& cursor) {
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

} // namespace

DocumentTemplate::DocumentTemplate() = default;

DocumentTemplate::~DocumentTemplate() = default;

QTextDocument* DocumentTemplate::document() {
    if (!m_document && !m_taken)
        m_document.reset(render(m_sections, m_title, ReportFont::font()));
    return m_document.get();
}

QTextDocument* DocumentTemplate::takeDocument() {
    QTextDocument* taken = document();
    m_document.release();
    m_taken = true;
    return taken;
}

ReportSection& DocumentTemplate::insertSection(const QString& name,
                                               QTextFormat::PageBreakFlags pageBreakPolicy) {
    if (ReportSection* existing = section(name)) {
        *existing = ReportSection(name, pageBreakPolicy);
        return *existing;
    }
    m_sections.append(ReportSection(name, pageBreakPolicy));
    return m_sections.last();
}

ReportSection* DocumentTemplate::section(const QString& name) {
    for (ReportSection& section : m_sections) {
        if (section.name() == name)
            return &section;
    }
    return nullptr;
}

QTextDocument* DocumentTemplate::render(const QList<ReportSection>& sections, const QString& title,
                                        const QFont& font) {
    auto* document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    // Never inside a word: a table too wide for the page would otherwise be laid out a second
    // time, breaking times and dates anywhere.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, title);
    QTextCursor mainCursor(document);
    for (const ReportSection& section : sections)
        renderSection(mainCursor, section);
    return document;
}

void DocumentTemplate::renderSection(QTextCursor& mainCursor, const ReportSection& section) {
    mainCursor.movePosition(QTextCursor::End);
    QTextFrame* frame = mainCursor.insertFrame(QTextFrameFormat());
    QTextFrameFormat format = frame->frameFormat();
    format.setPageBreakPolicy(section.pageBreakPolicy());
    frame->setFrameFormat(format);
    for (const ReportSection::Piece& piece : section.pieces()) {
        // Every piece goes to the end of its section, never into the table before it.
        QTextCursor cursor = frame->lastCursorPosition();
        if (piece.ownLine)
            startLine(cursor);
        if (piece.table) {
            insertTable(cursor, *piece.table);
        } else {
            cursor.insertHtml(piece.html());
        }
    }
    mainCursor.movePosition(QTextCursor::End);
}

void DocumentTemplate::insertTable(QTextCursor& cursor, const ReportTable& table) {
    const int rows = int(table.headRows().size() + table.rows().size());
    if (rows == 0)
        return;
    cursor.beginEditBlock();
    QTextTable* grid = cursor.insertTable(rows, std::max(1, table.columnCount()), tableFormat(table));
    fillHeadRows(*grid, table);
    fillRows(*grid, table);
    cursor.endEditBlock();
}

QString DocumentTemplate::toCsv() const {
    QStringList records;
    for (const ReportSection& section : m_sections) {
        if (!records.isEmpty() && !records.constLast().isEmpty())
            records.append(QString());
        records += section.csvRecords();
    }
    return records.join(u'\n') + u'\n';
}

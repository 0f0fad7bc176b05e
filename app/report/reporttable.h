#pragma once

#include "reportcell.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One table of a report: rows of cells (rows may differ in length; a row of one cell is a caption),
// optional head rows, the width and the styles. The document gets it as a text table
// (DocumentTemplate::insertTable); the CSV as one record per row with one field per column, a
// spanning cell leaving the columns it covers empty.
class ReportTable {
public:
    // CSS declarations by key: "table", "tr", "td", "col_<n>" (the cells of column n) and
    // "col_span_<n>" (their column span, 1 when missing).
    using Styles = QHash<QString, QString>;
    using Row = QList<ReportCell>;
    // A cell of a head row: its text, the columns it spans and its style.
    struct HeadCell {
        HeadCell(const QString& text, int span = 1, const QString& style = QString())
            : text(text)
            , span(span)
            , style(style) {}

        QString text;
        int span;
        QString style;
    };

    ReportTable(const QList<Row>& rows, const QString& width, const Styles& styles = {},
                bool alternate = false);

    // Head rows in that style (bold, centred and grey unless told otherwise), repeated on every
    // page the table runs onto.
    void setHeadRows(const QList<QList<HeadCell>>& rows, const QString& style = DefaultHeadStyle);

    const QList<Row>& rows() const { return m_rows; }
    const QString& width() const { return m_width; }
    const Styles& styles() const { return m_styles; }
    bool alternate() const { return m_alternate; }
    const QList<QList<HeadCell>>& headRows() const { return m_headRows; }
    const QString& headStyle() const { return m_headStyle; }
    // The column span of every cell position of the rows.
    QList<int> spans() const;
    // The columns of the widest row, head rows included, spans counted.
    int columnCount() const;

    QStringList csvRecords() const;

    static const QString DefaultHeadStyle;

private:
    QList<Row> m_rows;
    QString m_width;
    Styles m_styles;
    bool m_alternate;
    QList<QList<HeadCell>> m_headRows;
    QString m_headStyle;
};

#include "reporttable.h"

#include "csvtext.h"

#include <algorithm>

namespace {

// Pads a record with empty fields up to the table's columns.
QString padded(QStringList fields, int columns) {
    while (fields.size() < columns)
        fields.append(QString());
    return CsvText::record(fields);
}

// A head row's fields, the columns a cell spans after it left empty.
QStringList headFields(const QList<ReportTable::HeadCell>& row) {
    QStringList fields;
    for (const ReportTable::HeadCell& cell : row) {
        fields.append(CsvText::field(cell.text));
        for (int covered = 1; covered < cell.span; ++covered)
            fields.append(QString());
    }
    return fields;
}

} // namespace

const QString ReportTable::DefaultHeadStyle =
    QStringLiteral("background-color: #E0E0E0; font-weight: bold; text-align: center;");

ReportTable::ReportTable(const QList<Row>& rows, const QString& width, const Styles& styles, bool alternate)
    : m_rows(rows)
    , m_width(width)
    , m_styles(styles)
    , m_alternate(alternate) {
}

void ReportTable::setHeadRows(const QList<QList<HeadCell>>& rows, const QString& style) {
    m_headRows = rows;
    m_headStyle = style;
}

QList<int> ReportTable::spans() const {
    qsizetype cells = 0;
    for (const Row& row : m_rows)
        cells = std::max(cells, row.size());
    QList<int> spans;
    for (qsizetype column = 0; column < cells; ++column)
        spans.append(std::max(
            1, m_styles.value(QStringLiteral("col_span_%1").arg(column), QStringLiteral("1")).toInt()));
    return spans;
}

int ReportTable::columnCount() const {
    const QList<int> spans = this->spans();
    qsizetype columns = 0;
    for (const QList<HeadCell>& row : m_headRows)
        columns = std::max(columns, headFields(row).size());
    for (const Row& row : m_rows) {
        qsizetype width = 0;
        for (qsizetype column = 0; column < row.size(); ++column)
            width += spans.at(column);
        columns = std::max(columns, width);
    }
    return int(columns);
}

QStringList ReportTable::csvRecords() const {
    const QList<int> spans = this->spans();
    const int columns = columnCount();
    QStringList records;
    for (const QList<HeadCell>& row : m_headRows)
        records.append(padded(headFields(row), columns));
    for (const Row& row : m_rows) {
        QStringList fields;
        for (qsizetype column = 0; column < row.size(); ++column) {
            fields.append(row.at(column).csvField());
            for (int covered = 1; covered < spans.at(column); ++covered)
                fields.append(QString());
        }
        records.append(padded(fields, columns));
    }
    return records;
}

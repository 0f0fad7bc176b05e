#pragma once

#include <QHash>
#include <QString>
#include <QTextFormat>

// The few CSS declarations ("name: value;") that the report's tables use, applied to Qt's text
// formats: padding, background-color, text-align, font-size and font-weight of cells; border and
// margins of tables. Later declarations win. Cell borders are not drawn: Qt lays a table with
// collapsed borders out some three times slower, and the largest report would take seconds.
class CssStyle {
public:
    explicit CssStyle(const QString& css = QString());

    void applyToTable(QTextTableFormat& format) const;
    void applyToCell(QTextTableCellFormat& format) const;
    // The font size and weight, for the text written into a cell.
    void applyToText(QTextCharFormat& format) const;
    // The cell's horizontal alignment; none where the style does not say.
    Qt::Alignment alignment() const;

private:
    // A length in pixels or points as a number ("5px" gives 5); -1 without one.
    double number(const QString& name) const;
    void applyPadding(QTextTableCellFormat& format) const;

    QHash<QString, QString> m_values;
};

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTextFormat>

#include <utility>

// The few CSS declarations ("name: value;") that the report's tables use, applied to Qt's text
// formats: padding, background-color, text-align, font-size and font-weight of cells; border and
// margins of tables. Later declarations win. A table's border is a grid round every cell; borders
// of single cells are left out: Qt draws them only with collapsed borders, and lays such a table out
// more than twice as slowly, so that the largest report would take over a second.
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
    // Each length the style declares, through the setter given for its name.
    template <typename Format>
    void applyLengths(Format& format,
                      const QList<std::pair<QString, void (Format::*)(qreal)>>& setters) const;

    QHash<QString, QString> m_values;
};

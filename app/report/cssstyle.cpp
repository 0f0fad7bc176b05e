#include "cssstyle.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QRegularExpression>
#include <QStringList>

CssStyle::CssStyle(const QString& css) {
    for (const QString& declaration : css.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0)
            m_values.insert(declaration.left(colon).trimmed().toLower(),
                            declaration.mid(colon + 1).trimmed());
    }
}

double CssStyle::number(const QString& name) const {
    static const QRegularExpression leadingNumber(QStringLiteral("^(-?[0-9]*\\.?[0-9]+)"));
    const QRegularExpressionMatch match = leadingNumber.match(m_values.value(name));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

template <typename Format>
void CssStyle::applyLengths(Format& format,
                            const QList<std::pair<QString, void (Format::*)(qreal)>>& setters) const {
    for (const auto& [name, set] : setters) {
        if (m_values.contains(name))
            (format.*set)(number(name));
    }
}

void CssStyle::applyToTable(QTextTableFormat& format) const {
    // "border: <width> <style> <colour>": a grid round every cell. Qt draws it round the table and
    // round each cell, so that two lines touch: each takes half the width.
    const QStringList border = m_values.value(QStringLiteral("border")).split(u' ', Qt::SkipEmptyParts);
    if (!border.isEmpty()) {
        format.setBorder(number(QStringLiteral("border")) / 2);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(border.constLast()));
    }
    applyLengths<QTextFrameFormat>(format,
                                   {{QStringLiteral("margin-left"), &QTextFrameFormat::setLeftMargin},
                                    {QStringLiteral("margin-right"), &QTextFrameFormat::setRightMargin},
                                    {QStringLiteral("margin-top"), &QTextFrameFormat::setTopMargin},
                                    {QStringLiteral("margin-bottom"), &QTextFrameFormat::setBottomMargin}});
}

void CssStyle::applyPadding(QTextTableCellFormat& format) const {
    if (m_values.contains(QStringLiteral("padding")))
        format.setPadding(number(QStringLiteral("padding")));
    applyLengths<QTextTableCellFormat>(
        format, {{QStringLiteral("padding-left"), &QTextTableCellFormat::setLeftPadding},
                 {QStringLiteral("padding-right"), &QTextTableCellFormat::setRightPadding},
                 {QStringLiteral("padding-top"), &QTextTableCellFormat::setTopPadding},
                 {QStringLiteral("padding-bottom"), &QTextTableCellFormat::setBottomPadding}});
}

void CssStyle::applyToCell(QTextTableCellFormat& format) const {
    applyPadding(format);
    if (m_values.contains(QStringLiteral("background-color")))
        format.setBackground(QColor(m_values.value(QStringLiteral("background-color"))));
    // An empty cell's line takes its height from the cell's own format.
    applyToText(format);
}

void CssStyle::applyToText(QTextCharFormat& format) const {
    if (m_values.contains(QStringLiteral("font-size")))
        format.setFontPointSize(number(QStringLiteral("font-size")));
    if (m_values.value(QStringLiteral("font-weight")) == QLatin1String("bold"))
        format.setFontWeight(QFont::Bold);
}

Qt::Alignment CssStyle::alignment() const {
    const QString align = m_values.value(QStringLiteral("text-align"));
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    if (align == QLatin1String("left"))
        return Qt::AlignLeft;
    return {};
}

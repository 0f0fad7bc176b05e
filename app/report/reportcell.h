#pragma once

#include <QString>

// A text of the report, a table cell or a line: as the program or a user wrote it. The printed
// document shows it escaped (and bold where asked); the CSV holds it as it stands, a user's text
// guarded against being taken for a formula.
struct ReportCell {
    ReportCell() = default;
    // Program texts, so that rows can be written as lists of strings.
    ReportCell(const QString& text)
        : text(text) {}

    static ReportCell bolded(const QString& text) {
        ReportCell cell(text);
        cell.bold = true;
        return cell;
    }
    // A text a user typed or a file brought.
    static ReportCell user(const QString& text) {
        ReportCell cell(text);
        cell.userText = true;
        return cell;
    }

    // The text with every line break (LF, CR or CR LF) as the separator given.
    QString joinedLines(const QString& separator) const;
    // As HTML that shows the text as it stands: markup escaped, line breaks kept.
    QString html() const;
    QString csvField() const;

    QString text;
    bool bold = false;
    bool userText = false;
};

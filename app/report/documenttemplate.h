#pragma once

#include "reportsection.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextFormat>

#include <memory>

class QTextDocument;

// The base of a printable report: named sections of texts and tables, written by the subclass.
// From them it makes the rich-text document (one frame per section, the tables as HTML) when the
// document is first asked for, and the CSV text without any document.
class DocumentTemplate {
public:
    using Styles = ReportTable::Styles;

    DocumentTemplate(const DocumentTemplate&) = delete;
    DocumentTemplate& operator=(const DocumentTemplate&) = delete;

    // The document, made on first use; null once it was taken over.
    QTextDocument* document();
    // Hands the document (made now when not yet) to the caller, who owns it from then on.
    QTextDocument* takeDocument();

    // The sections as written: a document can be made of them in another thread (render).
    const QList<ReportSection>& sections() const { return m_sections; }
    // The name the document carries, for the printer and its PDF title.
    const QString& title() const { return m_title; }
    // A new document of those sections in that font with that title, without parent. Touches
    // nothing but its arguments, so it runs in any thread; the document belongs to that thread.
    static QTextDocument* render(const QList<ReportSection>& sections, const QString& title,
                                 const QFont& font);

    // The whole report as CSV text: one record per line of text and per table row, one field per
    // table column, texts as they stand. Lines end with LF.
    QString toCsv() const;

protected:
    DocumentTemplate();
    // Not virtual: a report is always destroyed as its own class.
    ~DocumentTemplate();

    // Creates the sections; called by the subclass's constructor.
    virtual void layout() = 0;

    // A new section after the others (a section of the same name is replaced in its place).
    ReportSection& insertSection(const QString& name, QTextFormat::PageBreakFlags pageBreakPolicy);
    // The named section; null for an unknown name.
    ReportSection* section(const QString& name);
    void setTitle(const QString& title) { m_title = title; }

private:
    // The table at the cursor: its head rows first (repeated on every page), then its rows, with
    // alternate the second, fourth, ... row shaded.
    static void insertTable(QTextCursor& cursor, const ReportTable& table);
    static void renderSection(QTextCursor& mainCursor, const ReportSection& section);

    QList<ReportSection> m_sections;
    QString m_title;
    std::unique_ptr<QTextDocument> m_document;
    bool m_taken = false;
};

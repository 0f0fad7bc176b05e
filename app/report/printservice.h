#pragma once

#include "reportsection.h"
#include "trfunctions.h"

#include <QAtomicPointer>
#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QRectF>
#include <QTextDocument>

#include <utils/singleton.h>

#include <memory>

class QPrintPreviewDialog;
class QPainter;
class QPrintPreviewWidget;
class QThread;

// Prints a rich-text document on A4, or shows it in a print preview first. Every page carries a
// header band with the product line and the company and a footer with the page number. Without
// a printer the print dialog offers to print into a PDF file.
//
// The service owns the document it was handed; it keeps it until the next one replaces it. The
// printer's document name is the document's title (the PDF's title); without a printer, the print
// dialog proposes a PDF file of that name in the user's documents folder.
class PrintService : public QObject, private TrFunctions, public utils::Singleton<PrintService> {
    Q_OBJECT
    Q_INTERFACES(TrFunctions)
    Q_PROPERTY(QTextDocument* document READ document NOTIFY documentChanged)

public:
    inline static PrintService* m_instance = nullptr;

    explicit PrintService(QObject* parent = nullptr);
    ~PrintService() override;

    QTextDocument* document() const { return m_document; }
    // The printer all output goes to (A4, portrait, margins of 50 pt left and right, 15 pt above
    // and below, or the printer's own when they are wider).
    QPrinter* printer();

    // Where a page's content lies on that printer, in device pixels from the upper left corner of
    // the area within the margins: below the header band, above the footer line.
    static QRectF contentRect(const QPrinter& printer);

    // Makes and lays out the report's document in the layout thread, with a busy cursor
    // meanwhile, then goes on as askForPrint. A request while one is prepared is ignored.
    void printReport(const QList<ReportSection>& sections, const QString& title, bool showPreview);
    // A report is being made ready for printing.
    bool isPreparing() const { return m_preparing; }

public slots:
    // Takes the document over and prints it after the print dialog, or shows the preview. A null
    // document is refused; the held document handed again is printed again.
    void askForPrint(QTextDocument* document, bool showPreview);

signals:
    void documentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Renders the held document on that printer.
    void print(QPrinter* printer);

private:
    QObject& layoutContext();
    // Goes on with the document the layout thread left.
    void prepared(bool showPreview);
    void hold(QTextDocument* document);
    void nameOutput(const QTextDocument& document);
    QPrintPreviewDialog& previewDialog();
    void showPreview();
    void printAfterDialog();
    static void drawHeader(QPainter& painter, const QRectF& content);
    static void drawFooter(QPainter& painter, const QRectF& content, int page, int pageCount);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintPreviewDialog> m_previewDialog;
    QPointer<QPrintPreviewWidget> m_previewWidget;
    // A child of the service; a guard, in case an owner deleted it all the same.
    QPointer<QTextDocument> m_document;
    // The preview shows pages of an earlier document.
    bool m_previewStale = false;
    // The preview dialog took its texts in another interface language.
    bool m_previewOutdated = false;
    // The file the print dialog proposed last, replaced for the next document.
    QString m_proposedFile;
    // Lays reports out. It lives as long as the service: a document laid out there keeps using
    // the thread's fonts when it is drawn here.
    std::unique_ptr<QThread> m_layoutThread;
    // Lives in the layout thread and runs its work.
    QObject* m_layoutContext = nullptr;
    // The document the layout thread finished, until this thread takes it over.
    QAtomicPointer<QTextDocument> m_laidOut;
    bool m_preparing = false;
};

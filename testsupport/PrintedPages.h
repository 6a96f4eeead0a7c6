#pragma once

#include <QString>
#include <QStringList>

// A PDF as a reader gets it: its text as poppler extracts it (searched and copied), and each
// word on its pages as poppler renders them.

struct TPrintedPages {
    QString Error;   // why the file could not be read; empty when it was
    QString Text;    // all pages' text, as pdftotext gives it
    int Pages = 0;
    // The words that cannot be read on the rendered page: not dark on a light ground, each
    // as "word (page N)".
    QStringList Unreadable;
    QStringList Words;   // every word found, in page order
};

// Reads the PDF with poppler's pdftotext and pdftoppm; the words whose text is in `checked`
// are looked at on the page rendered at `dpi`.
TPrintedPages ReadPrintedPages(const QString& pdf, const QStringList& checked, int dpi = 100);

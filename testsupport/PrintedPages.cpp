/*
 * Reads a PDF with poppler's command-line tools. pdftotext gives the plain text, pdftotext -bbox
 * writes each word with its box to an HTML file, and pdftoppm renders every page to PNG. The HTML
 * is then scanned in order for page tags and word entries. Each word is recorded, and the ones
 * listed in checked have their box measured in pixels on the current page's image. The first tool
 * that fails stops the reading, and its message goes into Error.
 */
#include "PrintedPages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QString Run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess process;
    process.start(program, args);
    // A run that times out after 120 s or crashes is reported without its exit code or output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return program + QStringLiteral(" did not finish");
    // Standard output is kept even when the exit code is nonzero.
    if (out)
        *out = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        return program + QStringLiteral(": ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    // An empty string means success; callers test isEmpty.
    return {};
}

QString Unescaped(QString html)
{
    // &amp; is replaced last, so "&amp;lt;" becomes "&lt;" rather than "<".
    return html.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

}   // namespace

TPrintedPages ReadPrintedPages(const QString& pdf, const QStringList& checked, int dpi)
{
    TPrintedPages pages;
    QByteArray text;
    if (const QString e =
            Run(QStringLiteral(SEEDQUIZ_PDFTOTEXT),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, &text);
        !e.isEmpty()) {
        pages.Error = e;
        return pages;
    }
    pages.Text = QString::fromUtf8(text);
    QTemporaryDir dir;
    const QString boxes = dir.filePath(QStringLiteral("boxes.html"));
    if (const QString e = Run(
            QStringLiteral(SEEDQUIZ_PDFTOTEXT),
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, boxes});
        !e.isEmpty()) {
        pages.Error = e;
        return pages;
    }
    if (const QString e = Run(QStringLiteral(SEEDQUIZ_PDFTOPPM),
                              {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                               pdf, dir.filePath(QStringLiteral("page"))});
        !e.isEmpty()) {
        pages.Error = e;
        return pages;
    }
    QFile file(boxes);
    if (!file.open(QIODevice::ReadOnly)) {
        pages.Error = QStringLiteral("no word boxes");
        return pages;
    }
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Rendered pages are paired with page tags in name order: the nth page tag takes the nth file.
    const QStringList rendered =
        QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    QImage image;
    // Box coordinates are in points, 72 per inch, so at 100 dpi each one is multiplied by about
    // 1.389.
    const double scale = dpi / 72.0;
    for (auto it = pageOrWord.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++pages.Pages;
            // A page tag with no rendered file gets a null image; its words then have an empty box
            // and are counted as unreadable.
            image = pages.Pages <= rendered.size() ? QImage(dir.filePath(rendered[pages.Pages - 1]))
                                                   : QImage();
            continue;
        }
        const QString word = Unescaped(m.captured(5));
        pages.Words << word;
        if (!checked.contains(word))
            continue;
        // Intersecting with the image rectangle keeps every pixel read inside the image.
        const QRect box =
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * scale,
                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * scale)
                .toAlignedRect() &
            image.rect();
        // text that is read: some dark strokes on a ground that is mostly light
        int dark = 0, light = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                dark += gray < 96 ? 1 : 0;
                light += gray > 200 ? 1 : 0;
            }
        // max(1, …) avoids a zero area for an empty box, which then fails the dark test.
        const int area = std::max(1, box.width() * box.height());
        // A word is readable only with at least 5 % dark and 50 % light pixels: a 40×10 box needs
        // 20 dark and 200 light.
        if (dark * 20 < area || light * 2 < area)
            pages.Unreadable << QStringLiteral("%1 (page %2)").arg(word).arg(pages.Pages);
    }
    return pages;
}

/*
 * Picks one photograph through Qt's own file dialog, with a preview beside the file list, and
 * makes the small upright images such previews show. Thumbnail lets QImageReader decode straight
 * at the wanted size, and falls back on ReadPhoto, decoding whole and scaling, when the reader
 * cannot size or read the file. In ChoosePhotograph, a shared counter numbers each highlight. A
 * 150 ms single-shot timer waits for the highlight to settle, and a one-thread pool reads the
 * file. The answer is queued back to the GUI thread and dropped when the counter has moved on or
 * the label is gone.
 */
#include "PhotoChooser.h"

#include "PhotoPreparer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

class TPhotoChooser {
    Q_DECLARE_TR_FUNCTIONS(TPhotoChooser)
};

QStringList PhotoPatterns()
{
    QStringList patterns;
    // Each of the 9 extensions is listed in lower and in upper case, 18 patterns in all, so both
    // photo.jpg and IMG_1.JPG are shown.
    for (const char* ext : {"jpg", "jpeg", "heic", "heif", "avif", "png", "tif", "tiff", "webp"})
        patterns << QStringLiteral("*.%1").arg(QLatin1String(ext))
                 << QStringLiteral("*.%1").arg(QLatin1String(ext).toString().toUpper());
    return patterns;
}

// Photographs as phones, cameras and scanners save them, in either case.
QStringList PhotoFilters()
{
    return {TPhotoChooser::tr("Photographs (%1)").arg(PhotoPatterns().join(QLatin1Char(' '))),
            TPhotoChooser::tr("All files (*)")};
}

}   // namespace

QImage Thumbnail(const QString& path, int side)
{
    QImageReader reader(path);
    // Turns the image upright as its orientation tag says, as photographs from phones often need.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        // For a 4000 × 3000 photograph at side 250, scaled() keeps the ratio and gives 250 × 187,
        // which the reader decodes directly instead of the full image.
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    // Reached when the reader cannot tell the size or fails to decode; the whole image is read and
    // then scaled smoothly.
    const TPhoto photo = ReadPhoto(path.toStdString(), QFileInfo(path).fileName());
    return photo.Image.isNull()
               ? QImage()
               : photo.Image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString ChoosePhotograph(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);   // the preview needs Qt's own dialog
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(PhotoFilters());
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));

    auto* preview = new QLabel(TPhotoChooser::tr("No photograph chosen"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(260, 260);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setWordWrap(true);
    // Qt's own dialog lays itself out in a grid; the preview takes a new column spanning all its
    // rows. With any other layout the dialog works without a preview.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    // only the file highlighted for a moment is read, at the preview's size; a preview that
    // is no longer wanted is not started, and its answer is dropped
    auto wanted = std::make_shared<std::atomic<int>>(0);
    auto* settle = new QTimer(&dialog);
    settle->setSingleShot(true);
    settle->setInterval(150);
    QString highlighted;
    QThreadPool previews;
    // One thread, so at most one file is read at a time; clear() below drops reads queued but not
    // yet started.
    previews.setMaxThreadCount(1);
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, preview, [&, preview](const QString& path) {
            // Bumped first, so a read already queued or running sees that it is stale.
            ++*wanted;
            highlighted = path;
            preview->setText(QFileInfo(path).isFile() ? TPhotoChooser::tr("Reading…")
                                                      : TPhotoChooser::tr("No photograph chosen"));
            settle->start();
        });
    QObject::connect(settle, &QTimer::timeout, preview, [&, preview] {
        // A highlighted folder leaves the "No photograph chosen" text and starts no read.
        if (!QFileInfo(highlighted).isFile())
            return;
        // The counter value this read answers; any later highlight makes it differ.
        const int mine = *wanted;
        previews.clear();
        previews.start([preview = QPointer<QLabel>(preview), wanted, mine, path = highlighted] {
            if (*wanted != mine)
                return;
            const QImage small = Thumbnail(path, 250);
            // The label is a GUI object, so the result is handed to the GUI thread through qApp.
            // The QPointer turns null if the label has been destroyed meanwhile.
            QMetaObject::invokeMethod(
                qApp,
                [preview, wanted, mine, small] {
                    if (!preview || *wanted != mine)
                        return;
                    if (small.isNull())
                        preview->setText(
                            TPhotoChooser::tr("This file cannot be read as a photograph."));
                    else
                        preview->setPixmap(QPixmap::fromImage(small));
                },
                Qt::QueuedConnection);
        });
    });
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Makes any read still queued or running stale, so its answer is dropped.
    ++*wanted;
    previews.clear();
    // Waits for a read already running, so no worker outlives the locals that the timer's lambda
    // refers to.
    previews.waitForDone();
    return accepted ? dialog.selectedFiles().first() : QString();
}

/*
 * Builds test inputs and reads back what was drawn. WritePicture fills a row-major pixel buffer
 * from a callback and writes it as a quality-100 JPEG in the temporary folder; WriteSolidPicture
 * is its one-colour case. THost gives the control a parent that paints itself in HostColour, so
 * Shot or WindowShot captures both the control and whatever it left alone. FirstWrongPixel then
 * walks such a capture and checks each pixel against a painted rectangle scaled to device pixels.
 */
#include "PictureFixtures.h"

#include "JpegWriter.h"

#include <QPalette>
#include <QScreen>
#include <QTest>

#include <vector>

std::string WritePicture(const QTemporaryDir& dir, const std::string& name, int width, int height,
                         const std::function<uint32_t(int, int)>& pixel)
{
    // Pixel (x, y) lives at y * width + x. The product is taken in size_t, so a large picture does
    // not overflow int.
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = pixel(x, y);
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    TJpegWriteOptions options;
    options.Quality = 100;
    WriteJpegFile(path, width, height, pixels, options);
    return path;
}

std::string WriteSolidPicture(const QTemporaryDir& dir, const std::string& name, int width,
                              int height, uint32_t colour)
{
    return WritePicture(dir, name, width, height, [colour](int, int) { return colour; });
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 230 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

THost::THost(QSize parentSize, QRect controlGeometry) : control_(new TPictureControl(&parent_))
{
    QPalette palette = parent_.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(HostColour));
    parent_.setPalette(palette);
    // Without auto-fill the palette's Window colour would never be painted, and the unpainted
    // areas would not show HostColour.
    parent_.setAutoFillBackground(true);
    parent_.resize(parentSize);
    control_->setGeometry(controlGeometry);
}

QImage THost::Shot()
{
    return parent_.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage THost::WindowShot()
{
    // The parent is shown only once. If it is never exposed, an empty image comes back.
    if (!parent_.isVisible()) {
        parent_.show();
        if (!QTest::qWaitForWindowExposed(&parent_))
            return {};
    }
    // Paints synchronously before the screen grab, so the grab shows the current switches and not
    // an earlier frame.
    parent_.repaint();
    return parent_.screen()
        ->grabWindow(parent_.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString FirstWrongPixel(const QImage& shot, QRect painted, const std::function<bool(QRgb)>& inside,
                        int scale)
{
    // Logical to device pixels: at scale 2, QRect(10, 68, 233, 116) becomes (20, 136, 466, 232).
    const QRect paintedDevice(painted.topLeft() * scale, painted.size() * scale);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            // Outside the rectangle only an exact match passes. An RGB32 shot reads back with
            // alpha 0xff, as HostColour has.
            const bool wanted = paintedDevice.contains(x, y) ? inside(pixel) : pixel == HostColour;
            if (!wanted)
                return QStringLiteral("pixel (%1, %2) is #%3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(paintedDevice.contains(x, y) ? "the picture" : "the parent's colour");
        }
    }
    // An empty text means every pixel matched, which VERIFY_PAINTED tests with isEmpty.
    return {};
}

#include "PictureControl.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace {

// The extension with its dot, as written; empty when the file name has no dot.
std::string ExtensionOf(const std::string& path)
{
    const std::size_t nameStart = path.find_last_of('/') + 1;   // npos + 1 is 0
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return {};
    return path.substr(dot);
}

bool IsJpegExtension(std::string extension)
{
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

// Hands the decoded words to a QImage without copying them; the image frees them when its
// last copy goes, so a scaled copy lets them go at once and an unscaled one keeps them.
QImage WrapRows(std::vector<uint32_t>&& pixels, int width, int rows)
{
    auto owner = std::make_unique<std::vector<uint32_t>>(std::move(pixels));
    QImage image(reinterpret_cast<uchar*>(owner->data()), width, rows,
                 static_cast<qsizetype>(width) * 4, QImage::Format_RGB32,
                 [](void* info) { delete static_cast<std::vector<uint32_t>*>(info); }, owner.get());
    if (!image.isNull())
        owner.release();
    return image;
}

} // namespace

QImage ScaleDecodedRows(TDecodedPicture&& decoded, QSize deviceSize)
{
    const int rows = std::clamp(decoded.RowsDecoded, 0, decoded.Height);
    if (deviceSize.isEmpty() || decoded.Width <= 0 || rows == 0
        || decoded.Pixels.size() < static_cast<std::size_t>(decoded.Width) * rows)
        return {};
    const int keptHeight =
        static_cast<int>(static_cast<int64_t>(deviceSize.height()) * rows / decoded.Height);
    if (keptHeight == 0)
        return {};

    const QImage full = WrapRows(std::move(decoded.Pixels), decoded.Width, rows);
    const QSize keptSize(deviceSize.width(), keptHeight);
    if (full.size() == keptSize)
        return full;
    // Smooth scaling of RGB32 averages every source pixel under a target pixel when
    // shrinking, in one pass over the full-size rows and with no format conversion.
    return full.scaled(keptSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TPictureControl::TPictureControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void TPictureControl::SetStretch(bool on) { SetSwitch(&TFitSwitches::Stretch, on); }
void TPictureControl::SetProportional(bool on) { SetSwitch(&TFitSwitches::Proportional, on); }
void TPictureControl::SetCenter(bool on) { SetSwitch(&TFitSwitches::Center, on); }

void TPictureControl::SetSwitch(bool TFitSwitches::*which, bool on)
{
    if (switches_.*which == on)
        return;
    switches_.*which = on;
    update();   // a new fitted size is noticed at painting, which makes the image again
}

void TPictureControl::LoadFromFile(const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    if (!IsJpegExtension(extension))
        throw TPictureError("Unknown picture file extension (" + extension + ")");
    SetPicture(TJpegPicture::LoadFromFile(path));
}

void TPictureControl::SetPicture(TJpegPicture picture) { ReplacePicture(std::move(picture)); }

void TPictureControl::Clear() { ReplacePicture(std::nullopt); }

void TPictureControl::ReplacePicture(std::optional<TJpegPicture> picture)
{
    picture_ = std::move(picture);
    kept_ = QImage();
    keptFor_ = QSize();
    prepared_ = false;
    decodeCount_ = 0;
    failureReported_ = false;
    update();
}

QRect TPictureControl::FittedRect() const
{
    if (!picture_)
        return {};
    const TFitRect fit =
        FitPicture(picture_->Width(), picture_->Height(), width(), height(), switches_);
    return {fit.Left, fit.Top, fit.Width, fit.Height};
}

void TPictureControl::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    const QRect fitted = FittedRect();
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(qRound(fitted.width() * ratio), qRound(fitted.height() * ratio));

    const bool cutOff = !rect().contains(fitted);
    if (!prepared_ || deviceSize != keptFor_ || (cutOff && fitted != keptFitted_)) {
        try {
            PrepareFor(fitted, ratio);
        } catch (const std::exception& error) {
            // Nothing may leave a paint event; out of memory is shown like a broken file.
            kept_ = QImage();
            ReportFailure(error.what());
        }
    }
    if (kept_.isNull())
        return;

    // A partly decoded picture fills only the top of the fitted rectangle.
    const QRectF target(keptAt_.x(), keptAt_.y(), kept_.width() / ratio, kept_.height() / ratio);
    QPainter painter(this);
    painter.drawImage(target, kept_);
}

void TPictureControl::PrepareFor(const QRect& fitted, qreal ratio)
{
    const QSize deviceSize(qRound(fitted.width() * ratio), qRound(fitted.height() * ratio));
    // Let the old image go before the full-size pixels exist.
    kept_ = QImage();
    keptFor_ = deviceSize;
    prepared_ = true;

    // The first decode is needed even with nothing to draw: it is what finds a broken file.
    if (deviceSize.isEmpty() && decodeCount_ > 0)
        return;
    TDecodedPicture decoded = picture_->Decode();
    ++decodeCount_;
    const std::string error = std::move(decoded.Error);
    kept_ = ScaleDecodedRows(std::move(decoded), deviceSize);
    keptAt_ = fitted.topLeft();
    keptFitted_ = fitted;
    // A picture larger than an unscaled control: keep only what the control can show.
    const QRect visible = fitted.intersected(rect());
    if (!kept_.isNull() && visible != fitted) {
        const QPoint from = visible.topLeft() - fitted.topLeft();
        const QRect part = QRect(qFloor(from.x() * ratio), qFloor(from.y() * ratio),
                                 qCeil(visible.width() * ratio), qCeil(visible.height() * ratio))
                               .intersected(kept_.rect());
        kept_ = part.isEmpty() ? QImage() : kept_.copy(part);
        keptAt_ = fitted.topLeft() + QPoint(qRound(part.x() / ratio), qRound(part.y() / ratio));
    }
    // Last, as a directly connected receiver may replace or clear the picture.
    if (!error.empty())
        ReportFailure(error);
}

void TPictureControl::ReportFailure(const std::string& message)
{
    if (failureReported_)
        return;
    failureReported_ = true;
    emit decodeFailed(QString::fromStdString(message));
}

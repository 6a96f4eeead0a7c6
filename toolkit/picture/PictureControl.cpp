#include "PictureControl.h"

#include <QAccessibleWidget>
#include <QFuture>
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
    QImage image(
        reinterpret_cast<uchar*>(owner->data()), width, rows, static_cast<qsizetype>(width) * 4,
        QImage::Format_RGB32, [](void* info) { delete static_cast<std::vector<uint32_t>*>(info); },
        owner.get());
    if (!image.isNull())
        owner.release();
    return image;
}

// A picture control is a graphic to assistive technology, named and described by its window.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPictureControl") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}   // namespace

QImage ScaleDecodedRows(TDecodedPicture&& decoded, QSize deviceSize)
{
    const int rows = std::clamp(decoded.RowsDecoded, 0, decoded.Height);
    if (deviceSize.isEmpty() || decoded.Width <= 0 || rows == 0 ||
        decoded.Pixels.size() < static_cast<std::size_t>(decoded.Width) * rows)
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

int DecodeEighths(int width, int height, QSize deviceSize)
{
    for (const int eighths : {1, 2, 4})
        if (TJpegPicture::ScaledLength(width, eighths) >= DecodedPerDrawn * deviceSize.width() &&
            TJpegPicture::ScaledLength(height, eighths) >= DecodedPerDrawn * deviceSize.height())
            return eighths;
    return 8;
}

namespace {

QSize DeviceSizeOf(const QRect& fitted, qreal ratio)
{
    return {qRound(fitted.width() * ratio), qRound(fitted.height() * ratio)};
}

// The device pixels of a cut-off picture that its control shows, relative to the picture's
// device top-left corner; the whole picture when nothing is cut off.
QRect ShownDevicePart(const QRect& fitted, const QRect& bounds, qreal ratio)
{
    const QSize deviceSize = DeviceSizeOf(fitted, ratio);
    const QRect visible = fitted.intersected(bounds);
    if (visible == fitted)
        return QRect(QPoint(0, 0), deviceSize);
    const QPoint from = visible.topLeft() - fitted.topLeft();
    return QRect(qFloor(from.x() * ratio), qFloor(from.y() * ratio), qCeil(visible.width() * ratio),
                 qCeil(visible.height() * ratio))
        .intersected(QRect(QPoint(0, 0), deviceSize));
}

// Cuts the shown part out of `image`, whose top-left corner is device pixel `origin` of the
// drawn picture; `image` may hold fewer rows than asked for when the decode stopped early.
void KeepShownPart(TKeptPicture& kept, const QImage& image, QPoint origin, const QRect& part,
                   const QRect& fitted, qreal ratio)
{
    const QRect piece = part.translated(-origin).intersected(image.rect());
    if (piece.isEmpty())
        return;
    kept.Image = piece == image.rect() ? image : image.copy(piece);
    const QPoint at = piece.topLeft() + origin;
    kept.At = fitted.topLeft() + QPoint(qRound(at.x() / ratio), qRound(at.y() / ratio));
}

// The smooth filter blends each pixel with its neighbours, which a cut-out lacks at its edges:
// decoding this much more around the shown part keeps it as the whole picture scaled has it.
constexpr int CropMargin = 2;

}   // namespace

TKeptPicture KeepDrawnPart(const TJpegPicture& picture, const QRect& fitted, const QRect& bounds,
                           qreal ratio)
{
    TKeptPicture kept;
    kept.At = fitted.topLeft();
    const QSize deviceSize = DeviceSizeOf(fitted, ratio);
    const int eighths = DecodeEighths(picture.Width(), picture.Height(), deviceSize);
    const QSize scaled(picture.ScaledWidth(eighths), picture.ScaledHeight(eighths));
    // An empty file has no size, stretched or not.
    const QRect part =
        deviceSize.isEmpty() || scaled.isEmpty() ? QRect() : ShownDevicePart(fitted, bounds, ratio);
    if (part.isEmpty()) {
        // Nothing to draw, but the data must still be read: that is what finds a broken file.
        TDecodedPicture decoded = picture.Decode({1, 0, 0, 1, 1});
        kept.Error = std::move(decoded.Error);
        kept.Decoded = QSize(decoded.Width, decoded.Height);
        return kept;
    }
    // The decoded pixels that cover the shown part, with a margin, in the scaled picture.
    const qreal perDeviceX = qreal(scaled.width()) / deviceSize.width();
    const qreal perDeviceY = qreal(scaled.height()) / deviceSize.height();
    const int left = std::max(0, qFloor(part.left() * perDeviceX) - CropMargin);
    const int top = std::max(0, qFloor(part.top() * perDeviceY) - CropMargin);
    const int right = std::min(scaled.width(), qCeil((part.right() + 1) * perDeviceX) + CropMargin);
    const int bottom =
        std::min(scaled.height(), qCeil((part.bottom() + 1) * perDeviceY) + CropMargin);
    TDecodedPicture decoded = picture.Decode({eighths, left, top, right - left, bottom - top});
    kept.Error = std::move(decoded.Error);
    kept.Decoded = QSize(decoded.Width, decoded.Height);

    // Where the decoded area lands in device pixels; exact when the picture is not resized.
    const QPoint origin(qRound(left / perDeviceX), qRound(top / perDeviceY));
    const QSize areaDeviceSize(qRound(right / perDeviceX) - origin.x(),
                               qRound(bottom / perDeviceY) - origin.y());
    const QImage image = ScaleDecodedRows(std::move(decoded), areaDeviceSize);
    KeepShownPart(kept, image, origin, part, fitted, ratio);
    return kept;
}

TKeptPicture KeepDrawnPartOfFullDecode(const TJpegPicture& picture, const QRect& fitted,
                                       const QRect& bounds, qreal ratio)
{
    TKeptPicture kept;
    kept.At = fitted.topLeft();
    TDecodedPicture decoded = picture.Decode();
    kept.Error = std::move(decoded.Error);
    kept.Decoded = QSize(decoded.Width, decoded.Height);
    const QImage image = ScaleDecodedRows(std::move(decoded), DeviceSizeOf(fitted, ratio));
    KeepShownPart(kept, image, QPoint(0, 0), ShownDevicePart(fitted, bounds, ratio), fitted, ratio);
    return kept;
}

TDrawnPicture DrawInBackground(std::shared_ptr<const TJpegPicture> picture, QSize controlSize,
                               TFitSwitches switches, qreal ratio, TTicket ticket, int priority)
{
    const TFitRect fit = FitPicture(picture->Width(), picture->Height(), controlSize.width(),
                                    controlSize.height(), switches);
    TDrawnPicture drawn;
    drawn.Fitted = QRect(fit.Left, fit.Top, fit.Width, fit.Height);
    drawn.Bounds = QRect(QPoint(0, 0), controlSize);
    drawn.Ratio = ratio;
    drawn.Kept = RunInBackground(
        std::move(ticket),
        [picture = std::move(picture), fitted = drawn.Fitted, bounds = drawn.Bounds, ratio] {
            return KeepDrawnPart(*picture, fitted, bounds, ratio);
        },
        priority);
    return drawn;
}

TPictureControl::TPictureControl(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(PictureAccessible), true);
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void TPictureControl::SetStretch(bool on)
{
    SetSwitch(&TFitSwitches::Stretch, on);
}
void TPictureControl::SetProportional(bool on)
{
    SetSwitch(&TFitSwitches::Proportional, on);
}
void TPictureControl::SetCenter(bool on)
{
    SetSwitch(&TFitSwitches::Center, on);
}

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
        throw TPictureError(pfNotJpeg, "Unknown picture file extension (" + extension + ")");
    SetPicture(TJpegPicture::LoadFromFile(path), path);
}

void TPictureControl::SetPicture(TJpegPicture picture, std::string name)
{
    ReplacePicture(std::make_shared<const TJpegPicture>(std::move(picture)));
    name_ = std::move(name);
}

void TPictureControl::Clear()
{
    ReplacePicture(nullptr);
    name_.clear();
}

void TPictureControl::DrawInBackground(int priority)
{
    if (!picture_ || drawn_.Kept.isValid() || prepared_)
        return;
    drawn_ = ::DrawInBackground(picture_, size(), switches_, devicePixelRatioF(),
                                generation_.Ticket(), priority);
    drawnAheadPending_ = false;
}

void TPictureControl::UseDrawn(TDrawnPicture drawn)
{
    if (picture_ && !prepared_) {
        drawn_ = std::move(drawn);
        drawnAheadPending_ = true;
    }
}

void TPictureControl::ReplacePicture(std::shared_ptr<const TJpegPicture> picture)
{
    generation_.Advance();
    drawn_ = {};
    drawnAheadPending_ = false;
    drawnAhead_ = false;
    picture_ = std::move(picture);
    kept_ = QImage();
    keptFor_ = QSize();
    prepared_ = false;
    decodeCount_ = 0;
    decodedSize_ = QSize();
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
    const QSize deviceSize = DeviceSizeOf(fitted, ratio);

    // A cut-off picture is kept only in part: a move or a resized control may show another.
    if (!prepared_ || deviceSize != keptFor_ || ShownPart(fitted) != keptShown_) {
        try {
            PrepareFor(fitted, ratio);
        } catch (...) {
            // Nothing may leave a paint event; what stops the drawing is reported like a
            // broken file.
            kept_ = QImage();
            ReportFailure(UserMessageOf(std::current_exception(),
                                        "show " + (name_.empty() ? "a built-in picture" : name_)));
        }
    }
    if (kept_.isNull())
        return;

    // A partly decoded picture fills only the top of the fitted rectangle.
    const QPoint at = fitted.topLeft() + keptOffset_;
    const QRectF target(at.x(), at.y(), kept_.width() / ratio, kept_.height() / ratio);
    QPainter painter(this);
    painter.drawImage(target, kept_);
}

QRect TPictureControl::ShownPart(const QRect& fitted) const
{
    return fitted.intersected(rect()).translated(-fitted.topLeft());
}

void TPictureControl::PrepareFor(const QRect& fitted, qreal ratio)
{
    const QSize deviceSize = DeviceSizeOf(fitted, ratio);
    // Let the old image go before new pixels are decoded.
    kept_ = QImage();
    keptFor_ = deviceSize;
    keptShown_ = ShownPart(fitted);
    prepared_ = true;

    // The first decode is needed even with nothing to draw: it is what finds a broken file.
    if (deviceSize.isEmpty() && decodeCount_ > 0)
        return;
    TKeptPicture kept;
    // made for another drawing (another size or screen), it is no use and goes
    TDrawnPicture drawn = std::exchange(drawn_, {});
    if (drawn.Kept.isValid() && fitted == drawn.Fitted && rect() == drawn.Bounds &&
        ratio == drawn.Ratio) {
        drawn.Kept.waitForFinished();   // rethrows what stopped the work
        drawnAhead_ = drawnAheadPending_ && !drawn.Kept.isCanceled();
        kept = drawn.Kept.isCanceled() ? KeepDrawnPart(*picture_, fitted, rect(), ratio)
                                       : drawn.Kept.result();
    } else {
        drawnAhead_ = false;
        kept = KeepDrawnPart(*picture_, fitted, rect(), ratio);
    }
    drawnAheadPending_ = false;
    ++decodeCount_;
    kept_ = std::move(kept.Image);
    keptOffset_ = kept.At - fitted.topLeft();
    decodedSize_ = kept.Decoded;
    // Last, as a directly connected receiver may replace or clear the picture.
    if (!kept.Error.empty())
        ReportFailure(kept.Error);
}

void TPictureControl::ReportFailure(const std::string& message)
{
    if (failureReported_)
        return;
    failureReported_ = true;
    emit decodeFailed(QString::fromStdString(message));
}

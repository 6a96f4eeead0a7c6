#pragma once

#include "JpegPicture.h"
#include "PictureFit.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

// The decoded rows of a picture scaled to the width of deviceSize and to their share of its
// height, ready to paint. Takes the pixels over without copying them and keeps them only when
// no scaling is needed; null when there is nothing to draw.
QImage ScaleDecodedRows(TDecodedPicture&& decoded, QSize deviceSize);

// The smooth scale averages whole decoded pixels, so a drawn pixel comes out as from a full-size
// decode only when it covers several of them, each close to the average of what it stands for:
// at least this many across and down, from libjpeg's 1/8, 1/4 or 1/2 scale (near block means;
// its other scales ring at the grain edges of a photograph).
constexpr int DecodedPerDrawn = 3;

// The scale, in eighths, to decode a width x height picture at for drawing it at deviceSize: the
// smallest of 1, 2 and 4 that gives DecodedPerDrawn pixels a drawn one both ways, else 8.
int DecodeEighths(int width, int height, QSize deviceSize);

// What a control keeps of its picture for painting.
struct TKeptPicture {
    QImage Image;        // device pixels; null when there is nothing to draw
    QPoint At;           // where the image's top-left corner is drawn, in control coordinates
    std::string Error;   // the decoder's message when the picture is damaged
    QSize Decoded;       // the pixels the decoder made on the way
};

// The picture drawn at `fitted` in a control whose own rectangle is `bounds`, at `ratio` device
// pixels to a logical one, keeping only what lies inside bounds. Decodes at the smallest scale
// that covers the drawn size and only the rows and columns that can show, then scales smoothly.
TKeptPicture KeepDrawnPart(const TJpegPicture& picture, const QRect& fitted, const QRect& bounds,
                           qreal ratio);
// The same from a full-size decode, scaled smoothly and then cut: the reference KeepDrawnPart is
// held to, and what the benchmark compares it with.
TKeptPicture KeepDrawnPartOfFullDecode(const TJpegPicture& picture, const QRect& fitted,
                                       const QRect& bounds, qreal ratio);

// Shows one picture, fitted to the control by its stretch, proportional and centre switches.
// The picture is decoded when it is first drawn and kept only at the size it is drawn at; the
// control paints nothing else, so its parent shows around and behind the picture.
class TPictureControl : public QWidget {
    Q_OBJECT

public:
    explicit TPictureControl(QWidget* parent = nullptr);

    bool Stretch() const { return switches_.Stretch; }
    bool Proportional() const { return switches_.Proportional; }
    bool Center() const { return switches_.Center; }
    void SetStretch(bool on);
    void SetProportional(bool on);
    void SetCenter(bool on);

    // The picture kind comes from the extension (.jpg, .jpeg, any case). Throws TPictureError
    // and keeps the current picture when the file cannot be loaded.
    void LoadFromFile(const std::string& path);
    // `name` (the file's path) is what a failure while drawing names; empty for built-in ones.
    void SetPicture(TJpegPicture picture, std::string name = {});
    void Clear();
    bool HasPicture() const { return picture_.has_value(); }

    // Where the picture is drawn, in widget coordinates; may reach past the edges, where
    // painting cuts it off. Empty without a picture.
    QRect FittedRect() const;

    // The drawing work so far, for checking that it is done once: decodes of the current
    // picture, the size in device pixels of the image kept for painting, and the size of the
    // pixels the last decode made on the way.
    int DecodeCount() const { return decodeCount_; }
    QSize KeptImageSize() const { return kept_.size(); }
    QSize DecodedSize() const { return decodedSize_; }

signals:
    // Once per picture, from painting: the picture could be decoded only partly or not at all.
    void decodeFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetSwitch(bool TFitSwitches::*which, bool on);
    void ReplacePicture(std::optional<TJpegPicture> picture);
    // The part of the fitted picture inside the control, relative to the picture's corner.
    QRect ShownPart(const QRect& fitted) const;
    void PrepareFor(const QRect& fitted, qreal ratio);
    void ReportFailure(const std::string& message);

    std::optional<TJpegPicture> picture_;
    std::string name_;
    TFitSwitches switches_;

    // The decoded rows scaled to the fitted size in device pixels, made for keptFor_.
    QImage kept_;
    QSize keptFor_;
    // Only the part of a picture inside the control is kept: which part, relative to the
    // picture's top-left corner, and where kept_ goes from that corner.
    QRect keptShown_;
    QPoint keptOffset_;
    QSize decodedSize_;
    bool prepared_ = false;
    int decodeCount_ = 0;
    bool failureReported_ = false;
};

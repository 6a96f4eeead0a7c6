#pragma once

#include "BackgroundJobs.h"
#include "JpegPicture.h"
#include "PictureFit.h"

#include <QFuture>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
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

// What KeepDrawnPart makes for one drawing of a picture, on its way from the background pool:
// the fitted rectangle, the control's bounds and the ratio it was made for.
struct TDrawnPicture {
    QFuture<TKeptPicture> Kept;   // not valid: nothing made
    QRect Fitted;
    QRect Bounds;
    qreal Ratio = 0;
};

// Starts KeepDrawnPart of `picture` on the background pool as a control of `controlSize` with
// `switches` draws it at `ratio`; work whose ticket is stale by the time it starts is skipped.
TDrawnPicture DrawInBackground(std::shared_ptr<const TJpegPicture> picture, QSize controlSize,
                               TFitSwitches switches, qreal ratio, TTicket ticket,
                               int priority = 0);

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
    TFitSwitches Switches() const { return switches_; }

    // The picture kind comes from the extension (.jpg, .jpeg, any case). Throws TPictureError
    // and keeps the current picture when the file cannot be loaded.
    void LoadFromFile(const std::string& path);
    // `name` (the file's path) is what a failure while drawing names; empty for built-in ones.
    void SetPicture(TJpegPicture picture, std::string name = {});
    void Clear();
    bool HasPicture() const { return picture_ != nullptr; }
    // The picture as loaded, shared with work that draws it elsewhere; null without one.
    std::shared_ptr<const TJpegPicture> SharedPicture() const { return picture_; }
    // Current while the control holds the picture it holds now.
    TTicket PictureTicket() const { return generation_.Ticket(); }

    // Starts making what painting the picture at the control's present size needs on the
    // background pool; painting waits for it instead of decoding, so the slots of a window are
    // decoded side by side and one paint shows them all. Errors come from painting as before.
    void DrawInBackground(int priority = 0);
    // Paints from `drawn`, made elsewhere for this very picture, when the control then draws it
    // as `drawn` was made for; otherwise decodes as usual.
    void UseDrawn(TDrawnPicture drawn);

    // Where the picture is drawn, in widget coordinates; may reach past the edges, where
    // painting cuts it off. Empty without a picture.
    QRect FittedRect() const;

    // The drawing work so far, for checking that it is done once: decodes of the current
    // picture, the size in device pixels of the image kept for painting, and the size of the
    // pixels the last decode made on the way.
    int DecodeCount() const { return decodeCount_; }
    QSize KeptImageSize() const { return kept_.size(); }
    QSize DecodedSize() const { return decodedSize_; }
    // Whether what is painted was drawn before the picture was loaded (handed over by
    // UseDrawn), not decoded for it.
    bool DrawnAhead() const { return drawnAhead_; }

signals:
    // Once per picture, from painting: the picture could be decoded only partly or not at all.
    void decodeFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetSwitch(bool TFitSwitches::*which, bool on);
    void ReplacePicture(std::shared_ptr<const TJpegPicture> picture);
    // The part of the fitted picture inside the control, relative to the picture's corner.
    QRect ShownPart(const QRect& fitted) const;
    void PrepareFor(const QRect& fitted, qreal ratio);
    void ReportFailure(const std::string& message);

    // shared with the background work that draws it
    std::shared_ptr<const TJpegPicture> picture_;
    std::string name_;
    TDrawnPicture drawn_;
    bool drawnAheadPending_ = false;
    bool drawnAhead_ = false;
    // advanced at every new picture, so what was started for the old one is not begun
    TGeneration generation_;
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

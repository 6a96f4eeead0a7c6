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
    void SetPicture(TJpegPicture picture);
    void Clear();
    bool HasPicture() const { return picture_.has_value(); }

    // Where the picture is drawn, in widget coordinates; may reach past the edges, where
    // painting cuts it off. Empty without a picture.
    QRect FittedRect() const;

    // The drawing work so far, for checking that it is done once: full decodes of the current
    // picture, and the size in device pixels of the image kept for painting.
    int DecodeCount() const { return decodeCount_; }
    QSize KeptImageSize() const { return kept_.size(); }

signals:
    // Once per picture, from painting: the picture could be decoded only partly or not at all.
    void decodeFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetSwitch(bool TFitSwitches::*which, bool on);
    void ReplacePicture(std::optional<TJpegPicture> picture);
    void PrepareFor(const QRect& fitted, qreal ratio);
    void ReportFailure(const std::string& message);

    std::optional<TJpegPicture> picture_;
    TFitSwitches switches_;

    // The decoded rows scaled to the fitted size in device pixels, made for keptFor_.
    QImage kept_;
    QSize keptFor_;
    // Where kept_ is drawn; only the part of a picture inside the control is kept.
    QPoint keptAt_;
    QRect keptFitted_;
    bool prepared_ = false;
    int decodeCount_ = 0;
    bool failureReported_ = false;
};

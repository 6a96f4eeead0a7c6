#pragma once

#include "PictureControl.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

// Fixtures shared by the picture control's tests: JPEG files made on the spot, and a parent
// widget of a known colour whose rendering shows what the control painted and what it left.

constexpr QRgb HostColour = 0xff20c040;   // green: shows wherever the control paints nothing

// Writes a width x height picture whose pixels come from pixel(x, y) and returns its path.
std::string WritePicture(const QTemporaryDir& dir, const std::string& name, int width, int height,
                         const std::function<uint32_t(int, int)>& pixel);
std::string WriteSolidPicture(const QTemporaryDir& dir, const std::string& name, int width,
                              int height, uint32_t colour);

bool IsRed(QRgb pixel);   // allows for what JPEG does to a flat red

// A control placed at an offset inside a larger parent that fills itself with HostColour.
class THost {
public:
    THost(QSize parentSize, QRect controlGeometry);

    TPictureControl& Control() { return *control_; }
    QPoint ControlOrigin() const { return control_->pos(); }
    // The parent rendered with its children, in device pixels.
    QImage Shot();
    // What the shown parent's window holds after repainting: unlike Shot(), this shows what
    // the control leaves of earlier paints.
    QImage WindowShot();

private:
    QWidget parent_;
    TPictureControl* control_;
};

// Checks every pixel of a shot (device pixels, `scale` to a logical one): inside `painted`
// (logical parent coordinates) it must satisfy `inside`, elsewhere it must be HostColour.
// Returns where the first pixel is wrong, or an empty text.
QString FirstWrongPixel(const QImage& shot, QRect painted, const std::function<bool(QRgb)>& inside,
                        int scale = 1);

// Fails the running test at the first wrong pixel, with FirstWrongPixel's arguments.
#define VERIFY_PAINTED(...)                                                                        \
    do {                                                                                           \
        const QString wrongPixel = FirstWrongPixel(__VA_ARGS__);                                   \
        QVERIFY2(wrongPixel.isEmpty(), qPrintable(wrongPixel));                                    \
    } while (false)
// Fails the running test unless the shot shows only the parent's colour.
#define VERIFY_UNPAINTED(shot) VERIFY_PAINTED(shot, QRect(), [](QRgb) { return false; })

#include "PictureFit.h"

namespace {

// Products and quotients with the aspect ratio are taken in extended precision and truncated:
// a ratio just below an exact fraction must give the pixel below, as it always has.
int Truncated(long double value)
{
    return static_cast<int>(value);
}

void FitProportionally(int w, int h, int controlWidth, int controlHeight, TFitRect& fit)
{
    const double ratio = static_cast<double>(w) / static_cast<double>(h);
    const long double x = ratio;
    const auto heightForWidth = [&] { return Truncated(controlWidth / x); };
    const auto widthForHeight = [&] { return Truncated(x * controlHeight); };

    if (w > h) {
        fit.Width = controlWidth;
        fit.Height = heightForWidth();
        if (fit.Height > controlHeight) {
            fit.Height = controlHeight;
            fit.Width = widthForHeight();
        }
    } else {
        fit.Height = controlHeight;
        fit.Width = widthForHeight();
        if (fit.Width > controlWidth) {
            fit.Width = controlWidth;
            fit.Height = heightForWidth();
        }
    }
}

}   // namespace

TFitRect FitPicture(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight,
                    TFitSwitches switches)
{
    TFitRect fit{0, 0, pictureWidth, pictureHeight};

    const bool tooLarge = pictureWidth > controlWidth || pictureHeight > controlHeight;
    if (switches.Stretch || (switches.Proportional && tooLarge)) {
        if (switches.Proportional && pictureWidth > 0 && pictureHeight > 0) {
            FitProportionally(pictureWidth, pictureHeight, controlWidth, controlHeight, fit);
        } else {
            fit.Width = controlWidth;
            fit.Height = controlHeight;
        }
    }

    if (switches.Center) {
        // Integer division truncates toward zero, also for a picture larger than its control.
        fit.Left = (controlWidth - fit.Width) / 2;
        fit.Top = (controlHeight - fit.Height) / 2;
    }
    return fit;
}

// Draws strip.png, the start page's strip of the background as its picture control draws it at
// one device pixel a logical one, with the control's own scaling: the start page then shows it
// without decoding the background. The layouts' test holds the two to each other pixel for pixel.

#include "FormBuilder.h"
#include "PictureControl.h"
#include "ThemedLayout.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-strip OUTPUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    for (const TControlSpec& c : ThemedStartPage().Controls)
        if (!c.Drawn.empty()) {
            const TJpegPicture picture = BuiltInPicture(c.Picture);
            const QRect control(0, 0, c.Width, c.Height);
            const TFitRect fit = FitPicture(picture.Width(), picture.Height(), c.Width, c.Height,
                                            {c.Stretch, c.Proportional, c.Center});
            const TKeptPicture kept =
                KeepDrawnPart(picture, QRect(fit.Left, fit.Top, fit.Width, fit.Height), control, 1);
            if (!kept.Image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
                return 1;
            return 0;
        }
    std::fprintf(stderr, "make-strip: the start page has no drawn picture\n");
    return 1;
}

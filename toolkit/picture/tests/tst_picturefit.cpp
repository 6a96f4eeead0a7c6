/*
 * Checks FitPicture, the rule that places a picture of one size in a control of another, against
 * one data-driven table. fit_data lists each case as a picture size, a control size, a bit mask of
 * switches and the rectangle the fit must return. fit turns the mask into a TFitSwitches, calls
 * FitPicture and compares its rectangle with the expected one. The rows pin down how the fit
 * behaves: a picture keeps its size unless it must shrink, stretch alone fills the control,
 * stretch with proportional enlarges while keeping the shape, centring halves the spare room, and
 * fractions are cut off rather than rounded.
 */
#include "PictureFit.h"

#include <QTest>

// Every fitting rule as one table: the rows that matter to the pictures the quiz shows and the
// boundaries either side of them.
class TPictureFitTest : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
};

namespace {
// Distinct bits so a row can OR switches together; None is the empty mask, which leaves a picture
// at the top-left at its own size.
enum TMode { None = 0, Stretch = 1, Proportional = 2, Center = 4 };
}

// Each row holds the four columns in the order declared here, and fit reads them back by the same
// names, so a renamed column must change in both places.
void TPictureFitTest::fit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("expected");

    // Shorthand for the most common mask in the table, proportional and centred.
    const int PC = Proportional | Center;

    // 233 × 233 / 466 = 116.5 is cut to 116, and (233 - 116) / 2 = 58.5 is cut to 58.
    QTest::newRow("a wide picture shrinks to the control's width and is centred vertically")
        << QSize(466, 233) << QSize(233, 233) << PC << QRect(0, 58, 233, 116);
    // A picture no larger than the control is never enlarged without stretch; (233 - 100) / 2 = 66
    // and (233 - 80) / 2 = 76.
    QTest::newRow("a small picture keeps its size in a proportional control and is centred")
        << QSize(100, 80) << QSize(233, 233) << PC << QRect(66, 76, 100, 80);
    QTest::newRow("a thin portrait truncates just below two pixels to one")
        << QSize(4, 466) << QSize(233, 233) << int(Proportional) << QRect(0, 0, 1, 233);
    QTest::newRow("a portrait twice the control's size loses a column to truncation")
        << QSize(338, 594) << QSize(169, 297) << int(Proportional) << QRect(0, 0, 168, 297);
    QTest::newRow("a picture exactly the control's size is left as it is")
        << QSize(233, 233) << QSize(233, 233) << PC << QRect(0, 0, 233, 233);
    QTest::newRow("a picture one pixel wider than the control shrinks to its width")
        << QSize(234, 100) << QSize(233, 233) << int(Proportional) << QRect(0, 0, 233, 99);
    QTest::newRow("a picture one pixel taller than the control shrinks to its height")
        << QSize(100, 234) << QSize(233, 233) << int(Proportional) << QRect(0, 0, 99, 233);
    // Fitting the width keeps 400 × 300, taller than 200, so the height is fitted: 400 × 200 / 300
    // = 266.67 is cut to 266, and (400 - 266) / 2 = 67.
    QTest::newRow("a wide picture too tall at the control's width fits its height instead")
        << QSize(400, 300) << QSize(400, 200) << PC << QRect(67, 0, 266, 200);
    QTest::newRow("a large square picture in a wide control fits its height")
        << QSize(500, 500) << QSize(233, 100) << PC << QRect(66, 0, 100, 100);
    QTest::newRow("a large square picture in a tall control fits its width")
        << QSize(500, 500) << QSize(100, 233) << PC << QRect(0, 66, 100, 100);

    // With no switches the result is always the picture's own size at the origin, whether or not
    // it fits.
    QTest::newRow("without any switch a small picture sits at the top-left at its own size")
        << QSize(300, 100) << QSize(460, 260) << int(None) << QRect(0, 0, 300, 100);
    QTest::newRow("without any switch a large picture keeps its size past the edges")
        << QSize(600, 400) << QSize(460, 260) << int(None) << QRect(0, 0, 600, 400);
    // (460 - 601) / 2 = -70.5 becomes -70 and (260 - 403) / 2 = -71.5 becomes -71, so the offsets
    // are cut toward zero, not floored.
    QTest::newRow("a centred large picture's negative offsets truncate toward zero")
        << QSize(601, 403) << QSize(460, 260) << int(Center) << QRect(-70, -71, 601, 403);

    // Stretch alone ignores the shape, and with centre too the rectangle already fills the
    // control, so no offset is left.
    QTest::newRow("stretch fills the control whatever the picture's shape")
        << QSize(1024, 768) << QSize(769, 585) << int(Stretch) << QRect(0, 0, 769, 585);
    QTest::newRow("stretch fills the control also with a smaller picture")
        << QSize(100, 80) << QSize(769, 585) << int(Stretch | Center) << QRect(0, 0, 769, 585);
    // 100 × 50 grows to 233 × 116 keeping its 2:1 shape, and (233 - 116) / 2 = 58.
    QTest::newRow("stretch with proportional enlarges a small picture keeping its shape")
        << QSize(100, 50) << QSize(233, 233) << (int(Stretch) | PC) << QRect(0, 58, 233, 116);

    // The empty-picture rows fix what the fit returns for a zero size, so it must cope with
    // dividing by the picture's sides without failing.
    QTest::newRow("an empty picture stays empty, centred in the control")
        << QSize(0, 0) << QSize(233, 233) << PC << QRect(116, 116, 0, 0);
    QTest::newRow("an empty picture stretched proportionally fills the control")
        << QSize(0, 0) << QSize(233, 233) << (int(Stretch) | PC) << QRect(0, 0, 233, 233);
    QTest::newRow("a picture without width but too tall fills a proportional control")
        << QSize(0, 300) << QSize(233, 233) << int(Proportional) << QRect(0, 0, 233, 233);
}

// Runs once for each row of fit_data; QFETCH takes the values by the column names declared there.
void TPictureFitTest::fit()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    QFETCH(int, mode);
    QFETCH(QRect, expected);

    // The three tests fill the switches by position, stretch first, proportional second, centre
    // third.
    const TFitSwitches switches{(mode & Stretch) != 0, (mode & Proportional) != 0,
                                (mode & Center) != 0};
    const TFitRect fit =
        FitPicture(picture.width(), picture.height(), control.width(), control.height(), switches);
    // Comparing whole QRects makes a failure print both rectangles, not just the first field that
    // differs.
    QCOMPARE(QRect(fit.Left, fit.Top, fit.Width, fit.Height), expected);
}

// Runs without a QApplication, so FitPicture has to work with no GUI or core application present.
QTEST_APPLESS_MAIN(TPictureFitTest)
#include "tst_picturefit.moc"

/*
 * Exercises TPictureControl through THost. Each test sets the switches with ApplyMode, loads a
 * JPEG written into dir_, renders the parent, and checks the pixels together with the control's
 * decode count, decoded size and kept size. The rows expect the control to decode only on its
 * first paint and to keep a scaled image until its size changes. They also expect a failed decode
 * to be reported once, and a load that throws to leave the previous picture, fit and kept image
 * untouched. initTestCase writes two shared red files before any other slot runs.
 */
#include "PictureControl.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// What the control paints, checked on its parent's rendering: the fitted rectangle and nothing
// else, decoded once, with broken and missing files handled without leaving a paint event.
class TPictureControlTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every other slot and writes the files that several tests reuse.
    void initTestCase();

    void paintsOnlyTheFittedRectangle_data();
    void paintsOnlyTheFittedRectangle();
    void cutOffPictureKeepsOnlyWhatTheControlShows_data();
    void cutOffPictureKeepsOnlyWhatTheControlShows();
    void shrinkingAveragesEverySourcePixel();
    void parentShowsWhereThePictureNoLongerIs();
    void decodesNoMoreThanTheDrawingNeeds_data();
    void decodesNoMoreThanTheDrawingNeeds();
    void resizedControlShowsMoreOfACutOffPicture();

    void decodesOnceOnFirstPaint();
    void emptyFileIsReportedOnce_data();
    void emptyFileIsReportedOnce();
    void scalesOnlyTheDecodedRows_data();
    void scalesOnlyTheDecodedRows();
    void scalingRefusesTooFewPixels();

    void loadsJpegByExtensionInAnyCase_data();
    void loadsJpegByExtensionInAnyCase();
    void failedLoadKeepsThePicture_data();
    void failedLoadKeepsThePicture();
    void clearedControlPaintsNothing();

private:
    // Holds every file written during the run.
    QTemporaryDir dir_;
    // Exactly 2:1, so its proportional fits come out as easy halves.
    std::string red466x233_;
    std::string red4000x3000_;
};

namespace {

// The bits combine with |, and Proportional | Center is already an int. Single values are wrapped
// in int(...) because the data columns are declared int, and QTest checks the streamed type.
enum TMode { None = 0, Stretch = 1, Proportional = 2, Center = 4 };
constexpr uint32_t Red = 0xffff0000;

// All three switches are set each time, so a later call also clears any switch not in mode.
void ApplyMode(TPictureControl& control, int mode)
{
    control.SetStretch((mode & Stretch) != 0);
    control.SetProportional((mode & Proportional) != 0);
    control.SetCenter((mode & Center) != 0);
}

}   // namespace

void TPictureControlTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Both shared pictures are written once here and reused by several tests.
    red466x233_ = WriteSolidPicture(dir_, "red.jpg", 466, 233, Red);
    red4000x3000_ = WriteSolidPicture(dir_, "camera.jpg", 4000, 3000, Red);
}

void TPictureControlTest::paintsOnlyTheFittedRectangle_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("control");   // in a 500 x 300 parent
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("painted");   // in the parent

    // Fit of 466 x 233 in 233 x 233: it is too large and wider than tall, so Width is 233 and
    // Height is 233 / 2.0 = 116.5, truncated to 116. Centring gives Top (233 - 116) / 2 = 58.
    // Adding the control origin (10, 20) gives (10, 78).
    QTest::newRow("a wide picture in a proportional centred control fills a band across it")
        << QSize(466, 233) << QRect(10, 20, 233, 233) << (Proportional | Center)
        << QRect(10, 78, 233, 116);
    // No switches keeps the picture's own size at offset 0, 0.
    QTest::newRow("a small picture without switches sits top-left at its own size")
        << QSize(300, 100) << QRect(10, 20, 460, 260) << int(None) << QRect(10, 20, 300, 100);
    // The fit stays 600 x 400 and reaches past the control. Painting clips it to the control, so
    // exactly the control's area is red.
    QTest::newRow("a large picture without switches is cut off at the control's edges")
        << QSize(600, 400) << QRect(10, 20, 460, 260) << int(None) << QRect(10, 20, 460, 260);
    // Odd excess sizes: Left is (460 - 601) / 2 = -70 and Top is (260 - 403) / 2 = -71. Both
    // truncate toward zero, and the visible part is still the whole control.
    QTest::newRow("a large centred picture is cut off on all four sides")
        << QSize(601, 403) << QRect(10, 20, 460, 260) << int(Center) << QRect(10, 20, 460, 260);
    // Stretch without Proportional takes the control's size, turning 3:1 into 4:3.
    QTest::newRow("a stretched picture fills the control whatever its shape")
        << QSize(300, 100) << QRect(10, 20, 200, 150) << int(Stretch) << QRect(10, 20, 200, 150);
}

void TPictureControlTest::paintsOnlyTheFittedRectangle()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, control);
    QFETCH(int, mode);
    QFETCH(QRect, painted);

    // The margin around the control must stay HostColour, which catches any paint past the
    // control's edges.
    THost host(QSize(500, 300), control);
    ApplyMode(host.Control(), mode);
    host.Control().LoadFromFile(
        WriteSolidPicture(dir_, "solid.jpg", picture.width(), picture.height(), Red));

    // Control pixels outside the fitted rectangle must also show the parent's colour, so the
    // control may not fill its own background.
    VERIFY_PAINTED(host.Shot(), painted, IsRed);
}

void TPictureControlTest::cutOffPictureKeepsOnlyWhatTheControlShows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("leftEdgeRed");
    QTest::newRow("top-left: the red first columns show at the left edge") << int(None) << true;
    QTest::newRow("centred: the red first columns are cut off") << int(Center) << false;
}

// A 600 x 400 picture, red in its first 40 columns and blue elsewhere, in a 460 x 260 control.
void TPictureControlTest::cutOffPictureKeepsOnlyWhatTheControlShows()
{
    QFETCH(int, mode);
    QFETCH(bool, leftEdgeRed);
    // The control starts at parent x 10. Unswitched, parent x 12 is picture column 2, which is
    // red. Centred, Left is (460 - 600) / 2 = -70, so parent x 12 shows column 72, which is blue.
    // Columns 0 to 39 then land left of the control.
    THost host(QSize(500, 300), QRect(10, 10, 460, 260));
    ApplyMode(host.Control(), mode);
    host.Control().LoadFromFile(WritePicture(
        dir_, "columns.jpg", 600, 400, [](int x, int) { return x < 40 ? Red : 0xff0000ffu; }));
    const QImage shot = host.Shot();
    // Only the visible 460 x 260 part is kept, never the whole 600 x 400.
    QCOMPARE(host.Control().KeptImageSize(), QSize(460, 260));
    QCOMPARE(IsRed(shot.pixel(12, 150)), leftEdgeRed);
    // Parent x 468 is control x 458, which is blue in both modes.
    QVERIFY(!IsRed(shot.pixel(468, 150)));
    // These points lie just left and just right of the control.
    QCOMPARE(shot.pixel(5, 150), HostColour);
    QCOMPARE(shot.pixel(480, 150), HostColour);
}

// One white column in four: an average of all the pixels under each target pixel is a dark
// grey, where sampling a pixel or two would give black or white.
void TPictureControlTest::shrinkingAveragesEverySourcePixel()
{
    // One column in four is white, so a true average is 255 / 4, about 64. A tolerance of 16
    // leaves room for JPEG. A 400 x 400 picture in 100 x 100 puts a 4 x 4 block under each target
    // pixel.
    const std::string path = WritePicture(dir_, "columns.jpg", 400, 400, [](int x, int) {
        return x % 4 == 0 ? 0xffffffffu : 0xff000000u;
    });
    THost host(QSize(120, 120), QRect(10, 10, 100, 100));
    ApplyMode(host.Control(), Proportional);
    host.Control().LoadFromFile(path);

    VERIFY_PAINTED(host.Shot(), QRect(10, 10, 100, 100),
                   [](QRgb pixel) { return qAbs(qGray(pixel) - 64) <= 16; });
}

// In a real window the parent paints under the control only if the control says it is not
// opaque; otherwise a stretched picture made smaller would leave its old edges behind.
void TPictureControlTest::parentShowsWhereThePictureNoLongerIs()
{
    // WindowShot is needed here: unlike Shot, it shows what earlier paints left in the window.
    THost host(QSize(300, 300), QRect(10, 20, 233, 233));
    TPictureControl& control = host.Control();
    ApplyMode(control, Stretch);
    control.LoadFromFile(red466x233_);
    VERIFY_PAINTED(host.WindowShot(), QRect(10, 20, 233, 233), IsRed);

    ApplyMode(control, Proportional | Center);
    // The rows above and below the new band (20 to 77 and 194 to 252) were red a frame earlier and
    // must be HostColour again.
    VERIFY_PAINTED(host.WindowShot(), QRect(10, 78, 233, 116), IsRed);
}

void TPictureControlTest::decodesNoMoreThanTheDrawingNeeds_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<QSize>("kept");

    // Fit: 233 / (4000 / 3000) = 174.75, which truncates to 174. The decode at 1000 x 750 is
    // exactly 4000 / 4 by 3000 / 4.
    QTest::newRow("a camera-sized picture in a 233 x 233 slot is decoded at a quarter of its size")
        << QSize(4000, 3000) << QSize(233, 233) << (Proportional | Center) << QSize(1000, 750)
        << QSize(233, 174);
    // 2400 / 100 = 24. The fit is 100 x 75, and the decode is 2400 / 8 by 1800 / 8.
    QTest::newRow("a picture 24 times its drawn size is decoded at an eighth")
        << QSize(2400, 1800) << QSize(100, 100) << int(Proportional) << QSize(300, 225)
        << QSize(100, 75);
    // 1024 / 233 is about 4.4, and here the whole picture is decoded.
    QTest::newRow("a picture under six times its drawn size is decoded at its own size")
        << QSize(1024, 768) << QSize(233, 233) << int(Proportional) << QSize(1024, 768)
        << QSize(233, 174);
    // Unswitched, the fit stays 4000 x 3000 at 0, 0. Only a region slightly larger than the
    // visible 460 x 260 is decoded.
    QTest::newRow("a camera-sized picture cut off by the slot is decoded only where it shows")
        << QSize(4000, 3000) << QSize(460, 260) << int(None) << QSize(462, 262) << QSize(460, 260);
    // Left is (460 - 4000) / 2 = -1770 and Top is (260 - 3000) / 2 = -1370. The visible part is
    // picture columns 1770 to 2229 and rows 1370 to 1629.
    QTest::newRow("a centred camera-sized picture is decoded only in the middle that shows")
        << QSize(4000, 3000) << QSize(460, 260) << int(Center) << QSize(464, 264)
        << QSize(460, 260);
}

// The pixels decoded on the way are a small multiple of those drawn: a camera's full size
// never exists for a slot that shows a few per cent of it.
void TPictureControlTest::decodesNoMoreThanTheDrawingNeeds()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    QFETCH(int, mode);
    QFETCH(QSize, decoded);
    QFETCH(QSize, kept);

    // The parent is the control plus a 10-pixel margin on each side.
    THost host(control + QSize(20, 20), QRect(QPoint(10, 10), control));
    ApplyMode(host.Control(), mode);
    // The 4000 x 3000 rows reuse the file from initTestCase. Other sizes are written for each row.
    host.Control().LoadFromFile(
        picture == QSize(4000, 3000)
            ? red4000x3000_
            : WriteSolidPicture(dir_, "solid.jpg", picture.width(), picture.height(), Red));
    const QImage shot = host.Shot();
    QCOMPARE(host.Control().DecodedSize(), decoded);
    QCOMPARE(host.Control().KeptImageSize(), kept);
    // FittedRect may reach past the control in cut-off rows, so it is clipped to the control
    // before shifting into parent coordinates.
    const QRect fitted = host.Control().FittedRect().intersected(QRect(QPoint(0, 0), control));
    VERIFY_PAINTED(shot, fitted.translated(10, 10), IsRed);
}

// The part kept of a cut-off picture follows what the control shows.
void TPictureControlTest::resizedControlShowsMoreOfACutOffPicture()
{
    THost host(QSize(500, 300), QRect(10, 10, 300, 200));
    TPictureControl& control = host.Control();
    control.LoadFromFile(WriteSolidPicture(dir_, "large.jpg", 600, 400, Red));
    VERIFY_PAINTED(host.Shot(), QRect(10, 10, 300, 200), IsRed);

    // The kept part grows to match the new visible size. That takes exactly one more decode, which
    // makes two in all.
    control.resize(460, 260);
    VERIFY_PAINTED(host.Shot(), QRect(10, 10, 460, 260), IsRed);
    QCOMPARE(control.KeptImageSize(), QSize(460, 260));
    QCOMPARE(control.DecodeCount(), 2);
}

void TPictureControlTest::decodesOnceOnFirstPaint()
{
    THost host(QSize(300, 300), QRect(0, 0, 233, 233));
    TPictureControl& control = host.Control();
    ApplyMode(control, Proportional);
    control.LoadFromFile(red466x233_);
    // Loading alone decodes nothing. The decode waits for the first paint.
    QCOMPARE(control.DecodeCount(), 0);
    QVERIFY(control.KeptImageSize().isEmpty());

    host.Shot();
    host.Shot();
    host.Shot();
    // Three paints at the same size still share one decode.
    QCOMPARE(control.DecodeCount(), 1);
    QCOMPARE(control.KeptImageSize(), QSize(233, 116));

    // Moving the picture keeps its size: the kept image serves, drawn at the new place.
    control.SetCenter(true);
    // Centring moves the band to Top (233 - 116) / 2 = 58 without changing its size, so the count
    // stays at 1.
    VERIFY_PAINTED(host.Shot(), QRect(0, 58, 233, 116), IsRed);
    QCOMPARE(control.DecodeCount(), 1);

    // A new size needs the full-size pixels again, once.
    control.resize(100, 100);
    // In 100 x 100 the fit becomes 100 x 50 at Top 25. Two paints at that size add only one
    // decode.
    host.Shot();
    const QImage shot = host.Shot();
    QCOMPARE(control.DecodeCount(), 2);
    QCOMPARE(control.KeptImageSize(), QSize(100, 50));
    VERIFY_PAINTED(shot, QRect(0, 25, 100, 50), IsRed);

    // A new picture starts over.
    control.LoadFromFile(red466x233_);
    QCOMPARE(control.DecodeCount(), 0);
    QVERIFY(control.KeptImageSize().isEmpty());
}

void TPictureControlTest::emptyFileIsReportedOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("in a proportional control, with nothing to draw") << int(Proportional);
    QTest::newRow("in a stretched control, fitted to all of it") << int(Stretch);
}

void TPictureControlTest::emptyFileIsReportedOnce()
{
    QFETCH(int, mode);

    // A zero-byte file.
    const std::string path = dir_.filePath("empty.jpg").toStdString();
    QFile empty(QString::fromStdString(path));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    THost host(QSize(300, 300), QRect(10, 10, 233, 233));
    ApplyMode(host.Control(), mode);
    QSignalSpy failures(&host.Control(), &TPictureControl::decodeFailed);

    host.Control().LoadFromFile(path);
    // The load accepts the file: the failure only shows up when a paint decodes it.
    QVERIFY(host.Control().HasPicture());
    QCOMPARE(failures.count(), 0);

    // Repeated paints and a new size must neither draw anything nor report again, so exactly one
    // decodeFailed signal arrives in total.
    for (int repaint = 0; repaint < 3; ++repaint)
        VERIFY_UNPAINTED(host.Shot());
    host.Control().resize(200, 200);
    host.Shot();

    QCOMPARE(failures.count(), 1);
    const QString message = failures.at(0).at(0).toString();
    QVERIFY2(message.startsWith("JPEG error #"), qPrintable(message));
}

void TPictureControlTest::scalesOnlyTheDecodedRows_data()
{
    QTest::addColumn<int>("rowsDecoded");   // of a 400 x 400 picture
    QTest::addColumn<QSize>("deviceSize");
    QTest::addColumn<QSize>("keptSize");   // empty: nothing to draw
    QTest::addColumn<bool>("sharesPixels");

    // The whole picture shrinks to the requested size, changing its shape.
    QTest::newRow("a complete picture is shrunk to the whole size")
        << 400 << QSize(200, 100) << QSize(200, 100) << false;
    // 150 of 400 rows at a height of 200 gives 200 * 150 / 400 = 75 rows.
    QTest::newRow("a picture decoded part-way keeps its share of the height")
        << 150 << QSize(200, 200) << QSize(200, 75) << false;
    // When nothing needs scaling, the kept image uses the decoded buffer itself. The pointer
    // comparison below checks this.
    QTest::newRow("a complete picture drawn at its own size is kept without a copy")
        << 400 << QSize(400, 400) << QSize(400, 400) << true;
    QTest::newRow("a part-way picture drawn at its own size keeps its rows without a copy")
        << 150 << QSize(400, 400) << QSize(400, 150) << true;
    // 100 * 1 / 400 = 0.25, which is less than one row.
    QTest::newRow("a share of less than one row gives nothing to draw")
        << 1 << QSize(100, 100) << QSize() << false;
    QTest::newRow("a picture with no rows decoded gives nothing to draw")
        << 0 << QSize(200, 200) << QSize() << false;
    QTest::newRow("nothing to draw into gives nothing to draw")
        << 400 << QSize(200, 0) << QSize() << false;
}

// The undecoded rows below are zero: scaling them in would darken the bottom edge.
void TPictureControlTest::scalesOnlyTheDecodedRows()
{
    QFETCH(int, rowsDecoded);
    QFETCH(QSize, deviceSize);
    QFETCH(QSize, keptSize);
    QFETCH(bool, sharesPixels);

    // A 400 x 400 picture whose buffer starts all zero.
    TDecodedPicture decoded{400, 400, std::vector<uint32_t>(400 * 400, 0), rowsDecoded,
                            "JPEG error #1"};
    // Only the first rowsDecoded rows turn red. The rows below stay zero.
    std::fill_n(decoded.Pixels.begin(), 400 * rowsDecoded, Red);
    // The buffer's address is captured before the move, so sharesPixels can be checked against it
    // afterwards.
    const uint32_t* pixels = decoded.Pixels.data();

    const QImage kept = ScaleDecodedRows(std::move(decoded), deviceSize);
    if (keptSize.isEmpty()) {
        QVERIFY(kept.isNull());
        return;
    }
    QCOMPARE(kept.size(), keptSize);
    QCOMPARE(kept.constBits() == reinterpret_cast<const uchar*>(pixels), sharesPixels);
    // Every kept pixel must be red. A zero row blended in would fail IsRed.
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            QVERIFY2(IsRed(kept.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void TPictureControlTest::scalingRefusesTooFewPixels()
{
    // The buffer is one row short of 400 x 400, yet claims all 400 rows were decoded.
    TDecodedPicture decoded{400, 400, std::vector<uint32_t>(400 * 399, Red), 400, ""};
    QVERIFY(ScaleDecodedRows(std::move(decoded), QSize(100, 100)).isNull());
}

void TPictureControlTest::loadsJpegByExtensionInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a lower-case .jpg") << "seed.jpg";
    QTest::newRow("an upper-case .JPG") << "SEED.JPG";
    QTest::newRow("a .jpeg") << "seed.jpeg";
    // The folder's dot must not be taken for the extension.
    QTest::newRow("a mixed-case .JpEg in a folder with a dot") << "v1.2/seed.JpEg";
}

void TPictureControlTest::loadsJpegByExtensionInAnyCase()
{
    QFETCH(QString, name);
    // The folder is needed only by the row with a folder in its name. Creating it again is
    // harmless.
    QVERIFY(QDir(dir_.path()).mkpath("v1.2"));
    const std::string path = WriteSolidPicture(dir_, name.toStdString(), 30, 20, Red);

    // A control without a parent or paint: the fit is already known right after the load.
    TPictureControl control;
    control.resize(100, 100);
    control.LoadFromFile(path);
    QVERIFY(control.HasPicture());
    QCOMPARE(control.FittedRect(), QRect(0, 0, 30, 20));
}

void TPictureControlTest::failedLoadKeepsThePicture_data()
{
    // Names not ending in .jpg get a copy of the red JPEG. Their failure must then come from the
    // name, not the content.
    QTest::addColumn<QString>("name");   // in the fixture folder; only .jpg names are missing
    QTest::addColumn<QString>("message");

    QTest::newRow("a missing file") << "missing.jpg"
                                    << "Cannot open file %1";
    QTest::newRow("a JPEG file named .png") << "picture.png"
                                            << "Unknown picture file extension (.png)";
    QTest::newRow("a JPEG file without an extension") << "picture"
                                                      << "Unknown picture file extension ()";
    QTest::newRow("a JPEG file in a folder with a dot, without an extension")
        << "v1.2/picture"
        << "Unknown picture file extension ()";
}

void TPictureControlTest::failedLoadKeepsThePicture()
{
    QFETCH(QString, name);
    QFETCH(QString, message);

    QVERIFY(QDir(dir_.path()).mkpath("v1.2"));
    const std::string path = dir_.filePath(name).toStdString();
    if (!name.endsWith(".jpg"))
        QFile::copy(QString::fromStdString(red466x233_), QString::fromStdString(path));

    THost host(QSize(300, 300), QRect(0, 0, 233, 233));
    TPictureControl& control = host.Control();
    ApplyMode(control, Proportional | Center);
    // A good picture is loaded and painted first, so it has been decoded once before the failing
    // load.
    control.LoadFromFile(red466x233_);
    host.Shot();

    try {
        control.LoadFromFile(path);
        // Reached only if LoadFromFile returned instead of throwing TPictureError.
        QFAIL("the load should have failed");
    } catch (const TPictureError& error) {
        // The path in the message uses the platform's native separators.
        QCOMPARE(QString::fromStdString(error.what()),
                 message.replace("%1", QDir::toNativeSeparators(QString::fromStdString(path))));
    }
    QVERIFY(control.HasPicture());
    QCOMPARE(control.FittedRect(), QRect(0, 58, 233, 116));
    VERIFY_PAINTED(host.Shot(), QRect(0, 58, 233, 116), IsRed);
    // The count is still 1, so the failed load did not throw away the kept image.
    QCOMPARE(control.DecodeCount(), 1);
}

void TPictureControlTest::clearedControlPaintsNothing()
{
    THost host(QSize(300, 300), QRect(10, 10, 233, 233));
    TPictureControl& control = host.Control();
    ApplyMode(control, Stretch);
    control.LoadFromFile(red466x233_);
    // Parent point (100, 100) lies inside the stretched control, which spans 10 to 242.
    QVERIFY(IsRed(host.Shot().pixel(100, 100)));

    control.Clear();
    QVERIFY(!control.HasPicture());
    // After Clear the fit is an empty QRect, and nothing remains to paint.
    QCOMPARE(control.FittedRect(), QRect());
    QVERIFY(control.KeptImageSize().isEmpty());
    VERIFY_UNPAINTED(host.Shot());
}

// QTEST_MAIN supplies main, creating the application that the widgets need before the slots run.
QTEST_MAIN(TPictureControlTest)
#include "tst_picturecontrol.moc"

#include "PictureControl.h"
#include "PictureFixtures.h"

#include <QTest>

// Run with QT_SCALE_FACTOR=2: the picture is kept and drawn at two device pixels to each
// logical one, so it stays sharp on such a screen.
class TPictureControlScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsThePictureAtDevicePixels();
    void drawsEveryDevicePixelOfThePicture();
    void decodesACameraSizedPictureAtTheSizeDrawn();

private:
    QTemporaryDir dir_;
};

void TPictureControlScaledScreenTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    QWidget probe;
    QCOMPARE(probe.devicePixelRatioF(), 2.0);
}

void TPictureControlScaledScreenTest::keepsThePictureAtDevicePixels()
{
    THost host(QSize(300, 300), QRect(10, 10, 233, 233));
    TPictureControl& control = host.Control();
    control.SetProportional(true);
    control.SetCenter(true);
    control.LoadFromFile(WriteSolidPicture(dir_, "red.jpg", 466, 233, 0xffff0000));

    const QImage shot = host.Shot();
    QCOMPARE(control.FittedRect(), QRect(0, 58, 233, 116));
    QCOMPARE(control.KeptImageSize(), QSize(466, 232));
    VERIFY_PAINTED(shot, QRect(10, 68, 233, 116), IsRed, 2);
}

// Columns one device pixel wide survive only if nothing on the way drops to logical pixels.
void TPictureControlScaledScreenTest::drawsEveryDevicePixelOfThePicture()
{
    const std::string path = WritePicture(dir_, "columns.jpg", 200, 100, [](int x, int) {
        return x % 2 == 0 ? 0xffffffffu : 0xff000000u;
    });
    THost host(QSize(120, 120), QRect(10, 10, 100, 100));
    TPictureControl& control = host.Control();
    control.SetProportional(true);
    control.LoadFromFile(path);

    const QImage shot = host.Shot();
    QCOMPARE(control.KeptImageSize(), QSize(200, 100));
    for (int y = 20; y < 120; y += 33) {
        for (int x = 20; x + 1 < 220; ++x) {
            const int contrast = qGray(shot.pixel(x, y)) - qGray(shot.pixel(x + 1, y));
            QVERIFY2(qAbs(contrast) > 128,
                     qPrintable(QStringLiteral("device pixels (%1, %2) and the next differ by %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(contrast)));
        }
    }
}

// Twice the device pixels need a larger scale than at ratio 1, but still not the full size.
void TPictureControlScaledScreenTest::decodesACameraSizedPictureAtTheSizeDrawn()
{
    THost host(QSize(300, 300), QRect(10, 10, 233, 233));
    TPictureControl& control = host.Control();
    control.SetProportional(true);
    control.SetCenter(true);
    control.LoadFromFile(WriteSolidPicture(dir_, "camera.jpg", 4000, 3000, 0xffff0000));

    const QImage shot = host.Shot();
    QCOMPARE(control.DecodedSize(), QSize(2000, 1500));
    QCOMPARE(control.KeptImageSize(), QSize(466, 348));
    VERIFY_PAINTED(shot, QRect(10, 39, 233, 174), IsRed, 2);
}

QTEST_MAIN(TPictureControlScaledScreenTest)
#include "tst_picturecontrol_dpr2.moc"

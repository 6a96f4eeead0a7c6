#include "JpegWriter.h"
#include "PictureControl.h"
#include "PictureFit.h"
#include "PictureFixtures.h"
#include "TexturedPicture.h"

#include <QTest>

#include <array>
#include <map>

// Photographs drawn by the control in every slot of both editions look as they would from a
// full-size decode scaled smoothly: decoding at libjpeg's own scale and only the shown part
// changes how fast and how much memory, not the picture. Run at ratio 1 and, with
// QT_SCALE_FACTOR=2, at two device pixels to a logical one.
class TPictureFidelityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsWhatAFullDecodeDraws_data();
    void drawsWhatAFullDecodeDraws();

private:
    std::map<QString, TJpegPicture> pictures_;
};

namespace {

enum TMode { None = 0, Stretch = 1, Proportional = 2, Center = 4 };

struct TFixture {
    const char* Name;
    int Width;
    int Height;
    TJpegWriteOptions Options;
};

// Camera-like quality; each photograph is encoded once and shared by its rows.
const TFixture Fixtures[] = {
    {"a 300 x 200 photograph", 300, 200, {.Quality = 90}},
    {"a 1024 x 768 photograph", 1024, 768, {.Quality = 90}},
    {"a 2400 x 1800 photograph with full colour detail (4:4:4)",
     2400,
     1800,
     {.Quality = 90, .Chroma = TJpegChroma::Full}},
    {"a 4000 x 3000 camera photograph (4:2:0)", 4000, 3000, {.Quality = 90}},
    {"a tall 1800 x 2400 photograph", 1800, 2400, {.Quality = 90}},
    {"a grey 1600 x 1200 photograph", 1600, 1200, {.Quality = 90, .StoredAs = TJpegStoredAs::Grey}},
    {"a CMYK 1200 x 900 photograph", 1200, 900, {.Quality = 90, .StoredAs = TJpegStoredAs::CMYK}},
    {"a progressive 2000 x 1500 photograph",
     2000,
     1500,
     {.Quality = 90, .Encoding = TJpegEncoding::Progressive}},
};

struct TSlot {
    const char* Name;
    QSize Size;
    int Mode;
};

// Every picture control of both editions' layouts, by size and mode.
const TSlot Slots[] = {
    {"the 233 x 233 proportional centred slot", {233, 233}, Proportional | Center},
    {"the 460 x 260 slot without switches", {460, 260}, None},
    {"the themed 169 x 297 proportional slot", {169, 297}, Proportional},
    {"the plain 169 x 300 proportional centred slot", {169, 300}, Proportional | Center},
    {"the themed quiz window's 769 x 585 stretched background", {769, 585}, Stretch},
    {"the themed start page's 121 x 161 stretched strip", {121, 161}, Stretch},
};

constexpr QPoint ControlAt(10, 10);   // in the host, so painting past the control would show

struct TDifference {
    double Mean = 0;         // over every channel of every pixel of the picture
    int Percentile999 = 0;   // 99.9 % of channel differences are at most this
    int Max = 0;
    QString Outside;   // the first pixel outside the picture that is not the host's
};

int Channel(QRgb pixel, int shift)
{
    return int(pixel >> shift & 0xff);
}

// Compares a shot with the expected picture drawn at `picture` (device pixels) in the host.
TDifference Compare(const QImage& shot, const QImage& expected, QPoint picture)
{
    TDifference result;
    std::array<int64_t, 256> counts{};
    const QRect inside(picture, expected.size());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb got = shot.pixel(x, y);
            if (!inside.contains(x, y)) {
                if (got != HostColour && result.Outside.isEmpty())
                    result.Outside = QStringLiteral("(%1, %2)").arg(x).arg(y);
                continue;
            }
            const QRgb want = expected.pixel(x - picture.x(), y - picture.y());
            for (const int shift : {16, 8, 0})
                ++counts[size_t(std::abs(Channel(got, shift) - Channel(want, shift)))];
        }
    const int64_t total = int64_t(inside.width()) * inside.height() * 3;
    int64_t sum = 0, seen = 0;
    result.Percentile999 = -1;
    for (int d = 0; d < 256; ++d) {
        sum += counts[size_t(d)] * d;
        seen += counts[size_t(d)];
        if (counts[size_t(d)] > 0)
            result.Max = d;
        if (result.Percentile999 < 0 && seen * 1000 >= total * 999)
            result.Percentile999 = d;
    }
    result.Mean = total > 0 ? double(sum) / double(total) : 0;
    return result;
}

}   // namespace

void TPictureFidelityTest::initTestCase()
{
    for (const TFixture& fixture : Fixtures) {
        const std::vector<uint8_t> bytes =
            EncodeJpeg(fixture.Width, fixture.Height,
                       TexturedPixels(fixture.Width, fixture.Height, uint32_t(fixture.Width)),
                       fixture.Options);
        pictures_.emplace(fixture.Name, TJpegPicture::LoadFromBytes(bytes, fixture.Name));
    }
}

void TPictureFidelityTest::drawsWhatAFullDecodeDraws_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("slot");
    QTest::addColumn<int>("mode");
    for (const TFixture& fixture : Fixtures)
        for (const TSlot& slot : Slots)
            QTest::addRow("%s in %s", fixture.Name, slot.Name)
                << QString(fixture.Name) << slot.Size << slot.Mode;
}

void TPictureFidelityTest::drawsWhatAFullDecodeDraws()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, slot);
    QFETCH(int, mode);
    const TJpegPicture& picture = pictures_.at(fixture);

    THost host(slot + QSize(20, 20), QRect(ControlAt, slot));
    TPictureControl& control = host.Control();
    const TFitSwitches switches{(mode & Stretch) != 0, (mode & Proportional) != 0,
                                (mode & Center) != 0};
    control.SetStretch(switches.Stretch);
    control.SetProportional(switches.Proportional);
    control.SetCenter(switches.Center);
    control.SetPicture(picture);
    const QImage shot = host.Shot();
    const qreal ratio = control.devicePixelRatioF();
    QCOMPARE(control.DecodeCount(), 1);

    // The fit is taken from the header's full size, whatever scale the decoder used.
    const TFitRect fit =
        FitPicture(picture.Width(), picture.Height(), slot.width(), slot.height(), switches);
    const QRect fitted(fit.Left, fit.Top, fit.Width, fit.Height);
    QCOMPARE(control.FittedRect(), fitted);

    const TKeptPicture reference =
        KeepDrawnPartOfFullDecode(picture, fitted, QRect(QPoint(0, 0), slot), ratio);
    QVERIFY(reference.Error.empty());
    QCOMPARE(QRect(reference.At, reference.Image.size() / ratio),
             fitted.intersected(QRect(QPoint(0, 0), slot)));
    const TDifference difference =
        Compare(shot, reference.Image, (ControlAt + reference.At) * ratio);
    const QString summary = QStringLiteral("mean %1, 99.9th percentile %2, largest %3; "
                                           "decoded %4 x %5 for %6 x %7 device pixels")
                                .arg(difference.Mean, 0, 'f', 3)
                                .arg(difference.Percentile999)
                                .arg(difference.Max)
                                .arg(control.DecodedSize().width())
                                .arg(control.DecodedSize().height())
                                .arg(control.KeptImageSize().width())
                                .arg(control.KeptImageSize().height());
    QVERIFY2(difference.Outside.isEmpty(),
             qPrintable("painted outside the picture at " + difference.Outside));
    if (fitted.size() == QSize(picture.Width(), picture.Height())) {
        QVERIFY2(difference.Max == 0, qPrintable(summary));
    } else {
        QVERIFY2(difference.Mean <= 1.5, qPrintable(summary));
        QVERIFY2(difference.Percentile999 <= 8, qPrintable(summary));
    }
}

QTEST_MAIN(TPictureFidelityTest)
#include "tst_picturefidelity.moc"

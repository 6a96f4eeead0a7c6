// HEIC and AVIF photographs come out upright, whatever turning their file asks for; files that
// cannot be decoded say what they are and what to do.

#include "HeifFixture.h"
#include "HeifPicture.h"

#include <QTest>

namespace {

// A stored picture with a red top-left quarter and a blue bottom-right one.
QImage Marked(int w, int h)
{
    // For 160 × 96 the red quarter covers x 0..39 and y 0..23, so the point (10, 10) lies well
    // inside it.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x < w / 4 && y < h / 4)
                image.setPixel(x, y, qRgb(230, 20, 20));
            if (x >= w * 3 / 4 && y >= h * 3 / 4)
                image.setPixel(x, y, qRgb(20, 20, 230));
        }
    return image;
}

// Where a point of the stored picture is shown once the EXIF orientation has turned it.
QPoint Shown(QPoint stored, QSize size, int orientation)
{
    // The result is in the shown picture's frame, whose sides are swapped for orientations 5 to 8.
    // For example, orientation 6 on 160 × 96 sends (10, 10) to (96 − 1 − 10, 10) = (85, 10).
    const int x = stored.x(), y = stored.y(), w = size.width(), h = size.height();
    switch (orientation) {
    case 2:
        return {w - 1 - x, y};
    case 3:
        return {w - 1 - x, h - 1 - y};
    case 4:
        return {x, h - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {h - 1 - y, x};
    case 7:
        return {h - 1 - y, w - 1 - x};
    case 8:
        return {y, w - 1 - x};
    default:
        return stored;
    }
}

// Wide margins absorb the colour shifts of lossy coding; the gray ground fails both tests because
// its channels are all well above 90.
bool Greenish(QRgb c)
{
    return qGreen(c) > 150 && qRed(c) < 90 && qBlue(c) < 90;
}

bool Reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Used only in the skip message.
const char* CodecName(THeifCodec codec)
{
    return codec == THeifCodec::Hevc ? "HEVC" : "AV1";
}

}   // namespace

class TstHeifPicture : public QObject {
    Q_OBJECT

private slots:
    void FormatIsToldByTheFirstBytes();
    void TurnedAsTheFileSays_data();
    void TurnedAsTheFileSays();
    void PaddingOfTheCodingIsCut_data();
    void PaddingOfTheCodingIsCut();
    void UnreadableFilesSayWhy_data();
    void UnreadableFilesSayWhy();
};

// Each head is passed as exactly 12 bytes: a box size, ftyp, and one brand.
void TstHeifPicture::FormatIsToldByTheFirstBytes()
{
    const auto of = [](const char* head) {
        return HeifFormatOf(reinterpret_cast<const uint8_t*>(head), 12);
    };
    // The declared box length of 24 runs past the 12 bytes given; HeifFormatOf caps it at the
    // size, so it reads only the major brand.
    QCOMPARE(of("\0\0\0\x18"
                "ftypheic"),
             QStringLiteral("HEIC"));
    // the brand of the container alone: any codec may be inside
    QCOMPARE(of("\0\0\0\x18"
                "ftypmif1"),
             QStringLiteral("HEIF"));
    QCOMPARE(of("\0\0\0\x18"
                "ftypavif"),
             QStringLiteral("AVIF"));
    QCOMPARE(of("\0\0\0\x18"
                "ftypmp42"),
             QString());
    // The start of a JPEG: bytes 4..7 are not ftyp, so no brand is read at all.
    QCOMPARE(of("\xff\xd8\xff\xe0\0\x10JFIF\0\x01"), QString());
    // an AVIF profile's brand first, avif among the compatible ones
    QCOMPARE(HeifFormatOf(reinterpret_cast<const uint8_t*>("\0\0\0\x18"
                                                           "ftypMA1B\0\0\0\0mif1avif"),
                          24),
             QStringLiteral("AVIF"));
    // Eight bytes are fewer than the 12 needed, so the result is empty before any brand is looked
    // at.
    QCOMPARE(HeifFormatOf(reinterpret_cast<const uint8_t*>("\0\0\0\x18"
                                                           "ftyp"),
                          8),
             QString());
}

// Every row encodes Marked(160, 96) under one orientation. For example, orientation 3 puts the
// stored (10, 10) at (149, 85) by Shown, so (150, 86) is still red; only orientation 1 is reported
// as not turned.
void TstHeifPicture::TurnedAsTheFileSays_data()
{
    QTest::addColumn<THeifCodec>("codec");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<QPoint>("redAt");   // where the stored top-left corner ends up
    QTest::addColumn<bool>("turned");    // told as turned
    const QSize wide(160, 96), tall(96, 160);
    QTest::newRow("HEIC as stored") << THeifCodec::Hevc << 1 << wide << QPoint(10, 10) << false;
    QTest::newRow("HEIC mirrored") << THeifCodec::Hevc << 2 << wide << QPoint(150, 10) << true;
    QTest::newRow("HEIC upside down") << THeifCodec::Hevc << 3 << wide << QPoint(150, 86) << true;
    // Orientation 6 swaps the sides, so the upright picture is 96 × 160.
    QTest::newRow("HEIC turned right (phone held upright)")
        << THeifCodec::Hevc << 6 << tall << QPoint(86, 10) << true;
    QTest::newRow("HEIC turned left") << THeifCodec::Hevc << 8 << tall << QPoint(10, 150) << true;
    QTest::newRow("AVIF as stored") << THeifCodec::Av1 << 1 << wide << QPoint(10, 10) << false;
    QTest::newRow("AVIF turned right") << THeifCodec::Av1 << 6 << tall << QPoint(86, 10) << true;
}

void TstHeifPicture::TurnedAsTheFileSays()
{
    QFETCH(THeifCodec, codec);
    QFETCH(int, orientation);
    QFETCH(QSize, upright);
    QFETCH(QPoint, redAt);
    QFETCH(bool, turned);
    // With no encoder for the codec the file is empty and the row is skipped rather than failed.
    const std::vector<uint8_t> file = EncodeHeif(Marked(160, 96), orientation, codec);
    if (file.empty())
        QSKIP(qPrintable(QStringLiteral("no %1 encoder on this computer").arg(CodecName(codec))));
    // The name only appears in messages; an AVIF read under a .HEIC name still works.
    const THeifPicture picture = ReadHeif(file, QStringLiteral("IMG_0001.HEIC"));
    QVERIFY2(picture.Error.isEmpty(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.size(), upright);
    QCOMPARE(picture.Image.format(), QImage::Format_RGB32);
    QCOMPARE(picture.Turned, turned);
    // On failure, the pixel found is printed in hex.
    QVERIFY2(Reddish(picture.Image.pixel(redAt)),
             qPrintable(QStringLiteral("pixel %1,%2 is %3")
                            .arg(redAt.x())
                            .arg(redAt.y())
                            .arg(picture.Image.pixel(redAt), 0, 16)));
}

// All eight orientations are tried: the padding lies along the stored right and bottom edges, and
// each turn or mirror moves it to a different pair of edges.
void TstHeifPicture::PaddingOfTheCodingIsCut_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("as stored") << 1;
    QTest::newRow("mirrored") << 2;
    QTest::newRow("upside down") << 3;
    QTest::newRow("flipped") << 4;
    QTest::newRow("transposed") << 5;
    QTest::newRow("turned right") << 6;
    QTest::newRow("transversed") << 7;
    QTest::newRow("turned left") << 8;
}

// A coded picture of whole blocks, 8 green pixels wider and higher than the picture its ispe
// gives: the green never shows, whichever way the file turns it.
void TstHeifPicture::PaddingOfTheCodingIsCut()
{
    QFETCH(int, orientation);
    // Columns from 152 and rows from 88 are painted green. WithPaddedCoding then makes ispe say
    // 152 × 88, so exactly the green is padding.
    QImage coded = Marked(160, 96);
    for (int y = 0; y < coded.height(); ++y)
        for (int x = 0; x < coded.width(); ++x)
            if (x >= 152 || y >= 88)
                coded.setPixel(x, y, qRgb(20, 220, 20));
    const std::vector<uint8_t> file = EncodeHeif(coded, orientation);
    if (file.empty())
        QSKIP("no HEVC encoder on this computer");
    const THeifPicture picture =
        ReadHeif(WithPaddedCoding(file, 8), QStringLiteral("IMG_0002.HEIC"));
    QVERIFY2(picture.Error.isEmpty(), qPrintable(picture.Error));
    const QSize stored(152, 88);
    // Orientations above 4 swap width and height.
    QCOMPARE(picture.Image.size(), orientation > 4 ? stored.transposed() : stored);
    const QImage& shown = picture.Image;
    // Rows 1 and height − 2 are scanned, and below them columns 1 and width − 2: any padding left
    // in would show along one of the four edges.
    for (int x = 0; x < shown.width(); ++x)
        for (int y : {1, shown.height() - 2})
            QVERIFY2(!Greenish(shown.pixel(x, y)),
                     qPrintable(QStringLiteral("green at %1,%2").arg(x).arg(y)));
    for (int y = 0; y < shown.height(); ++y)
        for (int x : {1, shown.width() - 2})
            QVERIFY2(!Greenish(shown.pixel(x, y)),
                     qPrintable(QStringLiteral("green at %1,%2").arg(x).arg(y)));
    // The red corner of the 152 × 88 picture must land where Shown puts it for this orientation.
    QVERIFY(Reddish(shown.pixel(Shown(QPoint(10, 10), stored, orientation))));
}

// `says` must appear in the error, and no '|'-separated word of `neverSays` may. Rows that need an
// encoded file are added only where an encoder exists.
void TstHeifPicture::UnreadableFilesSayWhy_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("neverSays");
    const std::vector<uint8_t> heic = EncodeHeif(Marked(64, 64), 1);
    const std::vector<uint8_t> avif = EncodeHeif(Marked(64, 64), 1, THeifCodec::Av1);
    // Copies at most n bytes; the default size_t(-1) means the whole file.
    const auto bytes = [](const std::vector<uint8_t>& v, size_t n = size_t(-1)) {
        return QByteArray(reinterpret_cast<const char*>(v.data()),
                          qsizetype(std::min(n, v.size())));
    };
    if (!heic.empty()) {
        // Half a file must read as damaged and never be taken for a sequence.
        QTest::newRow("HEIC cut short") << bytes(heic, heic.size() / 2) << "damaged"
                                        << "sequence";
        // The default type vvc1 is named as VVC, and HEIC's advice includes the camera setting
        // "Most Compatible".
        QTest::newRow("HEIC in a codec this computer lacks, with no package named")
            << bytes(WithUnknownCodec(heic)) << "Most Compatible"
            << "package";
        // the codec named as the file's item type gives it
        for (const auto& [type, name] :
             {std::pair{"vvc1", "VVC (H.266)"}, std::pair{"avc1", "AVC (H.264)"},
              std::pair{"j2k1", "JPEG 2000"}})
            QTest::addRow("HEIF coded as %s names its codec", name)
                << bytes(WithUnknownCodec(heic, type))
                << QStringLiteral("coded as %1, and this computer has no decoder for %1")
                       .arg(QLatin1String(name))
                << "damaged";
    }
    // AVIF's advice is the shorter one, with no camera setting in it.
    if (!avif.empty())
        QTest::newRow("AVIF in a codec this computer lacks, with no package named")
            << bytes(WithUnknownCodec(avif)) << "save it as a JPEG in the program that made it"
            << "package|damaged|not a picture";
    // There is no meta box, so libheif fails; the avis brand and the moov box make IsSequence
    // true, giving the sequence message.
    QTest::newRow("an AVIF sequence is named as one, not as damaged or undecodable")
        << bytes(AvifSequence()) << "sequence of moving pictures in AVIF format"
        << "damaged|package|decoder";
    // An ftyp alone, with no moov box after it, so the failure cannot be taken for a sequence.
    QTest::newRow("only the header of a HEIC") << QByteArray("\0\0\0\x18"
                                                             "ftypheic\0\0\0\0mif1heic",
                                                             24)
                                               << "damaged"
                                               << "sequence";
}

void TstHeifPicture::UnreadableFilesSayWhy()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    QFETCH(QString, neverSays);
    const std::vector<uint8_t> bytes(file.begin(), file.end());
    const THeifPicture picture = ReadHeif(bytes, QStringLiteral("IMG_0002.HEIC"));
    // However the read fails, no image comes back and the message names the file.
    QVERIFY(picture.Image.isNull());
    QVERIFY2(picture.Error.contains(QStringLiteral("IMG_0002.HEIC")), qPrintable(picture.Error));
    QVERIFY2(picture.Error.contains(says), qPrintable(picture.Error));
    for (const QString& word : neverSays.split('|'))
        QVERIFY2(!picture.Error.contains(word), qPrintable(picture.Error));
}

// A QCoreApplication is enough: the tests use QImage but open no window.
QTEST_GUILESS_MAIN(TstHeifPicture)
#include "tst_heifpicture.moc"

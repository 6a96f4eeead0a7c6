#include "ExifOrientation.h"

#include <QTest>

namespace {

using TBytes = std::vector<uint8_t>;

TBytes operator+(TBytes a, const TBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TBytes Text(const char* text, size_t size)
{
    return TBytes(text, text + size);
}

// A segment: marker, then the big-endian length that counts itself.
TBytes Segment(uint8_t marker, const TBytes& payload)
{
    const size_t length = payload.size() + 2;
    return TBytes{0xff, marker, uint8_t(length >> 8), uint8_t(length & 0xff)} + payload;
}

// IFD0 with one orientation entry in the given byte order.
TBytes Tiff(bool bigEndian, uint16_t orientation, uint16_t type = 3, uint32_t count = 1)
{
    const auto u16 = [&](uint16_t v) {
        return bigEndian ? TBytes{uint8_t(v >> 8), uint8_t(v)}
                         : TBytes{uint8_t(v), uint8_t(v >> 8)};
    };
    const auto u32 = [&](uint32_t v) {
        return bigEndian ? u16(uint16_t(v >> 16)) + u16(uint16_t(v))
                         : u16(uint16_t(v)) + u16(uint16_t(v >> 16));
    };
    return Text(bigEndian ? "MM" : "II", 2) + u16(42) + u32(8) + u16(1) + u16(0x0112) + u16(type) +
           u32(count) + u16(orientation) + u16(0) + u32(0);
}

TBytes Exif(const TBytes& tiff)
{
    return Segment(0xe1, Text("Exif\0\0", 6) + tiff);
}

const TBytes Soi{0xff, 0xd8};
const TBytes Sos = Segment(0xda, {1, 1, 0, 0, 63, 0});

}   // namespace

class TestExifOrientation : public QObject {
    Q_OBJECT

private slots:
    void readsTheOrientationTag_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("orientation");
        const auto row = [](const char* name, const TBytes& bytes, int orientation) {
            QTest::newRow(name) << QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()))
                                << orientation;
        };
        const TBytes jfif = Segment(0xe0, Text("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
        row("a phone's big-endian block turned a quarter", Soi + Exif(Tiff(true, 6)) + Sos, 6);
        row("a camera's little-endian block upside down", Soi + Exif(Tiff(false, 3)) + Sos, 3);
        row("the block found after a JFIF header", Soi + jfif + Exif(Tiff(true, 8)) + Sos, 8);
        row("fill bytes before a marker are passed over",
            Soi + TBytes{0xff} + Exif(Tiff(true, 5)) + Sos, 5);
        row("no Exif block means none", Soi + jfif + Sos, 0);
        row("an Exif block after the picture data is not the picture's",
            Soi + Sos + Exif(Tiff(true, 6)), 0);
        row("a value outside 1..8 means none", Soi + Exif(Tiff(true, 9)) + Sos, 0);
        row("a tag of the wrong type means none", Soi + Exif(Tiff(true, 6, 4)) + Sos, 0);
        row("a tag with two values means none", Soi + Exif(Tiff(true, 6, 3, 2)) + Sos, 0);
        TBytes cut = Soi + Exif(Tiff(true, 6));
        cut.resize(cut.size() - 8);
        row("a block cut short inside its entry means none", cut, 0);
        TBytes far = Tiff(true, 6);
        far[7] = 0xf0;   // IFD0 beyond the block
        row("a directory beyond the block means none", Soi + Exif(far) + Sos, 0);
        TBytes many = Tiff(true, 6);
        many[8] = 0xff;   // 65000-odd entries in a block of one, none of them the orientation
        many[9] = 0x00;
        many[11] = 0x13;
        row("more entries than the block holds are read only as far as it goes",
            Soi + Exif(many) + Sos, 0);
        TBytes longer = Soi + Exif(Tiff(true, 6));
        longer[4] = 0x7f;   // a segment length past the file's end
        row("a segment longer than the file means none", longer, 0);
        row("a PNG is not read at all", Text("\x89PNG\r\n\x1a\n", 8) + Exif(Tiff(true, 6)), 0);
        row("an empty file means none", {}, 0);
    }

    void readsTheOrientationTag()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, orientation);
        QCOMPARE(ExifOrientation(TBytes(file.begin(), file.end())), orientation);
    }

    // A 3 × 2 picture "abc/def" as it is meant to be seen under each orientation.
    void turnsThePixelsUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("shown");   // rows separated by '/'
        QTest::newRow("1 is already upright") << 1 << "abc/def";
        QTest::newRow("2 is mirrored left to right") << 2 << "cba/fed";
        QTest::newRow("3 is turned half round") << 3 << "fed/cba";
        QTest::newRow("4 is mirrored top to bottom") << 4 << "def/abc";
        QTest::newRow("5 is mirrored along the main diagonal") << 5 << "ad/be/cf";
        QTest::newRow("6 is turned a quarter clockwise") << 6 << "da/eb/fc";
        QTest::newRow("7 is mirrored along the other diagonal") << 7 << "fc/eb/da";
        QTest::newRow("8 is turned a quarter anticlockwise") << 8 << "cf/be/ad";
        QTest::newRow("an unknown value leaves the pixels") << 0 << "abc/def";
    }

    void turnsThePixelsUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QString, shown);
        const TPixels upright = Upright({3, 2, {'a', 'b', 'c', 'd', 'e', 'f'}}, orientation);
        QString rows;
        for (int y = 0; y < upright.Height; ++y) {
            if (y > 0)
                rows += '/';
            for (int x = 0; x < upright.Width; ++x)
                rows += QChar(char(upright.Pixels[size_t(y * upright.Width + x)]));
        }
        QCOMPARE(rows, shown);
    }
};

QTEST_GUILESS_MAIN(TestExifOrientation)
#include "tst_exiforientation.moc"

/*
 * Checks ExifOrientation, PngOrWebpExifOrientation and Upright against files built byte by byte in
 * memory. Small helpers make a JPEG segment whose length counts itself, a 26-byte TIFF block
 * holding a single IFD0 entry for tag 0x0112, and PNG or WebP chunks that wrap it. Each data row
 * joins these pieces into one file and gives the orientation expected, with 0 meaning none. The
 * readers get the bytes as a std::vector<uint8_t>. Upright is checked on a 3 × 2 picture of
 * letters, whose rows, read back, spell out where each pixel landed.
 */
#include "ExifOrientation.h"

#include <QTest>

namespace {

using TBytes = std::vector<uint8_t>;

// Takes a by value, so it can be extended and returned without changing the caller's vector; this
// lets files be written as chains such as Soi + Exif(...) + Sos.
TBytes operator+(TBytes a, const TBytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Copies exactly size bytes, so a string with zero bytes inside, such as "Exif\0\0", keeps them
// where strlen would stop at the first.
TBytes Text(const char* text, size_t size)
{
    return TBytes(text, text + size);
}

// A segment: marker, then the big-endian length that counts itself.
TBytes Segment(uint8_t marker, const TBytes& payload)
{
    // Worked example: an Exif segment around the 26-byte TIFF block has a 32-byte payload, so the
    // length is 34 and is written as 0x00 0x22.
    const size_t length = payload.size() + 2;
    return TBytes{0xff, marker, uint8_t(length >> 8), uint8_t(length & 0xff)} + payload;
}

// IFD0 with one orientation entry in the given byte order.
TBytes Tiff(bool bigEndian, uint16_t orientation, uint16_t type = 3, uint32_t count = 1)
{
    // Writes 16-bit values in the block's byte order, so 42 becomes 00 2A after "MM" and 2A 00
    // after "II".
    const auto u16 = [&](uint16_t v) {
        return bigEndian ? TBytes{uint8_t(v >> 8), uint8_t(v)}
                         : TBytes{uint8_t(v), uint8_t(v >> 8)};
    };
    // Built from two u16 halves in the block's order, so 8 becomes 00 00 00 08 big-endian and 08
    // 00 00 00 little-endian.
    const auto u32 = [&](uint32_t v) {
        return bigEndian ? u16(uint16_t(v >> 16)) + u16(uint16_t(v))
                         : u16(uint16_t(v)) + u16(uint16_t(v >> 16));
    };
    // Layout by offset: the header (byte order, 42, IFD0 at 8), the entry count at 8–9, the tag at
    // 10–11, then type, count, the 16-bit value padded to four bytes, and a zero next-IFD offset,
    // 26 bytes in all; the rows below patch these offsets by index.
    return Text(bigEndian ? "MM" : "II", 2) + u16(42) + u32(8) + u16(1) + u16(0x0112) + u16(type) +
           u32(count) + u16(orientation) + u16(0) + u32(0);
}

TBytes Exif(const TBytes& tiff)
{
    // The segment's payload is the six-byte prefix followed by the TIFF block, so the TIFF header
    // starts six bytes into the payload.
    return Segment(0xe1, Text("Exif\0\0", 6) + tiff);
}

// A PNG chunk or a WebP chunk; the CRC is not looked at for the orientation.
TBytes PngChunk(const char* type, const TBytes& data)
{
    const size_t n = data.size();
    // The four-byte big-endian length counts only the data; it is followed by the type, the data,
    // and four zero bytes in the CRC's place.
    return TBytes{uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)} + Text(type, 4) +
           data + TBytes{0, 0, 0, 0};
}

TBytes WebpChunk(const char* type, const TBytes& data)
{
    const size_t n = data.size();
    // The size is little-endian in three bytes with the fourth left zero, so data of 2^24 bytes or
    // more would be written wrongly.
    TBytes chunk = Text(type, 4) + TBytes{uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), 0} + data;
    // Odd-sized data gets one pad byte that the size does not count, so the next chunk starts at
    // an even offset.
    if (n % 2)
        chunk.push_back(0);
    return chunk;
}

const TBytes PngStart = Text("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", TBytes(13, 1));
const TBytes PngEnd = PngChunk("IEND", {});
// The RIFF size field is left zero and the VP8X data is ten zero bytes.
const TBytes WebpStart = Text("RIFF\0\0\0\0WEBP", 12) + WebpChunk("VP8X", TBytes(10, 0));

const TBytes Soi{0xff, 0xd8};
// The rows place an Exif segment after this to show that a block after the picture data gives 0.
const TBytes Sos = Segment(0xda, {1, 1, 0, 0, 63, 0});

}   // namespace

class TestExifOrientation : public QObject {
    Q_OBJECT

private slots:
    void readsTheOrientationTag_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("orientation");
        // Copies the bytes into a QByteArray, because that is the type the "file" column is
        // declared with.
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
        // Dropping the last 8 bytes removes the next-IFD offset, the padding and the orientation
        // value, while the segment's length still claims the whole block.
        cut.resize(cut.size() - 8);
        row("a block cut short inside its entry means none", cut, 0);
        TBytes far = Tiff(true, 6);
        // This is the low byte of the big-endian IFD0 offset, so IFD0 moves to 0xf0 = 240, far
        // past the 26-byte block.
        far[7] = 0xf0;   // IFD0 beyond the block
        row("a directory beyond the block means none", Soi + Exif(far) + Sos, 0);
        TBytes many = Tiff(true, 6);
        many[8] = 0xff;   // 65000-odd entries in a block of one, none of them the orientation
        many[9] = 0x00;
        // Changing the tag's low byte turns 0x0112 into 0x0113, so the one real entry is not the
        // orientation; the reader has to stop at the block's end instead of finding a match.
        many[11] = 0x13;
        row("more entries than the block holds are read only as far as it goes",
            Soi + Exif(many) + Sos, 0);
        TBytes longer = Soi + Exif(Tiff(true, 6));
        // Byte 4 is the high byte of the Exif segment's length (after SOI's two bytes and the
        // marker's two), so the length becomes at least 0x7f00 = 32512.
        longer[4] = 0x7f;   // a segment length past the file's end
        row("a segment longer than the file means none", longer, 0);
        row("a PNG is not read at all", Text("\x89PNG\r\n\x1a\n", 8) + Exif(Tiff(true, 6)), 0);
        row("an empty file means none", {}, 0);
    }

    void readsTheOrientationTag()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, orientation);
        // Each char is converted to uint8_t, so bytes above 0x7f keep their value.
        QCOMPARE(ExifOrientation(TBytes(file.begin(), file.end())), orientation);
    }

    // A 3 × 2 picture "abc/def" as it is meant to be seen under each orientation.
    // PNG's eXIf and WebP's EXIF chunks, which Qt's readers leave unread.
    void readsTheOrientationOfPngAndWebp_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("orientation");
        const auto row = [](const char* name, const TBytes& bytes, int orientation) {
            QTest::newRow(name) << QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()))
                                << orientation;
        };
        // Twenty bytes of 7 fill the IDAT chunk's data.
        const TBytes idat = PngChunk("IDAT", TBytes(20, 7));
        row("a PNG's eXIf before its data",
            PngStart + PngChunk("eXIf", Tiff(true, 6)) + idat + PngEnd, 6);
        row("a PNG's eXIf after its data, little-endian",
            PngStart + idat + PngChunk("eXIf", Tiff(false, 8)) + PngEnd, 8);
        row("a PNG's eXIf with JPEG's Exif prefix",
            PngStart + PngChunk("eXIf", Text("Exif\0\0", 6) + Tiff(true, 3)) + PngEnd, 3);
        row("a PNG without eXIf means none", PngStart + idat + PngEnd, 0);
        row("an eXIf after the end chunk is not read",
            PngStart + PngEnd + PngChunk("eXIf", Tiff(true, 6)), 0);
        TBytes cutPng = PngStart + PngChunk("eXIf", Tiff(true, 6));
        // Cutting 10 bytes removes the four-byte CRC and the last six bytes of the TIFF data, so
        // the chunk's length runs past the end of the file.
        cutPng.resize(cutPng.size() - 10);
        row("a PNG chunk cut short means none", cutPng, 0);
        row("a WebP's EXIF chunk",
            WebpStart + WebpChunk("VP8 ", TBytes(31, 2)) + WebpChunk("EXIF", Tiff(true, 6)), 6);
        row("a WebP's EXIF with the Exif prefix",
            WebpStart + WebpChunk("EXIF", Text("Exif\0\0", 6) + Tiff(false, 5)), 5);
        row("a WebP without EXIF means none", WebpStart + WebpChunk("VP8 ", TBytes(30, 2)), 0);
        TBytes longWebp = WebpStart + WebpChunk("EXIF", Tiff(true, 6));
        // Counting back from the end, size − 26 is where the data starts, and 2 bytes before it is
        // the third size byte (bits 16–23), so the length becomes 0x7f001a.
        longWebp[longWebp.size() - Tiff(true, 6).size() - 2] = 0x7f;   // a length past the end
        row("a WebP chunk longer than the file means none", longWebp, 0);
        // A valid JPEG must give 0 here, because this reader looks only for PNG and WebP files.
        row("a JPEG is not read here", Soi + Exif(Tiff(true, 6)) + Sos, 0);
        row("an empty file means none", {}, 0);
    }

    void readsTheOrientationOfPngAndWebp()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, orientation);
        QCOMPARE(PngOrWebpExifOrientation(TBytes(file.begin(), file.end())), orientation);
    }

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
        // Any value outside 1..8, 0 here, must return the pixels in their order.
        QTest::newRow("an unknown value leaves the pixels") << 0 << "abc/def";
    }

    void turnsThePixelsUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QString, shown);
        // The picture is 3 wide and 2 high, with pixels row by row: a b c on top, d e f below.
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

/*
 * Qt Test cases for TJpegPicture loading and decoding, driven by pictures from EncodeJpeg and
 * broken files from local fixtures and OddJpeg. init makes a fresh temporary folder with obr/3 in
 * it the current folder, so every fixture path is relative and messages can be checked against the
 * path as given. Data-driven cases pair bytes or a fixture with the expected load message or fault
 * and the decode result. The colour, area and scaling cases encode known pixels, decode them, and
 * compare against expected colours or against a whole decode. On POSIX run as root, the
 * unreadable-file case loads in a forked child that runs as nobody.
 */
#include "BadPictures.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "PortableFile.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using TBytes = std::vector<uint8_t>;
using TPixels = std::vector<uint32_t>;

// Noise, so the entropy data dominates the file and a cut at half lands well past the header.
TPixels NoisePixels(int width, int height)
{
    // Casting both sides to size_t keeps the product from overflowing int.
    TPixels pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t state = 12345;
    for (uint32_t& pixel : pixels) {
        // A linear congruential step from a fixed seed, so every run gets the same noise and the
        // same encoded bytes.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state become RGB, and alpha is forced to opaque.
        pixel = 0xff000000u | state >> 8;
    }
    return pixels;
}

// Sizes that are no multiple of the 16-pixel MCU, so the right and bottom edges get tested;
// the quadrants meet on MCU borders, so each chroma block holds a single colour.
constexpr int PatternWidth = 50, PatternHeight = 37;
// Both splits are multiples of 16, so with 4:2:0 chroma no MCU spans two quadrants.
constexpr int SplitX = 32, SplitY = 16;
const uint32_t QuadrantColours[4] = {0xffd02828, 0xff28b040, 0xff3040d0, 0xfff0e8a0};

int Quadrant(int x, int y)
{
    // Returns 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. For example x 40, y 20 gives
    // 1 + 2 = 3.
    return (x < SplitX ? 0 : 1) + (y < SplitY ? 0 : 2);
}

TPixels QuadrantPixels()
{
    // Fills row by row, the layout EncodeJpeg expects.
    TPixels pixels;
    for (int y = 0; y < PatternHeight; ++y)
        for (int x = 0; x < PatternWidth; ++x)
            pixels.push_back(QuadrantColours[Quadrant(x, y)]);
    return pixels;
}

int Channel(uint32_t pixel, int shift)
{
    return static_cast<int>(pixel >> shift & 0xff);
}

uint32_t GreyOf(uint32_t rgb)
{
    // Uses the BT.601 luma weights. For 0xffd02828: 0.299*208 + 0.587*40 + 0.114*40 = 90.23, which
    // rounds to 90 and gives 0xff5a5a5a.
    const auto y = static_cast<uint32_t>(
        qRound(0.299 * Channel(rgb, 16) + 0.587 * Channel(rgb, 8) + 0.114 * Channel(rgb, 0)));
    return 0xff000000u | y << 16 | y << 8 | y;
}

int ChannelDistance(uint32_t a, uint32_t b)
{
    // The largest difference over red, green and blue; alpha is not compared.
    int distance = 0;
    for (const int shift : {16, 8, 0})
        distance = std::max(distance, std::abs(Channel(a, shift) - Channel(b, shift)));
    return distance;
}

void WriteBytes(const std::string& path, const TBytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // QVERIFY2 returns only from this helper, so a failed write ends the helper and the caller
    // goes on.
    QVERIFY2(file.good(), path.c_str());
}

constexpr uint8_t MarkerSof0 = 0xc0, MarkerSos = 0xda, MarkerAdobe = 0xee;

// Offset of the first marker 0xff `code`, searching from `from`.
size_t FindMarker(const TBytes& bytes, uint8_t code, size_t from = 0)
{
    for (size_t i = from; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xff && bytes[i + 1] == code)
            return i;
    // Returns bytes.size() when the marker is absent, so callers can test the position against the
    // size.
    return bytes.size();
}

size_t SegmentEnd(const TBytes& bytes, size_t marker)
{
    // Adds the segment's big-endian length, which counts its own two bytes but not the marker. An
    // SOS at 600 with length 12 ends at 614.
    return marker + 2 + (size_t{bytes[marker + 2]} << 8 | bytes[marker + 3]);
}

// A SOF marker planted a few bytes into the entropy data of the first scan.
TBytes WithMarkerInEntropyData(TBytes bytes)
{
    // Assumes the picture has an SOS segment.
    const size_t data = SegmentEnd(bytes, FindMarker(bytes, MarkerSos));
    // Ten bytes into the scan data, an SOF0 marker stands where only entropy bytes should be.
    bytes[data + 10] = 0xff;
    bytes[data + 11] = MarkerSof0;
    return bytes;
}

enum class TFixture {
    Missing,
    Directory,
    Fifo,
    Unreadable,
    Empty,
    TruncatedHalf,
    Garbage,
    PngSignature,
    HugeSof,
    MarkerInBaselineData,
    MarkerInProgressiveData
};

#ifndef _WIN32
// Root opens any file whatever its permission bits say; the unreadable file is then owned by
// nobody and opened in a child process that runs as nobody.
constexpr uid_t Nobody = 65534;

// Loads the file as nobody in a child process; `message` gets the load's error, empty when the
// file loaded.
void LoadAsNobody(const std::string& path, QString& message)
{
    int pipeEnds[2];
    // The child writes the load error into the pipe and the parent reads it; an empty read means
    // the load succeeded.
    QCOMPARE(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Supplementary groups are dropped first, then the group, then the user, because after
        // setuid the process could no longer change its groups. Exit code 2 marks this step's
        // failure.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        std::string error;
        try {
            // Only TPictureError is caught. Any other exception escapes the child and ends it
            // without reaching the exit codes checked below.
            TJpegPicture::LoadFromFile(path);
        } catch (const TPictureError& e) {
            error = e.what();
        }
        // Exit code 3 means the message did not fully reach the pipe.
        const bool written =
            ::write(pipeEnds[1], error.data(), error.size()) == ssize_t(error.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    // Waiting reaps the child, and the status tells a failed privilege drop (2) apart from a
    // failed write (3).
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) != 2, "cannot run as nobody");
    QCOMPARE(WEXITSTATUS(status), 0);
    message = QString::fromUtf8(said);
}

#endif

void MakeFixture(TFixture fixture, const std::string& path)
{
    // Every fixture is built from the same 64 x 48 noise, encoded once as baseline.
    const TPixels noise = NoisePixels(64, 48);
    const TBytes baseline = EncodeJpeg(64, 48, noise);
    switch (fixture) {
    case TFixture::Missing:
        break;
    case TFixture::Directory:
        QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        break;
#ifdef _WIN32
    case TFixture::Fifo:
    case TFixture::Unreadable:
        QFAIL("Windows has no FIFOs in its folders, and no permission bits");
        break;
#else
    case TFixture::Fifo:
        QCOMPARE(::mkfifo(path.c_str(), 0644), 0);
        break;
    case TFixture::Unreadable:
        // Mode 0200 leaves only write permission, so a non-root owner cannot open the file for
        // reading.
        WriteJpegFile(path, 64, 48, noise);
        QCOMPARE(::chmod(path.c_str(), 0200), 0);
        if (::geteuid() == 0) {   // nobody reaches it by the relative path from here
            // As root the file goes to nobody. The folders on the path get 0755 so nobody can pass
            // through them, while 0200 still denies nobody the read.
            QCOMPARE(::chown(path.c_str(), Nobody, Nobody), 0);
            QCOMPARE(::chmod(".", 0755), 0);
            QCOMPARE(::chmod("obr", 0755), 0);
            QCOMPARE(::chmod("obr/3", 0755), 0);
        }
        break;
#endif
    case TFixture::Empty:
        WriteBytes(path, {});
        break;
    case TFixture::TruncatedHalf:
        // Half of a noise picture is mostly entropy data, so the cut lands after the header.
        WriteBytes(path, TBytes(baseline.begin(), baseline.begin() + baseline.size() / 2));
        break;
    case TFixture::Garbage:
        // The bytes do not start with the JPEG start-of-image pair 0xff 0xd8, even though that
        // pair appears later on.
        WriteBytes(path, {0x13, 0x37, 0x00, 0xff, 0xd8, 0x42, 0x99, 0x01, 0x20, 0x7e});
        break;
    case TFixture::PngSignature:
        WriteBytes(path, {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0,    0,    0,
                          13,   'I', 'H', 'D', 'R',  0,    0,    0,    64,   0,    0,
                          0,    48,  8,   2,   0,    0,    0,    0x5b, 0x4e, 0x1f, 0x4a});
        break;
    case TFixture::HugeSof: {
        TBytes bytes = baseline;
        const size_t sof = FindMarker(bytes, MarkerSof0);
        // The loop runs twice, at sof + 5 and sof + 7, writing 0xff 0xdc (65500) into the height
        // and then the width.
        for (size_t i = sof + 5; i < sof + 9; i += 2) {   // height, then width: 65500 each
            bytes[i] = 0xff;
            bytes[i + 1] = 0xdc;
        }
        WriteBytes(path, bytes);
        break;
    }
    case TFixture::MarkerInBaselineData:
        WriteBytes(path, WithMarkerInEntropyData(baseline));
        break;
    case TFixture::MarkerInProgressiveData:
        WriteBytes(path, WithMarkerInEntropyData(
                             EncodeJpeg(64, 48, noise, {.Encoding = TJpegEncoding::Progressive})));
        break;
    }
}

QString JpegError(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

}   // namespace

Q_DECLARE_METATYPE(TFixture)
Q_DECLARE_METATYPE(TBytes)
Q_DECLARE_METATYPE(TJpegWriteOptions)

class TJpegPictureTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh temporary folder for each test, so no fixture from a previous row is left
        // behind.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Fixtures go by relative paths, to see that messages quote the path as given.
        QVERIFY(QDir::setCurrent(dir_->path()));
        // obr/3 is the folder part of the picture paths used by the data rows.
        QVERIFY(QDir().mkpath("obr/3"));
    }
    void cleanup()
    {
        // Leaves the temporary folder before it is removed, so the folder being removed is no
        // longer the current one.
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        dir_.reset();
    }

    void brokenFiles_data()
    {
        QTest::addColumn<TFixture>("fixture");
        QTest::addColumn<QString>("path");
        // loadError and decodeError are the expected message texts, empty for success. pixelsOut
        // says whether the decode should yield opaque pixels for every row.
        QTest::addColumn<QString>("loadError");
        QTest::addColumn<QString>("decodeError");
        QTest::addColumn<bool>("pixelsOut");

        const QString picture = "obr/3/12.jpg";
        // messages name the path with the system's separator: obr\3\12.jpg on Windows
        const QString shown = QString::fromStdString(ShownPath(picture.toStdString()));
        const QString cannotOpen = "Cannot open file " + shown;
        QTest::newRow("a missing file cannot be opened")
            << TFixture::Missing << picture << cannotOpen << "" << false;
        QTest::newRow("a directory named like a picture cannot be opened")
            << TFixture::Directory << "obr/x.jpg"
            << "Cannot open file " + QString::fromStdString(ShownPath("obr/x.jpg")) << "" << false;
#ifdef _WIN32
        QTest::newRow("a FIFO (none on Windows) cannot be opened and does not hang")
            << TFixture::Fifo << picture << cannotOpen << "" << false;
        QTest::newRow("a file without read permission (no mode bits on Windows) cannot be opened")
            << TFixture::Unreadable << picture << cannotOpen << "" << false;
#else
        QTest::newRow("a FIFO cannot be opened and does not hang")
            << TFixture::Fifo << picture << cannotOpen << "" << false;
        QTest::newRow("a file without read permission cannot be opened")
            << TFixture::Unreadable << picture << cannotOpen << "" << false;
#endif
        QTest::newRow("an empty file loads but decodes to libjpeg's empty-input error")
            << TFixture::Empty << picture << "" << JpegError(JERR_INPUT_EMPTY) << false;
        QTest::newRow("a file cut in half decodes in full, libjpeg padding the missing end")
            << TFixture::TruncatedHalf << picture << ""
            << "" << true;
        QTest::newRow("garbage bytes are no JPEG")
            << TFixture::Garbage << picture << JpegError(JERR_NO_SOI) << "" << false;
        QTest::newRow("a PNG named .jpg is no JPEG")
            << TFixture::PngSignature << picture << JpegError(JERR_NO_SOI) << "" << false;
        QTest::newRow("a header announcing 65500 x 65500 pixels is refused at load")
            << TFixture::HugeSof << picture << "Picture too large: " + shown << "" << false;
        QTest::newRow("a marker inside baseline entropy data only warns")
            << TFixture::MarkerInBaselineData << picture << ""
            << "" << true;
        QTest::newRow("a marker inside progressive entropy data stops the decode")
            << TFixture::MarkerInProgressiveData << picture << "" << JpegError(JERR_SOF_DUPLICATE)
            << false;
    }

    void brokenFiles()
    {
        QFETCH(TFixture, fixture);
        QFETCH(QString, path);
        QFETCH(QString, loadError);
        QFETCH(QString, decodeError);
        QFETCH(bool, pixelsOut);

#ifdef _WIN32
        if (fixture == TFixture::Fifo || fixture == TFixture::Unreadable)
            QSKIP("Windows has no FIFOs in its folders, and no permission bits");
#endif
        MakeFixture(fixture, path.toStdString());
        std::optional<TJpegPicture> picture;
        QString loadMessage;
#ifndef _WIN32
        // Root reads any file regardless of mode bits, so the load is only meaningful as nobody.
        if (fixture == TFixture::Unreadable && ::geteuid() == 0) {
            LoadAsNobody(path.toStdString(), loadMessage);
            // A QCOMPARE failure inside LoadAsNobody returns only from that helper, so the test
            // checks for it and stops here.
            if (QTest::currentTestFailed())
                return;
        } else
#endif
        {
            try {
                picture = TJpegPicture::LoadFromFile(path.toStdString());
            } catch (const TPictureError& error) {
                loadMessage = error.what();
            }
        }
        QCOMPARE(loadMessage, loadError);
        // A failed load leaves nothing to decode, and the row has already checked its message.
        if (!picture)
            return;

        const TDecodedPicture decoded = picture->Decode();
        QCOMPARE(QString::fromStdString(decoded.Error), decodeError);
        // Size and buffer length hold even when the decode fails.
        QCOMPARE(decoded.Width, picture->Width());
        QCOMPARE(decoded.Height, picture->Height());
        QCOMPARE(decoded.Pixels.size(), size_t(decoded.Width) * size_t(decoded.Height));
        if (pixelsOut) {
            // Every fixture that still decodes is damaged: the decoder must say so.
            QVERIFY(decoded.Warnings > 0);
            QVERIFY(decoded.Height > 0);
            QCOMPARE(decoded.RowsDecoded, decoded.Height);
            QVERIFY(std::all_of(decoded.Pixels.begin(), decoded.Pixels.end(),
                                [](uint32_t pixel) { return pixel >> 24 == 0xff; }));
        } else {
            // A failed decode reports zero rows and leaves all pixels at 0, including the alpha
            // byte.
            QCOMPARE(decoded.RowsDecoded, 0);
            QVERIFY(std::all_of(decoded.Pixels.begin(), decoded.Pixels.end(),
                                [](uint32_t pixel) { return pixel == 0; }));
        }
    }

    // Each failure carries its kind, and the decoder's warnings are told apart by whether the
    // picture still comes out whole; the texts stay the quiz's own.
    void faultsByKind_data()
    {
        QTest::addColumn<TBytes>("bytes");
        // The integers hold the enum values of the fault and variant kinds, so -1 can stand for no
        // fault.
        QTest::addColumn<int>("loadFault");     // -1: loads
        QTest::addColumn<int>("decodeFault");   // -1: decodes
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("damaged");      // decodes only with damage warnings
        QTest::addColumn<bool>("strayBytes");   // decodes whole, with harmless warnings

        const TBytes good = EncodeJpeg(64, 48, NoisePixels(64, 48));
        QTest::newRow("a good picture has no fault and no warning")
            << good << -1 << -1 << int(jvNone) << false << false;
        QTest::newRow("stray bytes between header segments decode whole and only note it")
            << OddJpeg(joStrayBytes) << -1 << -1 << int(jvNone) << false << true;
        QTest::newRow("a few stray bytes before a restart marker decode whole and only note it")
            << OddJpeg(joStrayAfterScan) << -1 << -1 << int(jvNone) << false << true;
        QTest::newRow("a height given in a DNL marker is a JPEG libjpeg cannot show")
            << OddJpeg(joDnl) << int(pfUnsupported) << -1 << int(jvDnl) << false << false;
        QTest::newRow("a frame of 65535 x 65535 is too large, not damaged")
            << OddJpeg(joHugeSides) << int(pfTooLarge) << -1 << int(jvNone) << false << false;
        QTest::newRow("a copy cut short decodes with damage")
            << OddJpeg(joCutShort) << -1 << -1 << int(jvNone) << true << false;
        QTest::newRow("corrupt entropy data decodes with damage")
            << OddJpeg(joCorruptData) << -1 << -1 << int(jvNone) << true << false;
        // An empty byte vector loads and fails only when decoded, with pfEmpty.
        QTest::newRow("an empty file loads, then cannot decode as empty")
            << TBytes{} << -1 << int(pfEmpty) << int(jvNone) << false << false;
        QTest::newRow("a PNG is no JPEG")
            << TBytes{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13} << int(pfNotJpeg)
            << -1 << int(jvNone) << false << false;
        QTest::newRow("a 12-bit frame is a JPEG libjpeg cannot show")
            << OddJpeg(joTwelveBit) << int(pfUnsupported) << -1 << int(jvTwelveBit) << false
            << false;
        QTest::newRow("a lossless frame is a JPEG libjpeg cannot show")
            << OddJpeg(joLossless) << int(pfUnsupported) << -1 << int(jvLossless) << false << false;
        QTest::newRow("a JPEG-LS frame is named as JPEG-LS")
            << OddJpeg(joJpegLs) << int(pfUnsupported) << -1 << int(jvJpegLs) << false << false;
        QTest::newRow("a marker in progressive entropy data stops the decode as damage")
            << WithMarkerInEntropyData(EncodeJpeg(64, 48, NoisePixels(64, 48),
                                                  {.Encoding = TJpegEncoding::Progressive}))
            << -1 << int(pfDamaged) << int(jvNone) << false << false;
        // Keeps every byte before the SOS marker, so the headers are complete but no scan follows.
        TBytes header(good.begin(), good.begin() + std::ptrdiff_t(FindMarker(good, MarkerSos)));
        QTest::newRow("a file cut inside its header is damaged, not foreign")
            << header << int(pfDamaged) << -1 << int(jvNone) << false << false;
    }

    void faultsByKind()
    {
        QFETCH(TBytes, bytes);
        QFETCH(int, loadFault);
        QFETCH(int, decodeFault);
        QFETCH(int, variant);
        QFETCH(bool, damaged);
        QFETCH(bool, strayBytes);
        std::optional<TJpegPicture> picture;
        try {
            picture = TJpegPicture::LoadFromBytes(bytes, "obr/3/12.jpg");
            // Reached only after a load that did not throw, and then the row must not expect a
            // load fault.
            QCOMPARE(-1, loadFault);
        } catch (const TPictureError& error) {
            QCOMPARE(int(error.Fault()), loadFault);
            QCOMPARE(int(error.Variant()), variant);
            // In this table every load failure is expected to carry libjpeg's numbered message.
            QVERIFY2(QString(error.what()).startsWith("JPEG error #"), error.what());
            return;
        }
        const TDecodedPicture decoded = picture->Decode();
        // An empty error text must match exactly the rows that expect no decode fault.
        QCOMPARE(decoded.Error.empty(), decodeFault == -1);
        if (decodeFault != -1) {
            QCOMPARE(int(decoded.Fault), decodeFault);
            return;
        }
        // damaged and strayBytes are checked apart: rows with stray bytes must give only harmless
        // warnings, and cut or corrupt rows must give damage warnings.
        QCOMPARE(decoded.Warnings > 0, damaged);
        QCOMPARE(decoded.HarmlessWarnings > 0, strayBytes);
    }

    void loadingFaultsNameTheFile_data()
    {
        QTest::addColumn<TFixture>("fixture");
        QTest::addColumn<int>("fault");
        QTest::newRow("a missing file") << TFixture::Missing << int(pfCannotOpen);
        QTest::newRow("a folder under the name") << TFixture::Directory << int(pfCannotOpen);
        QTest::newRow("a header of 65500 x 65500") << TFixture::HugeSof << int(pfTooLarge);
    }

    void loadingFaultsNameTheFile()
    {
        QFETCH(TFixture, fixture);
        QFETCH(int, fault);
        MakeFixture(fixture, "obr/3/12.jpg");
        try {
            // Only the fault kind is checked here; brokenFiles checks the text.
            TJpegPicture::LoadFromFile("obr/3/12.jpg");
            QFAIL("loaded");
        } catch (const TPictureError& error) {
            QCOMPARE(int(error.Fault()), fault);
        }
    }

    void colours_data()
    {
        QTest::addColumn<TJpegEncoding>("encoding");
        QTest::addColumn<TJpegStoredAs>("storedAs");
        QTest::addColumn<int>("restartInterval");
        QTest::addColumn<TJpegColorSpace>("colorSpace");

        using E = TJpegEncoding;
        using S = TJpegStoredAs;
        using C = TJpegColorSpace;
        QTest::newRow("YCbCr baseline keeps the colours")
            << E::Baseline << S::YCbCr << 0 << C::YCbCr;
        QTest::newRow("YCbCr progressive keeps the colours")
            << E::Progressive << S::YCbCr << 0 << C::YCbCr;
        QTest::newRow("YCbCr with restart markers keeps the colours")
            << E::Baseline << S::YCbCr << 1 << C::YCbCr;
        QTest::newRow("grey keeps the brightness") << E::Baseline << S::Grey << 0 << C::Grey;
        QTest::newRow("grey progressive keeps the brightness")
            << E::Progressive << S::Grey << 0 << C::Grey;
        QTest::newRow("Adobe CMYK keeps the colours") << E::Baseline << S::CMYK << 0 << C::CMYK;
        QTest::newRow("Adobe CMYK progressive keeps the colours")
            << E::Progressive << S::CMYK << 0 << C::CMYK;
        QTest::newRow("Adobe YCCK keeps the colours") << E::Baseline << S::YCCK << 0 << C::YCCK;
    }

    void colours()
    {
        QFETCH(TJpegEncoding, encoding);
        QFETCH(TJpegStoredAs, storedAs);
        QFETCH(int, restartInterval);
        QFETCH(TJpegColorSpace, colorSpace);

        const TPixels pattern = QuadrantPixels();
        // Quality and chroma stay at their defaults; only the tested fields are set.
        const TJpegWriteOptions options{
            .Encoding = encoding, .StoredAs = storedAs, .RestartInterval = restartInterval};
        const TBytes bytes = EncodeJpeg(PatternWidth, PatternHeight, pattern, options);
        // A second encode of the same pixels must give the same bytes, which the fixed offsets in
        // the other tests rely on.
        QVERIFY2(EncodeJpeg(PatternWidth, PatternHeight, pattern, options) == bytes,
                 "the same pixels must encode to the same bytes");

        const TJpegPicture picture = TJpegPicture::LoadFromBytes(bytes, "pattern.jpg");
        QCOMPARE(picture.Width(), PatternWidth);
        QCOMPARE(picture.Height(), PatternHeight);
        QCOMPARE(picture.ColorSpace(), colorSpace);

        const TDecodedPicture decoded = picture.Decode();
        QCOMPARE(QString::fromStdString(decoded.Error), QString());
        // 0L matches the type of Warnings, which QCOMPARE needs.
        QCOMPARE(decoded.Warnings, 0L);
        QCOMPARE(decoded.RowsDecoded, PatternHeight);
        QCOMPARE(decoded.Pixels.size(), pattern.size());
        // Away from the quadrant borders, which chroma upsampling blurs.
        constexpr int Border = 4, Tolerance = 4;
        for (int y = 0; y < PatternHeight; ++y)
            for (int x = 0; x < PatternWidth; ++x) {
                const uint32_t got = decoded.Pixels[size_t(y) * PatternWidth + x];
                QCOMPARE(got >> 24, 0xffu);
                // Skips pixels within 3 of a split line; for example x 29 lies 3 from SplitX and
                // is skipped.
                if (std::abs(x - SplitX) < Border || std::abs(y - SplitY) < Border)
                    continue;
                const uint32_t colour = QuadrantColours[Quadrant(x, y)];
                // A grey picture keeps only luma, so the expected value is the quadrant colour's
                // grey.
                const uint32_t want = storedAs == TJpegStoredAs::Grey ? GreyOf(colour) : colour;
                if (ChannelDistance(got, want) > Tolerance)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, want %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
            }
    }

    // Without Adobe's marker, four channels are plain ink: the inverted values of an Adobe file
    // then read as a negative, white turning black and black white.
    void cmykWithoutAdobeMarkerIsPlainInk()
    {
        // A 16 x 16 picture whose first 8 rows are made black below and whose last 8 stay white.
        TPixels pixels(16 * 16, 0xffffffff);
        std::fill(pixels.begin(), pixels.begin() + 16 * 8, 0xff000000);
        TBytes bytes = EncodeJpeg(16, 16, pixels, {.StoredAs = TJpegStoredAs::CMYK});
        const size_t adobe = FindMarker(bytes, MarkerAdobe);
        QVERIFY(adobe < bytes.size());
        // Removes the Adobe segment from its marker through its declared length.
        bytes.erase(bytes.begin() + ptrdiff_t(adobe),
                    bytes.begin() + ptrdiff_t(SegmentEnd(bytes, adobe)));

        const TJpegPicture picture = TJpegPicture::LoadFromBytes(bytes, "plain.jpg");
        QCOMPARE(picture.ColorSpace(), TJpegColorSpace::CMYK);
        const TDecodedPicture decoded = picture.Decode();
        QCOMPARE(QString::fromStdString(decoded.Error), QString());
        // Row 2 was black and row 13 white; without the marker each reads as its opposite.
        QVERIFY(ChannelDistance(decoded.Pixels[16 * 2 + 8], 0xffffffff) <= 4);
        QVERIFY(ChannelDistance(decoded.Pixels[16 * 13 + 8], 0xff000000) <= 4);
    }

    void areaIsThatPartOfTheWholeDecode_data()
    {
        QTest::addColumn<TJpegWriteOptions>("options");
        QTest::addColumn<int>("eighths");
        QTest::addColumn<QRect>("area");   // of the 203 x 157 picture at eighths / 8

        // Quality 90 with the default half chroma.
        const TJpegWriteOptions halfChroma{.Quality = 90};
        QTest::newRow("a crop in the middle, off every block border")
            << halfChroma << 8 << QRect(37, 21, 90, 61);
        QTest::newRow("a crop from a block border to a block border")
            << halfChroma << 8 << QRect(32, 16, 64, 48);
        // Ends exactly at the corner of the 203 x 157 picture: 150 + 53 = 203 and 100 + 57 = 157.
        QTest::newRow("a crop at the bottom-right corner, past the last whole block")
            << halfChroma << 8 << QRect(150, 100, 53, 57);
        // Takes full rows, so only the skipping of rows above and below is tested.
        QTest::newRow("a band of whole rows, skipped above and below")
            << halfChroma << 8 << QRect(0, 45, 203, 30);
        QTest::newRow("a crop of the picture at a quarter of its size")
            << halfChroma << 2 << QRect(9, 7, 25, 20);
        QTest::newRow("a crop of the picture at half its size, with full chroma")
            << TJpegWriteOptions{.Chroma = TJpegChroma::Full} << 4 << QRect(13, 11, 60, 40);
        QTest::newRow("a crop of a grey picture")
            << TJpegWriteOptions{.StoredAs = TJpegStoredAs::Grey} << 8 << QRect(37, 21, 90, 61);
        QTest::newRow("a crop of an Adobe CMYK picture")
            << TJpegWriteOptions{.StoredAs = TJpegStoredAs::CMYK} << 8 << QRect(37, 21, 90, 61);
        QTest::newRow("a crop of a progressive picture")
            << TJpegWriteOptions{.Encoding = TJpegEncoding::Progressive} << 8
            << QRect(37, 21, 90, 61);
        QTest::newRow("a crop of a picture with restart markers")
            << TJpegWriteOptions{.RestartInterval = 2} << 8 << QRect(37, 21, 90, 61);
    }

    // The part libjpeg is asked for must come out as those pixels of the whole picture at the
    // same scale: its crop widens to whole blocks, and the rows above are skipped, not decoded.
    void areaIsThatPartOfTheWholeDecode()
    {
        QFETCH(TJpegWriteOptions, options);
        QFETCH(int, eighths);
        QFETCH(QRect, area);

        const TJpegPicture picture = TJpegPicture::LoadFromBytes(
            EncodeJpeg(203, 157, NoisePixels(203, 157), options), "noise.jpg");
        // Both decodes use the scaled size, so the area coordinates are in scaled pixels.
        const int width = picture.ScaledWidth(eighths);
        const TDecodedPicture whole =
            picture.Decode({eighths, 0, 0, width, picture.ScaledHeight(eighths)});
        const TDecodedPicture part =
            picture.Decode({eighths, area.x(), area.y(), area.width(), area.height()});
        QCOMPARE(QString::fromStdString(part.Error), QString());
        QCOMPARE(part.Width, area.width());
        QCOMPARE(part.Height, area.height());
        QCOMPARE(part.RowsDecoded, area.height());
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const uint32_t want =
                    whole.Pixels[size_t(area.y() + y) * size_t(width) + size_t(area.x() + x)];
                const uint32_t got = part.Pixels[size_t(y) * size_t(area.width()) + size_t(x)];
                // Exact equality is required, not a tolerance: the crop must match the whole
                // decode bit for bit.
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the area is %3, want %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
            }
    }

    void areaReadsOnToTheEndAsAWholeDecodeDoes_data()
    {
        QTest::addColumn<TFixture>("fixture");
        QTest::newRow("a file cut in half warns of its missing end") << TFixture::TruncatedHalf;
        QTest::newRow("a marker in baseline data warns of the damage")
            << TFixture::MarkerInBaselineData;
        QTest::newRow("a marker in progressive data stops the decode")
            << TFixture::MarkerInProgressiveData;
    }

    // A small area at the top of a damaged file meets the same damage as the whole picture: the
    // rows below it are still read, so the warnings and the error are the same.
    void areaReadsOnToTheEndAsAWholeDecodeDoes()
    {
        QFETCH(TFixture, fixture);
        MakeFixture(fixture, "damaged.jpg");
        const TJpegPicture picture = TJpegPicture::LoadFromFile("damaged.jpg");
        const TDecodedPicture whole = picture.Decode();
        // At full scale, an area 16 wide and 8 tall at x 8 on the top rows.
        const TDecodedPicture top = picture.Decode({8, 8, 0, 16, 8});
        // Each fixture must show its damage as a warning or an error; otherwise the comparison
        // would prove nothing.
        QVERIFY(whole.Warnings > 0 || !whole.Error.empty());
        QCOMPARE(top.Warnings, whole.Warnings);
        QCOMPARE(QString::fromStdString(top.Error), QString::fromStdString(whole.Error));
        // When the whole decode fails, the area yields no rows either, even though its own rows
        // come before the damage.
        QCOMPARE(top.RowsDecoded, whole.Error.empty() ? 8 : 0);
    }

    void areaOutsideThePictureIsRefused_data()
    {
        QTest::addColumn<int>("eighths");
        QTest::addColumn<QRect>("area");   // of a 64 x 48 picture
        QTest::newRow("no scale") << 0 << QRect(0, 0, 8, 8);
        QTest::newRow("a scale above full size") << 9 << QRect(0, 0, 8, 8);
        QTest::newRow("an empty area") << 8 << QRect(0, 0, 0, 8);
        QTest::newRow("an area reaching left of the picture") << 8 << QRect(-1, 0, 8, 8);
        // Rows 20 to 24 of a half-size 64 x 48 picture are expected to reach past its last row.
        QTest::newRow("an area past the bottom of the picture at half size")
            << 4 << QRect(0, 20, 8, 5);
    }

    void areaOutsideThePictureIsRefused()
    {
        QFETCH(int, eighths);
        QFETCH(QRect, area);
        const TJpegPicture picture =
            TJpegPicture::LoadFromBytes(EncodeJpeg(64, 48, NoisePixels(64, 48)), "a.jpg");
        // Each row is expected to throw std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            picture.Decode({eighths, area.x(), area.y(), area.width(), area.height()}));
    }

    void writerRefusesWhatItCannotWrite()
    {
        const TPixels pixels = QuadrantPixels();
        // One column too wide: 51 * 37 = 1887 pixels are expected but only 50 * 37 = 1850 are
        // given.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 EncodeJpeg(PatternWidth + 1, PatternHeight, pixels));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodeJpeg(0, 0, {}));
        // The folder does not exist under the temporary folder, so writing fails at open.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            WriteJpegFile("no/such/dir/a.jpg", PatternWidth, PatternHeight, pixels));
    }

private:
    // Set in init and reset in cleanup, which removes the temporary folder and its fixtures.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TJpegPictureTest)
#include "tst_jpegpicture.moc"

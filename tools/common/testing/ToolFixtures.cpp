/*
 * Builds test pictures in memory and runs the tools as child processes. PictureFile reads a "KIND
 * WxH" description and picks a generator. JPEGs come from the shared encoder, often patched at a
 * marker found by searching the bytes. PNG, TIFF and WebP come from Qt's writers, with an Exif
 * orientation spliced in by hand where the format needs it. WriteGoodFolder fills a temporary
 * folder through WriteFile, and RunProgram starts a tool with a cleaned environment, then collects
 * both output streams and its exit status within a minute.
 */
#include "ToolFixtures.h"

#include "BadPictures.h"
#include "HeifFixture.h"
#include "JpegWriter.h"
#include "PhoneExif.h"
#include "SeedCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#ifdef _WIN32
#include <QProcess>
#else
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Opaque pixels in Format_RGB32's 0xffRRGGBB order.
constexpr uint32_t Red = 0xffd02020u, Blue = 0xff2040d0u;

QByteArray ToBytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<uint32_t> TwoHalves(int w, int h)
{
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    // Row-major, y * w + x; rows before h / 2 are red, so with h = 5 rows 0 and 1 are red and rows
    // 2 to 4 blue.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * size_t(w) + size_t(x)] = y < h / 2 ? Red : Blue;
    return pixels;
}

QByteArray Saved(int w, int h, const char* format)
{
    const std::vector<uint32_t> pixels = TwoHalves(w, h);
    // The image only borrows the vector's memory, which lives until save has written the bytes.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4,
                       QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage TwoHalvesImage(int w, int h)
{
    const std::vector<uint32_t> pixels = TwoHalves(w, h);
    // copy() gives the image its own pixels; without it the returned image would point at the
    // vector freed on return.
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_RGB32)
        .copy();
}

// A big-endian TIFF block with one entry, the orientation, as PNG and WebP carry their EXIF.
QByteArray ExifTiff(int orientation)
{
    return QByteArray("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19) + char(orientation) +
           QByteArray(6, '\0');
}

uint32_t Crc32(const QByteArray& bytes)
{
    // The reflected CRC-32 that PNG's chunks use, taken bit by bit: it starts from all ones and is
    // inverted at the end.
    uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

QByteArray BigEndian(uint32_t v)
{
    // Most significant byte first, as PNG lengths and CRCs and JPEG header fields are written.
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray LittleEndian(uint32_t v, int bytes = 4)
{
    QByteArray out;
    // Least significant byte first, keeping only `bytes` of them: LittleEndian(639, 3) gives 7f 02
    // 00.
    for (int i = 0; i < bytes; ++i)
        out += char(v >> (8 * i));
    return out;
}

// The PNG with an eXIf chunk after its header chunk.
QByteArray PngWithExif(QByteArray png, int orientation)
{
    const QByteArray chunk = "eXIf" + ExifTiff(orientation);
    // 8 + 25 skips the 8-byte PNG signature and the IHDR chunk (length 4, type 4, data 13, CRC 4).
    // The length field counts the data only, hence size() - 4 for the type, while the CRC covers
    // type and data.
    png.insert(8 + 25, BigEndian(uint32_t(chunk.size() - 4)) + chunk + BigEndian(Crc32(chunk)));
    return png;
}

// The simple WebP file made an extended one, with an EXIF chunk after its picture.
QByteArray WebpWithExif(const QByteArray& webp, int w, int h, int orientation)
{
    const QByteArray exif = ExifTiff(orientation);
    // VP8X's payload is 10 bytes: a flags byte, 3 reserved bytes, then the canvas width and height
    // less one in 3 bytes each, so 640 × 480 is stored as 639 and 479.
    const QByteArray vp8x = "VP8X" + LittleEndian(10) + QByteArray(1, '\x08') +
                            QByteArray(3, '\0') + LittleEndian(uint32_t(w - 1), 3) +
                            LittleEndian(uint32_t(h - 1), 3);
    QByteArray body =
        "WEBP" + vp8x + webp.mid(12) + "EXIF" + LittleEndian(uint32_t(exif.size())) + exif;
    // RIFF chunks are padded to an even length; the padding byte is not counted in the EXIF
    // chunk's size.
    if (exif.size() % 2)
        body += '\0';
    // The RIFF size counts everything after its own 8 bytes, "WEBP" included.
    return "RIFF" + LittleEndian(uint32_t(body.size())) + body;
}

QByteArray SavedTurned(int w, int h, const char* format, int orientation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Only orientation 6 asks for a quarter turn; any other value writes the picture
    // untransformed.
    writer.setTransformation(orientation == 6 ? QImageIOHandler::TransformationRotate90
                                              : QImageIOHandler::TransformationNone);
    writer.write(TwoHalvesImage(w, h));
    return bytes;
}

}   // namespace

QByteArray PictureFile(const QString& description)
{
    // For "jpeg 640x480", w is 640 and h 480. A missing or unreadable size gives 0 for both, which
    // some kinds replace by 320 × 240 and others ignore.
    const QStringList parts = description.split(' ');
    const QStringList size = parts.value(1).split('x');
    const int w = size.value(0).toInt(), h = size.value(1).toInt();
    const QString kind = parts[0];
    if (kind == "jpeg" || kind == "camera" || kind == "phone" || kind == "truncated") {
        // camera and jpeg write the same file; phone adds orientation 6, and truncated keeps the
        // first half of the bytes.
        std::vector<uint8_t> jpeg = EncodeJpeg(w, h, TwoHalves(w, h));
        if (kind == "phone")
            jpeg = WithExifOrientation(std::move(jpeg), 6);
        if (kind == "truncated")
            jpeg.resize(jpeg.size() / 2);
        return ToBytes(jpeg);
    }
    if (kind == "stray" || kind == "cut" || kind == "corrupt")
        return ToBytes(OddJpeg(kind == "stray" ? joStrayBytes
                               : kind == "cut" ? joCutShort
                                               : joCorruptData,
                               w > 0 ? w : 320, h > 0 ? h : 240));
    if (kind == "12-bit")
        return ToBytes(OddJpeg(joTwelveBit));
    if (kind == "lossless")
        return ToBytes(OddJpeg(joLossless));
    if (kind == "jpeg-ls")
        return ToBytes(OddJpeg(joJpegLs));
    if (kind == "header-cut") {
        const QByteArray bytes = ToBytes(EncodeJpeg(64, 48, TwoHalves(64, 48)));
        // Ends just before the start-of-scan marker, so the headers are all there but no picture
        // data.
        return bytes.left(bytes.indexOf(QByteArray("\xff\xda", 2)));
    }
    if (kind == "no-table") {
        // the scan decodes its colour with a Huffman table the file never defines
        QByteArray bytes = ToBytes(EncodeJpeg(64, 48, TwoHalves(64, 48)));
        const qsizetype sos = bytes.indexOf(QByteArray("\xff\xda", 2));
        // sos + 6 is the first component's table selector, after the marker (2 bytes), the segment
        // length (2), the component count (1) and the component's id (1).
        bytes[sos + 6] = char(0x33);
        return bytes;
    }
    if (kind == "stray-after-scan")
        return ToBytes(OddJpeg(joStrayAfterScan, w > 0 ? w : 320, h > 0 ? h : 240));
    if (kind == "dnl")
        return ToBytes(OddJpeg(joDnl));
    if (kind == "sides-65535")
        return ToBytes(OddJpeg(joHugeSides));
    if (kind == "header") {
        QByteArray bytes = ToBytes(EncodeJpeg(8, 8, TwoHalves(8, 8)));
        const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
        // SOF0 holds the precision at sof + 4, then height and width, two bytes each: "header
        // 100x50" writes 00 32 00 64 there, while the 8 × 8 picture data stays as encoded.
        bytes.replace(sof + 5, 4, BigEndian(uint32_t(h) << 16 | uint32_t(w)));
        return bytes;
    }
    if (kind == "png-phone")
        return PngWithExif(Saved(w, h, "PNG"), 6);
    if (kind == "webp-phone")
        return WebpWithExif(Saved(w, h, "WEBP"), w, h, 6);
    if (kind == "tiff-phone")
        return SavedTurned(w, h, "TIFF", 6);
    if (kind == "heic-phone" || kind == "avif-phone")
        return ToBytes(EncodeHeif(TwoHalvesImage(w, h), 6,
                                  kind == "heic-phone" ? THeifCodec::Hevc : THeifCodec::Av1));
    // the item type of another codec in place of HEVC's: "heic-as-j2k1" for JPEG 2000
    if (kind.startsWith("heic-as-"))
        return ToBytes(WithUnknownCodec(EncodeHeif(TwoHalvesImage(64, 64), 1),
                                        kind.mid(8).toLatin1().constData()));
    if (kind == "restarts" || kind == "padded-restarts") {
        TJpegWriteOptions options;
        options.RestartInterval = 4;
        std::vector<uint8_t> jpeg = EncodeJpeg(w, h, TwoHalves(w, h), options);
        // a writer that pads each restart interval leaves zero bytes before its marker
        for (size_t i = 2; kind == "padded-restarts" && i + 1 < jpeg.size(); ++i)
            if (jpeg[i] == 0xff && jpeg[i + 1] >= 0xd0 && jpeg[i + 1] <= 0xd7) {
                jpeg.insert(jpeg.begin() + std::ptrdiff_t(i), 40, uint8_t{0});
                // After 40 zeros are inserted at i the marker sits at i + 40; i += 41 and the
                // loop's ++i step past both its bytes, so the same marker is not found again.
                i += 41;
            }
        return ToBytes(jpeg);
    }
    if (kind == "heic-damaged") {
        const QByteArray heic = ToBytes(EncodeHeif(TwoHalvesImage(64, 64), 1));
        return heic.left(heic.size() / 2);
    }
    if (kind == "avif-sequence")
        return ToBytes(AvifSequence());
    if (kind == "huge") {
        QByteArray bytes = ToBytes(EncodeJpeg(8, 8, TwoHalves(8, 8)));
        const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
        // Writes the same two bytes into the height (sof + 5) and width (sof + 7) fields, a square
        // size far past what the 8 × 8 picture data holds.
        for (int i : {5, 7}) {
            bytes[sof + i] = char(0xea);
            bytes[sof + i + 1] = char(0x60);
        }
        return bytes;
    }
    if (kind == "png")
        return Saved(w, h, "PNG");
    if (kind == "tiff")
        return Saved(w, h, "TIFF");
    if (kind == "broken-png")
        return Saved(64, 64, "PNG").left(45);
    if (kind == "avif")
        return ToBytes(AvifStart());
    if (kind == "empty")
        return {};
    // Any other kind, "text" among them, is a line of text.
    return QByteArray("a shopping list, not a photograph\n");
}

bool WriteFile(const QString& file, const QByteArray& bytes)
{
    // A folder that could not be made shows up as the open below failing.
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    // True only when every byte was written; an existing file is overwritten.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool WriteGoodFolder(const QTemporaryDir& dir)
{
    // A set, so a picture named by several seeds is written once, in sorted order.
    std::set<std::string> named;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        for (const std::string& path : TSeedCatalogue().PicturePaths(n))
            named.insert(path);
    // the shrinking slots a square, slot 3 its own size, the tall slot 4 as tall as the plain
    // edition's
    const QByteArray square = PictureFile("jpeg 466x466"), wide = PictureFile("jpeg 460x260"),
                     tall = PictureFile("jpeg 338x600");
    for (const std::string& path : named) {
        // Chooses by the path: a "/2/" folder or a name holding "neni2" gets the wide picture,
        // "/3/" the tall one, anything else the square one.
        const bool isWide =
            path.find("/2/") != std::string::npos || path.find("neni2") != std::string::npos;
        const bool isTall = path.find("/3/") != std::string::npos;
        // Stops at the first file that cannot be written.
        if (!WriteFile(dir.filePath(QString::fromStdString(path)), isWide   ? wide
                                                                   : isTall ? tall
                                                                            : square))
            return false;
    }
    return true;
}

QStringList TToolRun::OutLines() const
{
    // SkipEmptyParts drops blank lines and the empty piece after the last newline.
    return QString::fromUtf8(Out).split('\n', Qt::SkipEmptyParts);
}

QStringList TToolRun::ErrLines() const
{
    return QString::fromUtf8(Err).split('\n', Qt::SkipEmptyParts);
}

TToolRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const QString& folder, const QStringList& environment, bool asNobody)
{
#ifdef _WIN32
    // Windows has no other user to run as; the caller's tests of permissions do not apply
    (void)asNobody;
    // LC_CTYPE stays: under Wine it stands for the computer's ANSI code page, which on
    // Windows no program chooses for another
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes LANG, LANGUAGE and every LC_ variable but LC_CTYPE, so only the caller's settings
    // choose the language.
    for (const QString& name : env.keys())
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            (name.startsWith(QLatin1String("LC_")) && name != QLatin1String("LC_CTYPE")))
            env.remove(name);
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QString::fromStdString(program), args);
    TToolRun run;
    // A program that does not start leaves ExitCode at -1 and both outputs empty.
    if (!process.waitForStarted(60000))
        return run;
    const bool ended = process.waitForFinished(60000);
    // a pipe gets the ANSI code page and CRLF line ends, as Windows programs write them; the
    // tests read UTF-8 lines, as on Linux
    const auto asUtf8 = [](const QByteArray& bytes) {
        return QString::fromLocal8Bit(bytes).remove(QLatin1Char('\r')).toUtf8();
    };
    run.Out = asUtf8(process.readAllStandardOutput());
    run.Err = asUtf8(process.readAllStandardError());
    // Output is read even after the minute runs out; a program that is killed, crashes or overruns
    // keeps ExitCode at -1.
    if (!ended)
        process.kill();
    else if (process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    return run;
#else
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string setting(*e);
        const std::string name = setting.substr(0, setting.find('='));
        // rfind from position 0 only tests whether the name starts with LC_.
        if (name != "LANG" && name != "LANGUAGE" && name.rfind("LC_", 0) != 0)
            env.push_back(setting);
    }
    // The caller's settings come after the ones kept from this process.
    for (const QString& setting : environment)
        env.push_back(setting.toStdString());
    // The pointers borrow program, arguments and env, which outlive the execve below; both arrays
    // end in nullptr as execve requires.
    std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // The folder in the bytes the file system uses for its name, ready before the fork.
    const std::string where = QFile::encodeName(folder).toStdString();

    TToolRun run;
    int out[2], err[2];
    // O_CLOEXEC keeps these pipe ends out of the executed program; dup2 in the child makes stdout
    // and stderr copies without that flag.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // Supplementary groups and the group are dropped before the user, since after setuid the
        // process can no longer change them; a run that is not root keeps its own user. Any setup
        // failure ends the child with 126, and a failed execve, which takes the path as given with
        // no PATH search, ends it with 127.
        if (asNobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
        if (::chdir(where.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The write ends are already closed here, so reads reach end of file once the child's side
    // closes. A failed fork also closes the read ends and returns with ExitCode -1.
    if (child < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return run;
    }
    // One entry per stream; into[i] is where fds[i]'s bytes go.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray* into[2] = {&run.Out, &run.Err};
    QElapsedTimer clock;
    clock.start();
    int open = 2;
    // Reads until both streams end or a minute passes; poll waits at most a second, so the clock
    // is checked even when nothing is written.
    while (open > 0 && clock.elapsed() < 60000) {
        if (::poll(fds, 2, 1000) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // A closed stream has fd -1, which poll ignores. POLLHUP alone still leads to a read,
            // so the last bytes and the end of file are both taken.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            // Zero is end of file and a negative result an error; either closes that stream and
            // counts it off.
            if (got > 0) {
                into[i]->append(buffer, got);
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // A program still writing after the minute is killed, so the waitpid below cannot wait
    // forever.
    if (open > 0)
        ::kill(child, SIGKILL);
    for (pollfd& f : fds)
        if (f.fd >= 0)
            ::close(f.fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    // ExitCode is set only when both streams ended in time and the program exited rather than
    // being ended by a signal.
    if (open == 0 && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    return run;
#endif
}

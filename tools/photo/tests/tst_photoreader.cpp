// Photographs read on worker threads, as the workspace reads them, leave the process's stderr
// as it was: the readers' complaints go to their logging category, not to a muted descriptor.

#include "PhotoPreparer.h"
#include "ToolFixtures.h"
#include "ToolLanguage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A PNG whose colour profile libpng complains about (a warning through Qt) but still reads.
QByteArray PngWithBadProfile()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray profile(200, 'x');
    QByteArray data = QByteArray("p\0\0", 3) + qCompress(profile).mid(4);
    const QByteArray chunk = "iCCP" + data;
    uint32_t crc = 0xffffffffu;
    for (const char c : chunk) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    crc = ~crc;
    const auto be = [](uint32_t v) {
        const char b[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    png.insert(8 + 25, be(uint32_t(data.size())) + chunk + be(crc));
    return png;
}

#ifdef _WIN32
// Which file stderr is: on Windows the system's handle behind descriptor 2, which a dup2 replaces.
struct TDescriptor {
    intptr_t Handle = -1;
    bool operator==(const TDescriptor&) const = default;
};

TDescriptor Stderr()
{
    return {::_get_osfhandle(2)};
}

int MakePipe(int ends[2])
{
    return ::_pipe(ends, 1 << 20, _O_BINARY);
}

// What the pipe holds now, without waiting for more.
QByteArray ReadWaiting(int fd)
{
    QByteArray got;
    DWORD waiting = 0;
    const HANDLE pipe = HANDLE(::_get_osfhandle(fd));
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
        QByteArray part(qsizetype(waiting), '\0');
        const int n = ::_read(fd, part.data(), unsigned(waiting));
        if (n <= 0)
            break;
        got.append(part.constData(), n);
    }
    return got;
}
#else
// Which file stderr is: its device and inode.
struct TDescriptor {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const TDescriptor&) const = default;
};

TDescriptor Stderr()
{
    struct stat st {};
    ::fstat(STDERR_FILENO, &st);
    return {st.st_dev, st.st_ino};
}

int MakePipe(int ends[2])
{
    if (::pipe(ends) != 0)
        return -1;
    return ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
}

// What the pipe holds now, without waiting for more.
QByteArray ReadWaiting(int fd)
{
    QByteArray got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        got.append(buffer, n);
    return got;
}
#endif

// What the test process writes to stderr while it lives, read back from a pipe.
class TCapturedStderr {
public:
    TCapturedStderr()
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        if (MakePipe(pipe_) == 0)
            ::dup2(pipe_[1], 2);
    }
    ~TCapturedStderr()
    {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
    QByteArray Read()
    {
        std::fflush(stderr);
        return ReadWaiting(pipe_[0]);
    }

private:
    int saved_ = -1;
    int pipe_[2] = {-1, -1};
};

}   // namespace

class TestPhotoReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietQtMessages(); }

    // Many reads overlapping on threads; stderr is the same file throughout and after, and
    // what is written to it arrives.
    void overlappingReadsLeaveStderrWorking_data()
    {
        QTest::addColumn<bool>("readersLogged");
        QTest::newRow("with the readers' log off, nothing of theirs shows") << false;
        QTest::newRow("with the readers' log on, their complaints arrive under its name") << true;
    }

    void overlappingReadsLeaveStderrWorking()
    {
        QFETCH(bool, readersLogged);
        QLoggingCategory::setFilterRules(readersLogged ? "seedquiz.readers.debug=true"
                                                       : "seedquiz.readers.debug=false");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("profile.png"), heic = dir.filePath("photo.heic");
        QVERIFY(WriteFile(png, PngWithBadProfile()));
        QVERIFY(WriteFile(heic, PictureFile("heic-damaged")));

        TCapturedStderr captured;
        const TDescriptor before = Stderr();
        std::vector<TDescriptor> seen[2];
        bool allRead = true;
        std::vector<QThread*> threads;
        for (int t = 0; t < 2; ++t)
            threads.push_back(QThread::create([&, t] {
                for (int i = 0; i < 40; ++i) {
                    const TPhoto photo = ReadPhoto((i % 2 ? heic : png).toStdString(), "photo");
                    if (i % 2 == 0 && photo.Image.isNull())
                        allRead = false;
                    seen[t].push_back(Stderr());
                }
            }));
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QVERIFY(allRead);
        for (const auto& descriptors : seen)
            for (const TDescriptor& d : descriptors)
                QVERIFY(d == before);
        QVERIFY(Stderr() == before);
        std::fputs("still here\n", stderr);
        const QString got = QString::fromUtf8(captured.Read());
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(got.endsWith("still here\n"), qPrintable(got));
        if (readersLogged)
            QVERIFY2(got.contains("seedquiz.readers: "), qPrintable(got));
        else
            QCOMPARE(got, QStringLiteral("still here\n"));
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
    // Qt on Windows logs to the debugger unless a console is attached or it is told otherwise
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
#endif
    QGuiApplication app(argc, argv);
    TestPhotoReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_photoreader.moc"

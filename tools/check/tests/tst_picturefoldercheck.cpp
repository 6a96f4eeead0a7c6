#include "JpegWriter.h"
#include "SeedCatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// The check as a teacher runs it: in the folder, reading its plain output and exit status.
struct TRun {
    int ExitCode = -1;
    QStringList Lines;
};

TRun RunCheckIn(const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), {});
    TRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    run.Lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

QByteArray TinyJpeg()
{
    std::vector<uint32_t> pixels(8 * 8, 0xff8a6a3cu);
    const std::vector<uint8_t> bytes = EncodeJpeg(8, 8, pixels);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A JPEG whose frame header claims 60000 × 60000 pixels: within what libjpeg accepts, far
// beyond what the quiz allocates.
QByteArray HugeJpeg()
{
    QByteArray bytes = TinyJpeg();
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof >= 0)
        for (int i : {5, 7}) {
            bytes[sof + i] = char(0xea);
            bytes[sof + i + 1] = char(0x60);
        }
    return bytes;
}

bool Write(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}   // namespace

class TestPictureFolderCheck : public QObject {
    Q_OBJECT

private slots:
    void reportsWhatTheQuizWouldMeet_data()
    {
        QTest::addColumn<QString>("removed");   // a named file taken away
        QTest::addColumn<QString>("added");     // a file put in
        QTest::addColumn<QString>("content");   // jpeg, empty, garbage, huge or folder
        QTest::addColumn<QString>("renamed");   // the folder obr renamed to this
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");   // each begins one line of the output, in order
        const QString none;
        QTest::newRow("a complete folder passes with nothing but the summary")
            << none << none << none << none << 0 << QStringList {"OK: all "};
        QTest::newRow("a missing picture fails with the quiz's message")
            << "obr/3/12.jpg" << none << none << none << 1
            << QStringList {"missing: obr/3/12.jpg (the quiz says: Cannot open file obr/3/12.jpg)",
                   "FAILED: 1 of "};
        QTest::newRow("a folder standing where a picture belongs cannot be read")
            << "obr/1/5.jpg"
            << "obr/1/5.jpg"
            << "folder" << none << 1
            << QStringList {"unreadable: obr/1/5.jpg (the quiz says: Cannot open file obr/1/5.jpg)",
                   "FAILED: 1 of "};
        QTest::newRow("an empty file is not a picture")
            << "obr/0/0.jpg"
            << "obr/0/0.jpg"
            << "empty" << none << 1
            << QStringList {
                   "not a JPEG picture: obr/0/0.jpg (the quiz says: JPEG error #", "FAILED: 1 of "};
        QTest::newRow("text saved under a picture's name is not a picture")
            << "obr/2/3.jpg"
            << "obr/2/3.jpg"
            << "garbage" << none << 1
            << QStringList {
                   "not a JPEG picture: obr/2/3.jpg (the quiz says: JPEG error #", "FAILED: 1 of "};
        QTest::newRow("a picture claiming too many pixels is refused")
            << "obr/3/0.jpg"
            << "obr/3/0.jpg"
            << "huge" << none << 1
            << QStringList {
                   "too large: obr/3/0.jpg (the quiz says: Picture too large: obr/3/0.jpg)",
                   "FAILED: 1 of "};
        QTest::newRow("a .JPG in place of the .jpg leaves it missing and names the mistake")
            << "obr/3/12.jpg"
            << "obr/3/12.JPG"
            << "jpeg" << none << 1
            << QStringList {"missing: obr/3/12.jpg (",
                   "misnamed: obr/3/12.JPG (the quiz reads only obr/3/12.jpg)", "FAILED: 1 of "};
        QTest::newRow("a .jpeg in place of the .jpg names the mistake")
            << "obr/0/1.jpg"
            << "obr/0/1.jpeg"
            << "jpeg" << none << 1
            << QStringList {"missing: obr/0/1.jpg (",
                   "misnamed: obr/0/1.jpeg (the quiz reads only obr/0/1.jpg)", "FAILED: 1 of "};
        QTest::newRow("the folder spelt in capitals is not found, and is named as the mistake")
            << none << none << none << "OBR" << 1
            << QStringList {"missing: obr (no picture folder in ",
                   "misnamed: OBR (the quiz reads only obr)", "FAILED: no obr folder"};
        QTest::newRow("a photograph of a seed that has none is a note and does not fail")
            << none << "obr/0/4.jpg"
            << "jpeg" << none << 0
            << QStringList {"note: obr/0/4.jpg is never read by the quiz",
                   "OK: all 129 named pictures can be shown; 0 misnamed, 1 never read (notes only"};
    }

    void reportsWhatTheQuizWouldMeet()
    {
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(QString, content);
        QFETCH(QString, renamed);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray jpeg = TinyJpeg();
        std::set<std::string> named;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
            for (const std::string& path : TSeedCatalogue().PicturePaths(n))
                named.insert(path);
        for (const std::string& path : named)
            QVERIFY(Write(dir.filePath(QString::fromStdString(path)), jpeg));
        if (!removed.isEmpty())
            QVERIFY(QFile::remove(dir.filePath(removed)));
        if (content == "folder")
            QVERIFY(QDir().mkpath(dir.filePath(added)));
        else if (!added.isEmpty())
            QVERIFY(Write(dir.filePath(added),
                content == "jpeg"          ? jpeg
                    : content == "huge"    ? HugeJpeg()
                    : content == "garbage" ? QByteArray("These are not the pictures.\n")
                                           : QByteArray()));
        if (!renamed.isEmpty())
            QVERIFY(QDir(dir.path()).rename(QStringLiteral("obr"), renamed));

        const TRun run = RunCheckIn(dir.path());
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(run.Lines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(run.Lines[i].startsWith(lines[i]), qPrintable(run.Lines[i]));
    }

    void theBundledPicturesPass()
    {
        const TRun run = RunCheckIn(QStringLiteral(SEEDQUIZ_BUNDLED_ROOT));
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(
            run.Lines, QStringList {QStringLiteral("OK: all 129 named pictures can be shown")});
    }
};

QTEST_GUILESS_MAIN(TestPictureFolderCheck)
#include "tst_picturefoldercheck.moc"

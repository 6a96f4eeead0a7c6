/*
 * Tests the seedquiz-photo program end to end by running it as a child process in a temporary
 * folder that WriteGoodFolder fills, then checking its exit status, its stdout and stderr lines
 * and the files it leaves behind. Run clears the language variables and sets LANG, so messages
 * come in a known language, and Photo is Run aimed at the photo program. Prepared pictures are
 * read back with TJpegPicture and sampled with Near against PictureFile's two colours to check
 * size and orientation. TreeOf takes byte-for-byte snapshots of a folder, so refused runs can be
 * shown to change nothing. After a good preparation the check program runs over the same folder.
 */
#include "JpegPicture.h"
#include "SeedCatalogue.h"
#include "ToolFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

namespace {

// Outcome of one child run. ExitCode stays -1, and Out and Err stay empty, when the program does
// not finish within the wait or does not exit normally.
struct TRun {
    int ExitCode = -1;
    QStringList Out, Err;
};

// A tool as a teacher runs it, in `folder`, with the language settings given.
TRun Run(const QString& program, const QStringList& args, const QString& folder,
         const QString& lang = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four are removed before LANG is set, because an inherited LC_ALL, LC_MESSAGES or
    // LANGUAGE would take precedence over LANG and change the language of the messages the rows
    // compare.
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(env);
    process.start(program, args);
    TRun run;
    // A run that hangs past 60 seconds or crashes returns with ExitCode -1, which no row expects,
    // so the comparison fails instead of the test waiting forever.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
    const auto lines = [](const QByteArray& bytes) {
#ifdef _WIN32
        // a pipe gets the ANSI code page and CRLF line ends, as Windows programs write them
        return QString::fromLocal8Bit(bytes)
            .remove(QLatin1Char('\r'))
            .split('\n', Qt::SkipEmptyParts);
#else
        // Empty pieces are skipped, so the final newline does not add an empty last line and
        // back() is the last line written.
        return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
#endif
    };
    run.Out = lines(process.readAllStandardOutput());
    run.Err = lines(process.readAllStandardError());
    return run;
}

TRun Photo(const QStringList& args, const QString& folder, const QString& lang = "C.UTF-8")
{
    return Run(QStringLiteral(SEEDQUIZ_PHOTO_PROGRAM), args, folder, lang);
}

// Only the three low bytes are compared by Near, so the 0xff top byte plays no part.
constexpr uint32_t Red = 0xffd02020u, Blue = 0xff2040d0u;   // PictureFile's two halves

// Every file under the folder, by its path there, with its bytes.
std::map<QString, QByteArray> TreeOf(const QString& folder)
{
    std::map<QString, QByteArray> tree;
    // Hidden is included so that dot-named part files left by a failed write show up in the
    // snapshot; Subdirectories makes the walk cover the whole tree.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Keys are relative to the folder, e.g. "0/1.jpg" under obr. A file that cannot be opened
        // still gets an entry, with the marker bytes "unreadable", so it still counts in
        // comparisons.
        tree[QDir(folder).relativeFilePath(file.fileName())] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return tree;
}

// Each of the three channel bytes may differ by at most 40, which allows for lossy JPEG. Example:
// 0xffd02020 against 0xffb83030 differs by 24, 16 and 16, so it is near; against Blue, the top
// channel alone differs by 0xd0 - 0x20 = 176, so it is not.
bool Near(uint32_t a, uint32_t b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 40)
            return false;
    return true;
}

}   // namespace

// Each slot works in its own QTemporaryDir, so no row sees files written by another.
class TestSeedquizPhoto : public QObject {
    Q_OBJECT

private slots:
    // The prepared picture is upright, of the size its slot needs, and the check finds nothing.
    void preparesAPhotographForItsSlot_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("redOnTop");   // else red on the right: the stored top, turned
        // The stored 640 × 480 is turned to 480 × 640 first; at a height of 466 its width is 466 ×
        // 480/640 = 349.5, rounded to 350.
        QTest::newRow("a phone photograph lying on its side is turned upright for slot 1")
            << "phone 640x480" << 0 << 1 << "obr/0/0.jpg" << QSize(350, 466) << false;
        // Scaling by the smaller ratio, min(460/4000, 260/3000) = 0.0867, gives 4000 × 0.0867 ≈
        // 347 by 260.
        QTest::newRow("a camera photograph for slot 3 fits 460 × 260 whole")
            << "jpeg 4000x3000" << 2 << 3 << "obr/2/2.jpg" << QSize(347, 260) << true;
        // The 3:4 shape is kept: 451 × 600/800 = 338.25, rounded to 338.
        QTest::newRow("a PNG for the tall slot 4 becomes twice the largest tall slot")
            << "png 600x800" << 7 << 4 << "obr/3/7.jpg" << QSize(338, 451) << true;
        QTest::newRow("a TIFF for slot 2 becomes twice the square slot")
            << "tiff 800x800" << 5 << 2 << "obr/1/5.jpg" << QSize(466, 466) << true;
        QTest::newRow("a photograph smaller than the box is kept at its own size")
            << "jpeg 300x240" << 9 << 2 << "obr/1/9.jpg" << QSize(300, 240) << true;
    }

    void preparesAPhotographForItsSlot()
    {
        QFETCH(QString, photo);
        QFETCH(int, seed);
        QFETCH(int, slot);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, redOnTop);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        // The target is removed first, so the run needs no --force.
        QVERIFY(QFile::remove(dir.filePath(file)));
        const QString source = dir.filePath(QStringLiteral("DCIM/photo"));
        // The source has no extension, so the tool has to tell JPEG, PNG and TIFF apart by their
        // bytes, not by the name.
        QVERIFY(WriteFile(source, PictureFile(photo)));

        const TRun run = Photo({QString::number(seed), QString::number(slot), source}, dir.path());
        QVERIFY2(run.ExitCode == 0, qPrintable((run.Out + run.Err).join('\n')));
        // value() gives an empty string when a line is missing, so a short output fails the check
        // instead of going out of range.
        QVERIFY2(run.Out.value(0).startsWith(file + " written for slot "),
                 qPrintable(run.Out.join('\n')));
        QCOMPARE(run.Out.value(1), "the quiz will show " + file + " as it should");

        // written with our writer, read back with our decoder, as the quiz reads it
        const TJpegPicture picture = TJpegPicture::LoadFromFile(dir.filePath(file).toStdString());
        const TDecodedPicture decoded = picture.Decode();
        QCOMPARE(QSize(decoded.Width, decoded.Height), size);
        QVERIFY(decoded.Error.empty());
        const auto at = [&](int x, int y) {
            // Pixels are row-major: index y × Width + x, computed in size_t so the product cannot
            // overflow int.
            return decoded.Pixels[size_t(y) * size_t(decoded.Width) + size_t(x)];
        };
        const int w = decoded.Width, h = decoded.Height;
        if (redOnTop) {
            // Samples an eighth of the height in from the top and the bottom edge, in the middle
            // column, well away from the boundary between the halves where JPEG blurs the colours.
            QVERIFY(Near(at(w / 2, h / 8), Red));
            QVERIFY(Near(at(w / 2, h - 1 - h / 8), Blue));
        } else {   // orientation 6: the stored top is turned to the right
            QVERIFY(Near(at(w - 1 - w / 8, h / 2), Red));
            QVERIFY(Near(at(w / 8, h / 2), Blue));
        }

        const TRun check = Run(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), {}, dir.path());
        // The check reads the whole folder, so a picture written under a wrong name or one it
        // cannot decode would change this line.
        QCOMPARE(check.Out, QStringList{"OK: the quiz will show all 129 pictures it reads"});
        QCOMPARE(check.ExitCode, 0);
    }

    void refusesWhatItShouldNotDo_data()
    {
        QTest::addColumn<QStringList>("args");   // "PHOTO" stands for a good photograph
        QTest::addColumn<QString>("photo");
        // In these rows, 2 is for a seed, slot, option or operand that is wrong, and 1 for
        // well-formed arguments where the photograph or the existing target stops the run.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");   // what stderr's line holds
        QTest::newRow("a slot showing a shared placeholder has no file of its own")
            << QStringList{"4", "1", "PHOTO"} << "jpeg 600x400" << 2
            << "seed 4 (Čočka loupaná) has no picture of its own in slot 1: the quiz shows "
               "obr/neni.jpg there";
        QTest::newRow("a seed without a wide picture has no slot 3 of its own")
            << QStringList{"17", "3", "PHOTO"} << "jpeg 600x400" << 2 << "obr/neni2.jpg";
        QTest::newRow("an existing picture is not replaced without --force")
            << QStringList{"0", "4", "PHOTO"} << "jpeg 600x400" << 1
            << "obr/3/0.jpg is there already; give --force to replace it";
        QTest::newRow("a seed number beyond the catalogue")
            << QStringList{"39", "1", "PHOTO"} << "jpeg 600x400" << 2 << "there is no seed 39";
        QTest::newRow("a slot number beyond four")
            << QStringList{"0", "5", "PHOTO"} << "jpeg 600x400" << 2 << "there is no slot 5";
        QTest::newRow("a missing operand is named in one line")
            << QStringList{"0", "1"} << "jpeg 600x400" << 2
            << "seedquiz-photo: give the photograph after the seed and the slot; try "
               "seedquiz-photo --help";
        QTest::newRow("an option the tool does not have is named in one line")
            << QStringList{"--foo", "0", "1", "PHOTO"} << "jpeg 600x400" << 2
            << "seedquiz-photo: there is no option --foo; try seedquiz-photo --help";
        QTest::newRow("a missing photograph is said to be missing, in our words")
            << QStringList{"--force", "0", "1", "nowhere.jpg"} << "jpeg 600x400" << 1
            << "seedquiz-photo: there is no photograph nowhere.jpg";
        QTest::newRow("a folder is not a photograph")
            << QStringList{"--force", "0", "1", "obr"} << "jpeg 600x400" << 1
            << "obr is a folder, not a photograph";
        QTest::newRow("a text file is not a photograph")
            << QStringList{"--force", "0", "1", "PHOTO"} << "text" << 1
            << "is not a picture this computer can read";
        QTest::newRow("a half-copied photograph is refused, not baked in")
            << QStringList{"--force", "0", "1", "PHOTO"} << "truncated 600x400" << 1
            << "is incomplete or damaged; copy it from the camera again";
        // ":/" is Qt's resource prefix; the tool has to look for it on disk like any other name,
        // so it is reported missing.
        QTest::newRow("a resource path is a file name like any other")
            << QStringList{"--force", "0", "1", ":/themed/background.jpg"} << "jpeg 600x400" << 1
            << "there is no photograph :/themed/background.jpg";
    }

    void refusesWhatItShouldNotDo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, photo);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QVERIFY(WriteFile(dir.filePath("photo.jpg"), PictureFile(photo)));
        // Only the rows holding "PHOTO" change; "nowhere.jpg", "obr" and the resource path pass
        // through as given.
        args.replaceInStrings(QStringLiteral("PHOTO"), dir.filePath("photo.jpg"));
        // obr/3/0.jpg is the file the row without --force would replace; its bytes are taken
        // before the run and compared after it for every row.
        QFile before(dir.filePath("obr/3/0.jpg"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray kept = before.readAll();

        const TRun run = Photo(args, dir.path());
        QCOMPARE(run.ExitCode, exitCode);
        QVERIFY2(run.Err.join('\n').contains(message), qPrintable(run.Err.join('\n')));
        // A refusal writes nothing to stdout; its message is on stderr alone.
        QVERIFY(run.Out.isEmpty());
        QFile after(dir.filePath("obr/3/0.jpg"));
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), kept);
        // No hidden name starting with a dot and containing ".jpg." may remain in obr/0, the
        // folder the --force rows aim at.
        QVERIFY(QDir(dir.filePath("obr/0"))
                    .entryList({".*.jpg.*"}, QDir::Hidden | QDir::Files)
                    .isEmpty());
    }

    // A place it may not write into is named with the reason in our words, and nothing is left.
    void saysWhyItCannotWrite()
    {
#ifdef _WIN32
        QSKIP("a folder's read-only attribute does not stop writing into it on Windows");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QVERIFY(WriteFile(dir.filePath("photo.jpg"), PictureFile("jpeg 600x800")));
        const QString folder = dir.filePath("obr/3");
        // Others get read and search access to the temporary folder so that an unprivileged user
        // can reach obr/3 at all.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                      QFileDevice::ExeOther |
                                                      QFileDevice::ReadOther));
        // obr/3 loses every write bit; only root could still write there, and the run below is not
        // root.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        // as nobody, so that it holds when the tests run as root
        const TToolRun run = RunProgram(
            SEEDQUIZ_PHOTO_PROGRAM, {"--force", "0", "4", dir.filePath("photo.jpg").toStdString()},
            dir.path(), {"LANG=C.UTF-8"}, true);
        // Write access is given back to the owner before any check can fail, so the temporary
        // folder can still be removed.
        QFile::setPermissions(folder, QFile::permissions(dir.path()) | QFileDevice::WriteOwner);
        QCOMPARE(
            run.ErrLines(),
            QStringList{"seedquiz-photo: cannot write obr/3/0.jpg: writing there is not allowed"});
        QCOMPARE(run.ExitCode, 1);
        QVERIFY(QDir(folder).entryList({".*.jpg.*"}, QDir::Hidden | QDir::Files).isEmpty());
    }

    void replacesWithForce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QVERIFY(WriteFile(dir.filePath("photo.png"), PictureFile("png 400x800")));
        const TRun run = Photo({"--force", "0", "4", dir.filePath("photo.png")}, dir.path());
        QCOMPARE(run.ExitCode, 0);
        const TJpegPicture replaced =
            TJpegPicture::LoadFromFile(dir.filePath("obr/3/0.jpg").toStdString());
        // The 1:2 shape of the 400 × 800 PNG is kept at 300 × 600.
        QCOMPARE(QSize(replaced.Width(), replaced.Height()), QSize(300, 600));
    }

    // Each photograph of a folder lands where its name says, as the command for one photograph
    // prepares it; what is left is listed with the reason, and the status says so.
    void placesAFolderByTheNames()
    {
        // dir takes the folder import; alone takes one single-photograph run per placed file, and
        // those outputs are the reference bytes.
        QTemporaryDir dir, alone;
        QVERIFY(dir.isValid() && alone.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QVERIFY(WriteGoodFolder(alone));
        // The names vary in case, diacritics, separators and trailing numbers; one photograph sits
        // in a subfolder with a camera name, and three cannot be placed.
        const std::map<QString, QString> photos{
            {"Cizrna beraní 2.jpg", "jpeg 800x600"},
            {"cizrna berani 3.TIF", "tiff-phone 640x480"},
            {"KUKUŘICE OBECNÁ.jpeg", "phone 640x480"},
            {"hrach-dreňový_1.png", "png 600x800"},
            {"Oves nahý/IMG_0001.webp", "webp-phone 640x480"},
            {"Hrách setý 2.jpg", "jpeg 600x400"},
            {"IMG_0002.jpg", "jpeg 600x400"},
            {"Pšenice obecná.jpg", "truncated 600x400"},
            {"seznam.txt", "text"},
        };
        for (const auto& [name, kind] : photos)
            QVERIFY(WriteFile(dir.filePath("fotky/" + name), PictureFile(kind)));
        struct TPlace {
            QString Photo;
            int Seed, Slot;
            QString File;
        };
        // The photograph in "Oves nahý" has only a camera name, so it is placed through its
        // folder's name.
        const TPlace placed[] = {
            {"Cizrna beraní 2.jpg", 1, 1, "obr/0/1.jpg"},
            {"cizrna berani 3.TIF", 1, 2, "obr/1/1.jpg"},
            {"KUKUŘICE OBECNÁ.jpeg", 13, 1, "obr/0/13.jpg"},
            {"hrach-dreňový_1.png", 6, 3, "obr/2/6.jpg"},
            {"Oves nahý/IMG_0001.webp", 18, 1, "obr/0/18.jpg"},
        };
        const std::map<QString, QByteArray> before = TreeOf(dir.filePath("obr"));

        const TRun run = Photo({"--force", "--folder", "fotky"}, dir.path());
        // Status 1 because four files were left, even though five were written.
        QCOMPARE(run.ExitCode, 1);
        const QString said = run.Out.join('\n');
        std::map<QString, QByteArray> expected = before;
        for (const TPlace& p : placed) {
            // The tool names photographs with native separators, so the expected text is converted
            // the same way.
            QVERIFY2(said.contains(QDir::toNativeSeparators("fotky/" + p.Photo) + ": " + p.File +
                                   " written for slot " + QString::number(p.Slot) + " of seed " +
                                   QString::number(p.Seed)),
                     qPrintable(said));
            const TRun one = Photo({"--force", QString::number(p.Seed), QString::number(p.Slot),
                                    dir.filePath("fotky/" + p.Photo)},
                                   alone.path());
            QCOMPARE(one.ExitCode, 0);
            QFile file(alone.filePath(p.File));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // mid(4) drops "obr/", since TreeOf's keys are relative to obr.
            expected[p.File.mid(4)] = file.readAll();
        }
        // byte for byte what the command for one photograph writes, nothing else touched
        QVERIFY(TreeOf(dir.filePath("obr")) == expected);
        // Each leftover is named on exactly one line that also says "left".
        for (const QString left :
             {"Hrách setý 2.jpg", "IMG_0002.jpg", "Pšenice obecná.jpg", "seznam.txt"})
            QVERIFY2(run.Out.filter(left).filter("left").size() == 1, qPrintable(said));
        // "Hrách setý 2" matches three catalogue seeds, and all three are listed as candidates.
        QVERIFY2(said.contains("could mean 7. Hrách setý polní zelenosemenný, 8. Hrách setý polní "
                               "žlutosemenný, 9. Hrách setý rolní peluška"),
                 qPrintable(said));
        // The summary is the last line and counts both the five placed and the four left.
        QCOMPARE(run.Out.back(), "5 photographs placed, 4 files left");
    }

    // A refused folder changes nothing: not a picture written, no part of one left behind.
    void folderRefusalsChangeNothing_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("blocked");   // a folder stands where a picture goes
        QTest::addColumn<QString>("message");
        QTest::newRow("without --force nothing is replaced")
            << false << false << "obr/0/1.jpg is there already; give --force to replace it";
        QTest::newRow("one picture that cannot be written stops them all")
            << true << true << "seedquiz-photo: nothing was changed: cannot write the pictures";
    }

    void folderRefusalsChangeNothing()
    {
        QFETCH(bool, force);
        QFETCH(bool, blocked);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        // seed 0 goes first, then seed 1 finds its place taken by a folder
        QVERIFY(WriteFile(dir.filePath("fotky/Bob koňský.jpg"), PictureFile("jpeg 800x600")));
        QVERIFY(WriteFile(dir.filePath("fotky/Cizrna beraní.jpg"), PictureFile("jpeg 800x600")));
        if (blocked) {
            // A folder takes the place of obr/0/1.jpg, so writing seed 1's picture fails after
            // seed 0's has been prepared.
            QVERIFY(QFile::remove(dir.filePath("obr/0/1.jpg")));
            QVERIFY(WriteFile(dir.filePath("obr/0/1.jpg/inside"), "a folder, not a picture"));
        }
        // The snapshot covers the whole temporary folder, fotky included, not just obr.
        const std::map<QString, QByteArray> before = TreeOf(dir.path());
        QStringList args{"--folder", "fotky"};
        if (force)
            args.prepend("--force");
        const TRun run = Photo(args, dir.path());
        QCOMPARE(run.ExitCode, 1);
        QVERIFY2((run.Out + run.Err).join('\n').contains(message),
                 qPrintable((run.Out + run.Err).join('\n')));
        // Not even seed 0's picture, which comes first, may stay written, and no part file may
        // remain.
        QVERIFY(TreeOf(dir.path()) == before);
    }

    void speaksCzechUnderACzechLocale()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QVERIFY(WriteFile(dir.filePath("photo.jpg"), PictureFile("phone 640x480")));
        const TRun run = Photo({"--force", "0", "1", dir.filePath("photo.jpg")}, dir.path(),
                               QStringLiteral("cs_CZ.UTF-8"));
        QCOMPARE(run.ExitCode, 0);
        // Under cs_CZ.UTF-8 both the written line and the check line come out in Czech, with the
        // seed's name and both sizes.
        QCOMPARE(run.Out, QStringList({"obr/0/0.jpg je zapsaný pro místo 1 semínka 0 (Bob koňský): "
                                       "350 × 466 px z fotografie 640 × 480 px, otočený "
                                       "do správné polohy, jak to fotoaparát označil",
                                       "kvíz ukáže obr/0/0.jpg tak, jak má"}));
        // The picture was just written, so without --force the same command is now refused, also
        // in Czech.
        const TRun refused =
            Photo({"0", "1", dir.filePath("photo.jpg")}, dir.path(), QStringLiteral("cs_CZ.UTF-8"));
        QCOMPARE(refused.Err, QStringList{"seedquiz-photo: obr/0/0.jpg už existuje; chcete-li ho "
                                          "nahradit, přidejte --force"});
    }
};

// Runs the slots under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestSeedquizPhoto)
#include "tst_seedquizphoto.moc"

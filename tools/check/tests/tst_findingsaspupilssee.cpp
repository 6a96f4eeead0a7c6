#include "JpegPicture.h"
#include "PictureFolderCheck.h"
#include "PicturePlaces.h"
#include "PlainLayout.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// What the pupil sees of the named file, found by the quiz's own decoder and the picture
// control's fitting in each edition's slots: never a hand-written expectation.
struct TQuizView {
    bool ErrorBox = false;          // the quiz shows an error instead of the picture
    bool Line = false;              // in some slot it is drawn a line at most
    int GreyPercent = 0;            // the bottom rows left mid-grey, in per cent of the height
    std::vector<uint32_t> Pixels;   // the whole decoded picture
};

const std::vector<TEditionPlaces>& Editions()
{
    static const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    return editions;
}

// The slots the catalogue shows the file in.
std::vector<TPictureSlot> SlotsOf(const std::string& path)
{
    for (const auto& [named, served] : NamedFiles(TSeedCatalogue()))
        if (named == path)
            return served;
    return {};
}

TQuizView QuizView(const QString& folder, const std::string& path)
{
    TQuizView view;
    const QString was = QDir::currentPath();
    QDir::setCurrent(folder);
    try {
        const TJpegPicture picture = TJpegPicture::LoadFromFile(path);
        TDecodedPicture decoded = picture.Decode();
        view.ErrorBox = !decoded.Error.empty();
        for (TPictureSlot slot : SlotsOf(path))
            for (const TEditionPlaces& e : Editions()) {
                const TSlotPlace& place = e.Slots[slot];
                const TFitRect fit = FitPicture(decoded.Width, decoded.Height, place.Width,
                                                place.Height, place.Switches);
                const int seenW =
                    std::min(fit.Left + fit.Width, place.Width) - std::max(fit.Left, 0);
                const int seenH =
                    std::min(fit.Top + fit.Height, place.Height) - std::max(fit.Top, 0);
                view.Line = view.Line || seenW < 4 || seenH < 4;
            }
        int grey = 0;
        for (int y = decoded.Height - 1; y >= 0; --y, ++grey) {
            const auto row = decoded.Pixels.begin() + ptrdiff_t(y) * decoded.Width;
            if (!std::all_of(row, row + decoded.Width, [](uint32_t p) { return p == 0xff808080u; }))
                break;
        }
        if (decoded.Warnings > 0 && grey > 0)
            view.GreyPercent = int(std::lround(100.0 * grey / decoded.Height));
        view.Pixels = std::move(decoded.Pixels);
    } catch (const TPictureError&) {
        view.ErrorBox = true;
    }
    QDir::setCurrent(was);
    return view;
}

// The named file a file stands for: itself, or the name the quiz reads that it misses.
std::string NamedFor(const QString& path)
{
    const QFileInfo info(path);
    QString stem = info.fileName().section('.', 0, 0);
    while (stem.size() > 1 && stem.startsWith('0'))
        stem.remove(0, 1);
    return (info.path() + '/' + stem + ".jpg").toStdString();
}

// The check's lines about the file or the named file it stands for.
QStringList LinesAbout(const TToolRun& run, const QString& file, const QString& named)
{
    QStringList about;
    for (const QString& line : run.OutLines())
        if (line.contains(file + ' ') || line.contains(file + ':') || line.contains(named + ' ') ||
            line.contains(named + ':'))
            about << line;
    return about;
}

// The seed and slot seedquiz-photo is told for a named file such as obr/2/7.jpg.
std::vector<std::string> SeedAndSlot(const std::string& named)
{
    const QString path = QString::fromStdString(named);
    return {QFileInfo(path).baseName().toStdString(),
            std::to_string(path.section('/', 1, 1).toInt() + 1)};
}

}   // namespace

class TestFindingsAsPupilsSee : public QObject {
    Q_OBJECT

private slots:
    // Files as teachers bring them, each in a good folder: what the check says of each agrees
    // with what the quiz's decoding and fitting show the pupil, and every piece of advice the
    // check gives, followed to the letter, leaves the quiz showing a picture and the check
    // silent about it.
    void findingsTellWhatThePupilSees_data()
    {
        QTest::addColumn<QString>("file");        // see PictureFile
        QTest::addColumn<QString>("path");        // where it goes; a misnamed one replaces its
                                                  // named file
        QTest::addColumn<QString>("reference");   // the same picture written cleanly, or empty
        QTest::addColumn<QString>("says");        // a part of the check's line, or empty
        const auto row = [](const char* name, const char* file, const char* path,
                            const char* reference, const char* says) {
            QTest::newRow(name) << file << path << reference << says;
        };
        row("a picture one pixel high", "jpeg 1000x1", "obr/0/0.jpg", "", "is a mere strip");
        row("a picture one pixel wide", "jpeg 1x1000", "obr/3/0.jpg", "", "is a mere strip");
        row("a long thin strip shows as a line", "jpeg 20x3000", "obr/1/0.jpg", "",
            "is a mere strip");
        row("stray bytes before each restart marker show whole", "padded-restarts 466x466",
            "obr/1/0.jpg", "restarts 466x466", "");
        row("a copy that stopped leaves the bottom grey", "truncated 338x600", "obr/3/0.jpg", "",
            "of it grey");
        row("a PNG under .png beside its missing .jpg", "png 466x466", "obr/0/0.png", "",
            "is a PNG picture, which the quiz cannot show even renamed");
        row("a JPEG under .JPG beside its missing .jpg", "jpeg 338x600", "obr/3/0.JPG", "",
            "rename it to 0.jpg");
        row("a JPEG with a leading zero beside a good picture", "jpeg 466x466", "obr/0/00.jpg", "",
            "which is there already; delete obr/0/00.jpg");
        row("a PNG under .jpg", "png 466x466", "obr/0/0.jpg", "", "seedquiz-photo turns it");
        row("a HEIC coded as JPEG 2000", "heic-as-j2k1", "obr/0/0.jpg", "",
            "coded as JPEG 2000, and this computer has no decoder for JPEG 2000");
    }

    void findingsTellWhatThePupilSees()
    {
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(QString, reference);
        QFETCH(QString, says);
#ifdef _WIN32
        if (path.endsWith(".JPG"))
            QSKIP("Windows' file names are not case-sensitive: the quiz reads the name as well");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        const std::string named = NamedFor(path);
        const QString namedPath = QString::fromStdString(named);
        const bool misnamed = namedPath != path;
        // a misnamed file stands for its named one, unless a test keeps that beside it
        if (misnamed && !path.contains("/00."))
            QVERIFY(QFile::remove(dir.filePath(namedPath)));
        QVERIFY(WriteFile(dir.filePath(path), PictureFile(file)));

        const TToolRun check = RunProgram(SEEDQUIZ_CHECK_PROGRAM, {}, dir.path());
        QVERIFY2(check.Err.isEmpty(), check.Err.constData());
        const QStringList about = LinesAbout(check, path, namedPath);
        const QString told = about.join('\n');
        if (!says.isEmpty())
            QVERIFY2(told.contains(says), qPrintable(told));

        const TQuizView view = QuizView(dir.path(), named);
        // an error box is told as one, and a picture the quiz shows is never called failing
        QCOMPARE(check.OutLines().last().startsWith("FAILED"), view.ErrorBox);
        QCOMPARE(told.contains("is a mere strip"), view.Line && !view.ErrorBox);
        if (view.GreyPercent > 0) {
            const QRegularExpression percent(R"(the bottom (\d+) % of it grey)");
            const QRegularExpressionMatch m = percent.match(told);
            QVERIFY2(m.hasMatch(), qPrintable(told));
            QVERIFY2(std::abs(m.captured(1).toInt() - view.GreyPercent) <= 1,
                     qPrintable(QStringLiteral("the quiz leaves %1 % grey: %2")
                                    .arg(view.GreyPercent)
                                    .arg(told)));
        }
        if (!reference.isEmpty()) {
            QTemporaryDir clean;
            QVERIFY(WriteFile(clean.filePath(namedPath), PictureFile(reference)));
            const bool whole = QuizView(clean.path(), named).Pixels == view.Pixels;
            QVERIFY(whole);
            QVERIFY2(!told.contains("damaged"), qPrintable(told));
        }

        // The advice, followed as written.
        const QString line = about.value(0);
        const QRegularExpression rename(R"(rename it to (\S+)$)");
        const QRegularExpression prepare(
            R"(prepare (\S+) from it with seedquiz-photo, then delete (\S+)$)");
        const QRegularExpression deleteIt(R"(; delete (\S+), or replace)");
        bool followed = true;
        if (const auto m = rename.match(line); m.hasMatch()) {
            QVERIFY(QFile::rename(dir.filePath(path),
                                  QFileInfo(dir.filePath(path)).dir().filePath(m.captured(1))));
        } else if (const auto p = prepare.match(line); p.hasMatch()) {
            const std::vector<std::string> seedSlot = SeedAndSlot(p.captured(1).toStdString());
            const TToolRun made = RunProgram(
                SEEDQUIZ_PHOTO_PROGRAM, {seedSlot[0], seedSlot[1], path.toStdString()}, dir.path());
            QVERIFY2(made.ExitCode == 0, made.Err.constData());
            QVERIFY(QFile::remove(dir.filePath(p.captured(2))));
        } else if (const auto d = deleteIt.match(line); d.hasMatch()) {
            QVERIFY(QFile::remove(dir.filePath(d.captured(1))));
        } else if (line.contains("seedquiz-photo turns it into a JPEG") ||
                   line.contains("seedquiz-photo makes it")) {
            const QString photo = dir.filePath("DCIM/photo");
            QVERIFY(WriteFile(photo, PictureFile(file)));
            const std::vector<std::string> seedSlot = SeedAndSlot(named);
            const TToolRun made =
                RunProgram(SEEDQUIZ_PHOTO_PROGRAM,
                           {"--force", seedSlot[0], seedSlot[1], photo.toStdString()}, dir.path());
            QVERIFY2(made.ExitCode == 0, made.Err.constData());
        } else {
            followed = false;
        }
        if (followed) {
            const TToolRun again = RunProgram(SEEDQUIZ_CHECK_PROGRAM, {}, dir.path());
            const QStringList left = LinesAbout(again, path, namedPath);
            QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
            const TQuizView after = QuizView(dir.path(), named);
            QVERIFY(!after.ErrorBox && !after.Line);
        }

        // seedquiz-photo never makes a line of a picture: it refuses what would be one
        if (view.Line && !view.ErrorBox) {
            const std::vector<std::string> seedSlot = SeedAndSlot(named);
            const TToolRun refused =
                RunProgram(SEEDQUIZ_PHOTO_PROGRAM,
                           {"--force", seedSlot[0], seedSlot[1], dir.filePath(path).toStdString()},
                           dir.path());
            QCOMPARE(refused.ExitCode, 1);
            QVERIFY2(QString::fromUtf8(refused.Err).contains("is a mere strip"),
                     refused.Err.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestFindingsAsPupilsSee)
#include "tst_findingsaspupilssee.moc"

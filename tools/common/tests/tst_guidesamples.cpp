#include "SetPictures.h"
#include "ToolFixtures.h"

#include "PicturePlaces.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const std::string Check = SEEDQUIZ_CHECK_PROGRAM;
const std::string Photo = SEEDQUIZ_PHOTO_PROGRAM;

// The lines of the sample a guide marks with <!-- sample: NAME -->: the indented block that
// follows (in a list item, too), without its indent. Its first line is the command, after "$ ".
QStringList GuideSample(const QString& guide, const QString& name)
{
    QFile file(QStringLiteral(SEEDQUIZ_DOCS_DIR "/") + guide);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    const QString marker = "<!-- sample: " + name + " -->";
    qsizetype i = 0;
    while (i < lines.size() && lines[i].trimmed() != marker)
        ++i;
    for (++i; i < lines.size() && lines[i].trimmed().isEmpty(); ++i) {
    }
    if (i >= lines.size())
        return {};
    const QString indent = lines[i].left(lines[i].indexOf(QLatin1Char('$')));
    QStringList sample;
    for (; i < lines.size() && lines[i].startsWith(indent) && !lines[i].trimmed().isEmpty(); ++i)
        sample << lines[i].mid(indent.size());
    return sample;
}

// A teacher's folder with the mistakes the guides show: a picture saved with a capital
// extension (so the named one is missing), a PNG under a JPEG's name, a camera photograph
// in slot 3, a phone photograph lying on its side, a tall picture a little short for the
// plain edition's slot 4, and a photograph for a seed that has none.
#ifdef _WIN32
// The folder's misnamed obr/3/12.JPG is obr/3/12.jpg itself where names are not case-sensitive.
constexpr const char* NotOnWindows = "the guides' folder holds 12.JPG in place of 12.jpg, which "
                                     "Windows' file names, not case-sensitive, make the same file";
#endif

bool WriteFolderWithMistakes(const QTemporaryDir& dir)
{
    return WriteGoodFolder(dir) && QFile::remove(dir.filePath("obr/3/12.jpg")) &&
           WriteFile(dir.filePath("obr/3/12.JPG"), PictureFile("jpeg 338x600")) &&
           WriteFile(dir.filePath("obr/0/5.jpg"), PictureFile("png 466x466")) &&
           WriteFile(dir.filePath("obr/2/0.jpg"), PictureFile("camera 4000x3000")) &&
           WriteFile(dir.filePath("obr/0/9.jpg"), PictureFile("phone 640x480")) &&
           WriteFile(dir.filePath("obr/3/9.jpg"), PictureFile("jpeg 160x298")) &&
           WriteFile(dir.filePath("obr/0/4.jpg"), PictureFile("jpeg 466x466"));
}

}   // namespace

class TestGuideSamples : public QObject {
    Q_OBJECT

private slots:
    // Every sample of the tools' output in the guides is what the tools print on the folder
    // the guide describes, in the guide's language.
    void guidesShowWhatTheToolsPrint_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("language");
        QTest::newRow("the Czech guide's check of a folder with mistakes") << "obrazky.md"
                                                                           << "check"
                                                                           << "cs_CZ.UTF-8";
        QTest::newRow("the English guide's check of a folder with mistakes") << "pictures.md"
                                                                             << "check"
                                                                             << "C.UTF-8";
        QTest::newRow("the Czech guide's photograph prepared for its slot") << "obrazky.md"
                                                                            << "photo"
                                                                            << "cs_CZ.UTF-8";
        QTest::newRow("the English guide's photograph prepared for its slot") << "pictures.md"
                                                                              << "photo"
                                                                              << "C.UTF-8";
    }

    void guidesShowWhatTheToolsPrint()
    {
        QFETCH(QString, guide);
        QFETCH(QString, sample);
        QFETCH(QString, language);
#ifdef _WIN32
        if (sample == QLatin1String("check"))
            QSKIP(NotOnWindows);
#endif
        const QStringList shown = GuideSample(guide, sample);
        QVERIFY2(shown.size() >= 2, qPrintable(guide + " has no sample " + sample));
        QVERIFY2(shown.first().startsWith("$ "), qPrintable(shown.first()));
        const QStringList command = shown.first().mid(2).split(' ', Qt::SkipEmptyParts);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolderWithMistakes(dir));
        // "~" in a command is a home folder of the test's own, where the photograph waits
        const QString home = dir.filePath("home");
        QVERIFY(QDir().mkpath(home));
        std::vector<std::string> arguments;
        for (const QString& word : command.mid(1)) {
            QString argument = word;
            if (argument.startsWith("~/")) {
                argument.replace(0, 1, home);
                QVERIFY(WriteFile(argument, PictureFile("phone 4032x3024")));
            }
            arguments.push_back(argument.toStdString());
        }
        const std::string program = command.first() == "seedquiz-check"   ? Check
                                    : command.first() == "seedquiz-photo" ? Photo
                                                                          : std::string();
        QVERIFY2(!program.empty(), qPrintable("no such tool: " + command.first()));

        const TToolRun run =
            RunProgram(program, arguments, dir.path(), {"LANG=" + language, "HOME=" + home});
        QVERIFY2(run.ExitCode >= 0, "the tool did not finish");
        const QStringList printed =
            QString::fromUtf8(run.Out + run.Err).split('\n', Qt::SkipEmptyParts);
        // the whole run, to copy into the guide when the tool's words change on purpose
        if (printed != shown.mid(1))
            for (const QString& line : QStringList(shown.first()) + printed)
                qInfo().noquote() << line;
        QCOMPARE(printed, shown.mid(1));
    }

    // The guides say that the workspace's window counts the same folder as 2 pictures it cannot
    // show and 4 warnings, as seedquiz-check does: the misnamed file is told with the missing
    // picture it stands for.
    void theWindowCountsTheFolderAsTheGuidesSay()
    {
#ifdef _WIN32
        QSKIP(NotOnWindows);
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolderWithMistakes(dir));
        TSetPictures pictures({PicturePlacesOf("themed", ThemedQuizWindow()),
                               PicturePlacesOf("plain", PlainQuizWindow())});
        QSignalSpy checked(&pictures, &TSetPictures::allChecked);
        pictures.SetFolder(dir.path());
        QVERIFY(checked.wait(60'000));
        QCOMPARE(pictures.Failing(), 2);
        QCOMPARE(pictures.Warnings(), 4);
        for (const QString& guide : {QStringLiteral("obrazky.md"), QStringLiteral("pictures.md")})
            QVERIFY2(GuideSample(guide, QStringLiteral("check"))
                         .last()
                         .contains(QRegularExpression(R"(\b2\b.*\b4\b)")),
                     qPrintable(guide + ": the check's summary no longer counts 2 and 4"));
    }
};

QTEST_MAIN(TestGuideSamples)
#include "tst_guidesamples.moc"

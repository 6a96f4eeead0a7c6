/*
 * Runs the built seedquiz-check program as a child process in temporary folders and checks what it
 * prints and its exit status. Each test starts from the folder WriteGoodFolder writes and changes
 * one thing: it removes, adds, replaces or renames a file, or renames the obr folder. It then runs
 * the check through RunCheckIn, or through its own QProcess for usage errors, and compares the
 * output. reportsWhatTheQuizWouldMeet matches each line by its start, in order, and
 * speaksTheTeachersLanguage matches the lines exactly. NotOnWindows decides from the data tag
 * alone which rows are skipped on Windows, so a row's name must keep the words it looks for.
 */
#include "SeedCatalogue.h"
#include "ToolFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <set>

namespace {

// The check as a teacher runs it: in the folder, reading its plain output and exit status.
struct TRun {
    // Stays -1 when RunCheckIn gives up on the process, so any comparison with 0, 1 or 2 fails.
    int ExitCode = -1;
    // The output split into lines, with empty lines dropped.
    QStringList Lines;
};

// Why a case cannot happen on Windows, or null where it can.
const char* NotOnWindows([[maybe_unused]] const QByteArray& tag)
{
#ifdef _WIN32
    // The decision rests on the data tag only: a tag holding ".JPG" or "capitals", or starting
    // with "a link" or "LC_ALL=C", is skipped, so renaming a row can change whether it runs on
    // Windows.
    if (tag.contains(".JPG") || tag.contains("capitals"))
        return "Windows' file names are not case-sensitive: the quiz reads the name as well";
    if (tag.startsWith("a link"))
        return "Qt makes a shortcut file, not a link, on Windows";
    if (tag.startsWith("LC_ALL=C"))
        return "Windows' C locale writes the ANSI code page, which has ×, not ASCII";
#endif
    // Outside Windows, and for every other tag, null is returned and the caller runs the row.
    return nullptr;
}

// A path as the quiz's own messages show it: with the system's separator.
QString Shown(const char* path)
{
    // For example, "obr/3/12.jpg" becomes "obr\3\12.jpg" on Windows and stays as it is elsewhere,
    // so expected error texts follow the platform.
    return QDir::toNativeSeparators(QString::fromUtf8(path));
}

// The default LANG=C.UTF-8 gives English output that can still hold characters such as × and curly
// quotes.
TRun RunCheckIn(const QString& folder, const QStringList& environment = {"LANG=C.UTF-8"},
                const QStringList& args = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four locale variables are removed first, so the environment of whoever runs the tests
    // cannot pick the language; only the settings passed in decide it.
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), args);
    TRun run;
    // After 60 s, or if the process crashed, the run comes back with ExitCode -1 and no lines, so
    // every later comparison fails instead of reading partial output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = process.exitCode();
#ifdef _WIN32
    // a pipe gets the ANSI code page and CRLF line ends, as Windows programs write them
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).remove('\r');
#else
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
#endif
    // SkipEmptyParts drops the empty piece after the final newline, and any blank lines, so the
    // counts compare text lines only.
    run.Lines = out.split('\n', Qt::SkipEmptyParts);
    return run;
}

}   // namespace

class TestPictureFolderCheck : public QObject {
    Q_OBJECT

private slots:
    void reportsWhatTheQuizWouldMeet_data()
    {
        QTest::addColumn<QString>("removed");   // a named file taken away
        QTest::addColumn<QString>("added");     // a file put in
        QTest::addColumn<QString>("content");   // what it holds (see PictureFile) or "folder"
        QTest::addColumn<QString>("renamed");   // the folder obr renamed to this
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");   // each begins one line of the output, in order
        const QString none;
        // Empty strings leave the folder just as WriteGoodFolder wrote it, so only the summary
        // line is expected.
        QTest::newRow("a complete folder passes with nothing but the summary")
            << none << none << none << none << 0 << QStringList{"OK: the quiz will show all "};
        QTest::newRow("a missing picture fails with the quiz's message")
            << "obr/3/12.jpg" << none << none << none << 1
            << QStringList{
                   "obr/3/12.jpg is missing: the quiz will show the error “Cannot open file " +
                       Shown("obr/3/12.jpg") +
                       "” instead; add a photograph in its place, prepared by "
                       "seedquiz-photo",
                   "FAILED: the quiz will show an error instead of 1 of "};
        // The same path is removed and then created as a folder, so a directory stands where the
        // picture belongs.
        QTest::newRow("a folder standing where a picture belongs is to be moved away")
            << "obr/1/5.jpg"
            << "obr/1/5.jpg"
            << "folder" << none << 1
            << QStringList{"in the place of obr/1/5.jpg there is a folder or another kind of "
                           "file, not a picture: the quiz will show the error “Cannot open file " +
                               Shown("obr/1/5.jpg") +
                               "” "
                               "instead; first move it elsewhere, then add a photograph",
                           "FAILED: the quiz will show an error instead of 1 of "};
        QTest::newRow("an empty file is named as empty")
            << "obr/0/0.jpg"
            << "obr/0/0.jpg"
            << "empty" << none << 1
            << QStringList{
                   "obr/0/0.jpg is an empty file (0 bytes): the quiz will show the error “JPEG "
                   "error #",
                   "FAILED: the quiz will show an error instead of 1 of "};
        QTest::newRow("text saved under a picture's name is not a picture")
            << "obr/2/3.jpg"
            << "obr/2/3.jpg"
            << "garbage" << none << 1
            << QStringList{
                   "obr/2/3.jpg is not a picture: the quiz will show the error “JPEG error #",
                   "FAILED: the quiz will show an error instead of 1 of "};
        QTest::newRow("a PNG named .jpg is not a JPEG and is named for what it is")
            << "obr/0/1.jpg"
            << "obr/0/1.jpg"
            << "png 300x300" << none << 1
            << QStringList{
                   "obr/0/1.jpg is a PNG picture, not a JPEG: the quiz will show the error "
                   "“JPEG error #",
                   "FAILED: the quiz will show an error instead of 1 of the 129 pictures it "
                   "reads"};
        QTest::newRow("a picture claiming too many pixels is refused")
            << "obr/3/0.jpg"
            << "obr/3/0.jpg"
            << "huge" << none << 1
            << QStringList{
                   "obr/3/0.jpg is too large: the quiz will show the error “Picture too large: " +
                       Shown("obr/3/0.jpg") +
                       "” instead, and seedquiz-photo cannot take it either; make it "
                       "smaller in a picture program",
                   "FAILED: the quiz will show an error instead of 1 of "};
        // Both findings are warnings, not failures, so the summary still says OK and the exit code
        // is 0, with "2 warnings" counting the two lines.
        QTest::newRow("a camera photograph in slot 3 is cut off and makes its question wait")
            << "obr/2/0.jpg"
            << "obr/2/0.jpg"
            << "camera 4000x3000" << none << 0
            << QStringList{
                   "obr/2/0.jpg (4000 × 3000 px) is cut off: only its top left corner "
                   "460 × 260 px will be seen in slot 3; seedquiz-photo makes it fit",
                   "obr/2/0.jpg is slow: it is very large (4000 × 3000 px), and each question "
                   "that shows it will make the pupils wait a moment; seedquiz-photo makes it "
                   "smaller",
                   "OK: the quiz will show all 129 pictures it reads; 2 warnings"};
        QTest::newRow("a phone photograph lying on its side is rotated")
            << "obr/0/0.jpg"
            << "obr/0/0.jpg"
            << "phone 640x480" << none << 0
            << QStringList{"obr/0/0.jpg is rotated: the quiz will show it on its side; "
                           "seedquiz-photo saves it the right way round",
                           "OK: the quiz will show all 129 pictures it reads; 1 warning"};
        // The expected line is cut before the percentage, because only its start is compared here.
        QTest::newRow("a half-copied photograph is damaged but still shown")
            << "obr/3/5.jpg"
            << "obr/3/5.jpg"
            << "truncated 338x600" << none << 0
            << QStringList{"obr/3/5.jpg is damaged: its data stops early, and the quiz will show "
                           "the bottom ",
                           "OK: the quiz will show all 129 pictures it reads; 1 warning"};
        QTest::newRow("a tiny photograph is drawn smaller than its slot")
            << "obr/1/0.jpg"
            << "obr/1/0.jpg"
            << "jpeg 120x90" << none << 0
            << QStringList{"obr/1/0.jpg (120 × 90 px) is small in slot 2, a slot of "
                           "233 × 233 px: the quiz never enlarges a picture; use a larger "
                           "photograph",
                           "OK: the quiz will show all 129 pictures it reads; 1 warning"};
        QTest::newRow("a small placeholder is small in both slots it serves")
            << "obr/neni.jpg"
            << "obr/neni.jpg"
            << "jpeg 200x150" << none << 0
            << QStringList{"obr/neni.jpg (200 × 150 px) is small in slots 1 and 2, a slot of "
                           "233 × 233 px",
                           "OK: the quiz will show all "};
        QTest::newRow("a tall picture a little short for the plain edition is small only there")
            << "obr/3/0.jpg"
            << "obr/3/0.jpg"
            << "jpeg 160x298" << none << 0
            << QStringList{"obr/3/0.jpg (160 × 298 px) is small in slot 4 of the plain edition "
                           "(seedquiz-plain), a slot of 169 × 300 px",
                           "OK: the quiz will show all "};
        QTest::newRow("a tall picture short in both editions names each edition's slot")
            << "obr/3/0.jpg"
            << "obr/3/0.jpg"
            << "jpeg 100x200" << none << 0
            << QStringList{"obr/3/0.jpg (100 × 200 px) is small in slot 4 of the themed edition "
                           "(seedquiz), a slot of 169 × 297 px",
                           "obr/3/0.jpg (100 × 200 px) is small in slot 4 of the plain edition "
                           "(seedquiz-plain), a slot of 169 × 300 px",
                           "OK: the quiz will show all 129 pictures it reads; 2 warnings"};
        // The tag holds ".JPG", so NotOnWindows skips this row where file names ignore case.
        QTest::newRow("a .JPG in place of the .jpg leaves it missing, with one thing to do")
            << "obr/3/12.jpg"
            << "obr/3/12.JPG"
            << "jpeg 338x600" << none << 1
            << QStringList{
                   "obr/3/12.jpg is missing, but obr/3/12.JPG is there: rename it to 12.jpg",
                   "FAILED: the quiz will show an error instead of 1 of the 129 pictures it "
                   "reads"};
        QTest::newRow("a .jpeg in place of the .jpg names the mistake")
            << "obr/0/1.jpg"
            << "obr/0/1.jpeg"
            << "jpeg 466x466" << none << 1
            << QStringList{"obr/0/1.jpg is missing, but obr/0/1.jpeg is there: rename it to 1.jpg",
                           "FAILED: the quiz will show an error instead of 1 of "};
        // Only the obr folder is renamed; "capitals" in the tag skips this row on Windows.
        QTest::newRow("the folder spelt in capitals is not found, and is named as the mistake")
            << none << none << none << "OBR" << 1
            << QStringList{"there is no folder obr in ",
                           "the folder OBR is misnamed: the quiz reads only obr; rename it",
                           "FAILED: there is no folder obr, so the quiz will show none of the 129 "
                           "pictures it reads; 1 warning"};
        // Nothing is removed; the extra file is at a name the quiz does not read, so it is only a
        // note and the run still exits 0.
        QTest::newRow("a photograph of a seed that has none is a note and does not fail")
            << none << "obr/0/4.jpg"
            << "jpeg 466x466" << none << 0
            << QStringList{"obr/0/4.jpg is never read: it is not one of the names the quiz reads",
                           "OK: the quiz will show all 129 pictures it reads; 1 note"};
    }

    // The steps run in a fixed order: the remove comes before the add, so a replaced path gets new
    // content instead of failing on an existing file; obr is renamed last, so the earlier paths
    // inside obr still resolve.
    void reportsWhatTheQuizWouldMeet()
    {
        if (const char* why = NotOnWindows(QTest::currentDataTag()))
            QSKIP(why);
        QFETCH(QString, removed);
        QFETCH(QString, added);
        QFETCH(QString, content);
        QFETCH(QString, renamed);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        if (!removed.isEmpty())
            QVERIFY(QFile::remove(dir.filePath(removed)));
        if (content == "folder")
            QVERIFY(QDir().mkpath(dir.filePath(added)));
        else if (!added.isEmpty())
            QVERIFY(WriteFile(dir.filePath(added), PictureFile(content)));
        if (!renamed.isEmpty())
            QVERIFY(QDir(dir.path()).rename(QStringLiteral("obr"), renamed));

        const TRun run = RunCheckIn(dir.path());
        // The count is compared first, so an extra or missing line fails even when every prefix
        // matches; the exit code is checked after the lines, so a mismatch shows the wrong line
        // first.
        QCOMPARE(run.Lines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(run.Lines[i].startsWith(lines[i]), qPrintable(run.Lines[i]));
        QCOMPARE(run.ExitCode, exitCode);
    }

    // Whatever stands at a picture's name, the check reports it on its line and goes on.
    void neverStopsOnAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("a named pipe, which would block a reader, cannot be read")
            << "fifo"
            << "in the place of obr/3/7.jpg there is a folder or another kind of file, not a "
               "picture: the quiz will show the error “Cannot open file " +
                   Shown("obr/3/7.jpg") +
                   "” instead; first move it elsewhere, "
                   "then add a photograph in its place, prepared by seedquiz-photo";
        QTest::newRow("a link to nowhere is missing")
            << "dangling"
            << "obr/3/7.jpg is missing: the quiz will show the error “Cannot open file "
               "obr/3/7.jpg” instead; add a photograph in its place, prepared by seedquiz-photo";
        QTest::newRow("a link to itself is missing")
            << "loop"
            << "obr/3/7.jpg is missing: the quiz will show the error “Cannot open file "
               "obr/3/7.jpg” instead; add a photograph in its place, prepared by seedquiz-photo";
    }

    void neverStopsOnAFile()
    {
        if (const char* why = NotOnWindows(QTest::currentDataTag()))
            QSKIP(why);
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        const QString file = dir.filePath(QStringLiteral("obr/3/7.jpg"));
        // The good picture must go first, since mkfifo and QFile::link both fail when the name is
        // already taken.
        QVERIFY(QFile::remove(file));
        if (kind == "fifo") {
#ifdef _WIN32
            QSKIP("Windows has no FIFOs in its folders");
#else
            // mkfifo returns 0 on success; 0644 only sets the pipe's permissions.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
#endif
        } else
            QVERIFY(QFile::link(kind == "loop" ? file : dir.filePath("nowhere.jpg"), file));

        const TRun run = RunCheckIn(dir.path());
        QCOMPARE(run.ExitCode, 1);
        // contains needs an exact match of a whole line somewhere in the output; the link rows
        // write the path with '/' instead of through Shown, which holds because NotOnWindows skips
        // them on Windows.
        QVERIFY2(run.Lines.contains(line), qPrintable(run.Lines.join('\n')));
        // One missing or unreadable picture out of 129 must still give the FAILED summary as the
        // last line.
        QVERIFY(run.Lines.last().startsWith(
            "FAILED: the quiz will show an error instead of 1 of the 129 pictures it reads"));
    }

    // Czech under a Czech locale, the first of LC_ALL, LC_MESSAGES and LANG deciding; the
    // quiz's own words stay as the quiz shows them.
    void speaksTheTeachersLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("lines");
        // The expected English output, in the order the check prints it: the two warnings about
        // obr/2/0.jpg, then the missing picture, then the summary.
        const QStringList english{
            "obr/2/0.jpg (4000 × 3000 px) is cut off: only its top left corner 460 × 260 px "
            "will be seen in slot 3; seedquiz-photo makes it fit",
            "obr/2/0.jpg is slow: it is very large (4000 × 3000 px), and each question that "
            "shows it will make the pupils wait a moment; seedquiz-photo makes it smaller",
            "obr/3/12.jpg is missing: the quiz will show the error “Cannot open file " +
                Shown("obr/3/12.jpg") +
                "” instead; add a photograph in its place, prepared by seedquiz-photo",
            "FAILED: the quiz will show an error instead of 1 of the 129 pictures it reads; "
            "2 warnings"};
        const QStringList czech{
            "obr/2/0.jpg (4000\u00a0×\u00a03000\u00a0px) je oříznutý: na místě\u00a03 z\u00a0něj "
            "bude vidět jen levý horní roh 460\u00a0×\u00a0260\u00a0px; seedquiz-photo ho upraví "
            "na velikost místa",
            "obr/2/0.jpg je pomalý: je velmi velký (4000\u00a0×\u00a03000\u00a0px) a\u00a0žáci "
            "u\u00a0každé otázky, která ho ukazuje, chvíli počkají; seedquiz-photo ho zmenší",
            "obr/3/12.jpg chybí: kvíz místo něj ukáže chybu „Cannot open file " +
                Shown("obr/3/12.jpg") +
                "“; doplňte ho fotografií připravenou programem seedquiz-photo",
            "CHYBA: kvíz čte 129 obrázků a\u00a0místo 1 z\u00a0nich ukáže chybu; 2 varování"};
        QTest::newRow("English in a C locale") << QStringList{"LANG=C.UTF-8"} << english;
        QTest::newRow("Czech under LANG=cs_CZ.UTF-8") << QStringList{"LANG=cs_CZ.UTF-8"} << czech;
        // LC_MESSAGES must win over an English LANG, which checks the order in which the variables
        // are read.
        QTest::newRow("Czech messages in an English locale")
            << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=cs_CZ.UTF-8"} << czech;
        // plain C is ASCII, where × is written as the letter x
        QTest::newRow("LC_ALL=C overrides a Czech LANG")
            << QStringList{"LANG=cs_CZ.UTF-8", "LC_ALL=C"}
            << QStringList(english)
                   .replaceInStrings(QStringLiteral("×"), QStringLiteral("x"))
                   .replaceInStrings(QStringLiteral("“"), QStringLiteral("\""))
                   .replaceInStrings(QStringLiteral("”"), QStringLiteral("\""));
    }

    void speaksTheTeachersLanguage()
    {
        if (const char* why = NotOnWindows(QTest::currentDataTag()))
            QSKIP(why);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        // One missing picture makes the run fail; the camera photograph in slot 3 adds the two
        // warnings, so each language shows all three kinds of line.
        QVERIFY(QFile::remove(dir.filePath("obr/3/12.jpg")));
        QVERIFY(WriteFile(dir.filePath("obr/2/0.jpg"), PictureFile("camera 4000x3000")));
        const TRun run = RunCheckIn(dir.path(), environment);
        // An exact comparison, so the line order, the no-break spaces and the quote marks all
        // count.
        QCOMPARE(run.Lines, lines);
        QCOMPARE(run.ExitCode, 1);
    }

    void exitsWithTheDocumentedStatus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");   // a line of stdout or stderr holds this
        QTest::newRow("--help shows the usage with the exit statuses and succeeds")
            << QStringList{"--help"} << 0 << "  2  wrong usage, or FOLDER cannot be entered";
        QTest::newRow("an edition that does not exist is wrong usage")
            << QStringList{"--sheet", "s.png", "--edition", "fancy"} << 2
            << "seedquiz-check: there is no edition fancy; it is themed or plain; try "
               "seedquiz-check --help";
        QTest::newRow("an edition without a sheet is wrong usage")
            << QStringList{"--edition", "plain"} << 2 << "give --sheet FILE.png too";
        QTest::newRow("a folder that is not there cannot be entered")
            << QStringList{"no/such/folder"} << 2
            << "seedquiz-check: there is no folder no/such/folder";
        // The report runs first, and only the failed sheet write turns the exit status to 1, not
        // 2.
        QTest::newRow("a sheet that cannot be written fails after the report")
            << QStringList{"--sheet", "no/such/folder/s.png"} << 1
            << "seedquiz-check: cannot write the sheet ";
        QTest::newRow("an option the check does not have is named in one line")
            << QStringList{"--foo"} << 2
            << "seedquiz-check: there is no option --foo; try seedquiz-check --help";
        QTest::newRow("an option without its value is named in one line")
            << QStringList{"--sheet"} << 2
            << "seedquiz-check: --sheet needs the name of the file to draw; try seedquiz-check "
               "--help";
        QTest::newRow("two folders are one too many")
            << QStringList{"a", "b"} << 2 << "seedquiz-check: give one folder at most, not a b";
        // The extension is checked before the folder, so wrong usage gives status 2 with no
        // report.
        QTest::newRow("a sheet in a format the check does not draw is refused before checking")
            << QStringList{"--sheet", "s.gif"} << 2
            << "--sheet draws a PNG or a JPEG picture or a PDF: give the file the extension .png, "
               ".jpg or .pdf (not s.gif)";
        QTest::newRow("a sheet of a good folder is written and the check passes")
            << QStringList{"--sheet", "s.png", "--edition", "plain"} << 0
            << "the sheet is drawn in ";
    }

    void exitsWithTheDocumentedStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The channels are merged because usage errors and the help may be written to stderr or
        // stdout, and says is searched in both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL is read before LC_MESSAGES and LANG, so it fixes the messages in English whatever
        // the inherited environment holds.
        env.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), args);
        // Unlike RunCheckIn, a timeout fails the test here at once.
        QVERIFY(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAll());
        QVERIFY2(output.contains(says), qPrintable(output));
        QCOMPARE(process.exitCode(), exitCode);
        // wrong usage is one line, never the whole help
        if (exitCode == 2)
            QCOMPARE(output.count('\n'), 1);
    }

    void drawsTheSheetInTheFormatItsNameSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("a .png name gets a PNG") << "s.png" << QByteArray("\x89PNG");
        QTest::newRow("a .jpg name gets a JPEG") << "s.jpg" << QByteArray("\xff\xd8\xff");
        QTest::newRow("a .JPEG name gets a JPEG") << "s.JPEG" << QByteArray("\xff\xd8\xff");
    }

    void drawsTheSheetInTheFormatItsNameSays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        // The sheet name is relative, so the file is written into the temporary folder that is the
        // working directory.
        const TRun run = RunCheckIn(dir.path(), {"LANG=C.UTF-8"}, {"--sheet", name});
        QCOMPARE(run.ExitCode, 0);
        QFile sheet(dir.filePath(name));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Only the first bytes are compared with the expected signature; the ".JPEG" row checks
        // that the extension is matched without regard to case.
        QVERIFY(sheet.read(start.size()) == start);
        // QImage must also load the whole file, so a right signature on a broken body still fails.
        QVERIFY(!QImage(dir.filePath(name)).isNull());
    }

    void theBundledPicturesPass()
    {
        // The root comes from a macro set at build time and points at the pictures shipped with
        // the quiz.
        const TRun run = RunCheckIn(QStringLiteral(SEEDQUIZ_BUNDLED_ROOT));
        QCOMPARE(run.ExitCode, 0);
        // An exact single line means no warning or note about any shipped picture is allowed.
        QCOMPARE(run.Lines,
                 QStringList{QStringLiteral("OK: the quiz will show all 129 pictures it reads")});
    }
};

QTEST_GUILESS_MAIN(TestPictureFolderCheck)
#include "tst_picturefoldercheck.moc"

// The real programs in real X windows: each test starts its own Xvfb and one program on it,
// and looks at the program only from outside, as the user and a window manager would.

#include "ProgramRun.h"
#include "XServer.h"

#include <QColor>
#include <QDir>
#include <QTest>

#include <X11/keysym.h>

#include <cstdlib>
#include <memory>

namespace {

struct TEditionFacts {
    const char* Row;
    QString Program;
    QString Instance;       // WM_CLASS instance: the program file's name
    QString Title;          // program title: WM_CLASS class and error box title
    QSize StartPage;        // client areas
    QSize QuizWindow;
    QColor Face;            // start page window colour
    QPoint Konec;           // centre of "Konec" in the start page
    QRect PanelSpot;        // part of the wrong-answer panel over pictures, clear of its labels
    QColor Panel;
};

const QColor Navy(0, 0, 128);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

const TEditionFacts Editions[] = {
    {"themed", QStringLiteral(SEEDQUIZ_THEMED_PROGRAM), QStringLiteral("seedquiz"),
     QStringLiteral("seedquiz"), {479, 160}, {768, 579}, Navy, {48 + 248 + 37, 24 + 72 + 12},
     QRect(QPoint(430, 545), QPoint(740, 570)), Navy},
    {"plain", QStringLiteral(SEEDQUIZ_PLAIN_PROGRAM), QStringLiteral("seedquiz-plain"),
     QStringLiteral("seedquiz-plain"), {386, 157}, {770, 579}, Black,
     {24 + 248 + 37, 24 + 72 + 12}, QRect(QPoint(300, 262), QPoint(500, 320)), Black},
};

const QString StartPage = QStringLiteral("Start page");
const QString QuizWindow = QStringLiteral("Verdilo");
constexpr int SeedCount = 39;

// Start-up may meet cold font caches on a fresh machine; a game is 78 key presses.
constexpr int StartMs = 15000;
constexpr int StepMs = 5000;
constexpr int GameMs = 30000;
constexpr int ExitMs = SEEDQUIZ_EXIT_MS;

// Below the group boxes and left of the themed picture strip: only the window face.
const QRect FaceSpot(4, 135, 40, 20);

enum TEnding { enCloseStartPage, enCloseQuizWindow, enKonec };

void AddEditionColumn()
{
    QTest::addColumn<int>("edition");
    for (int i = 0; i < int(std::size(Editions)); ++i)
        QTest::newRow(Editions[i].Row) << i;
}

// The style shades the inside of a group box frame by a step or two; a picture is no near miss.
bool FilledWith(const QImage& image, const QRect& spot, const QColor& colour)
{
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - colour.red()) <= 4 && std::abs(qGreen(p) - colour.green()) <= 4
               && std::abs(qBlue(p) - colour.blue()) <= 4;
    };
    for (int y = spot.top(); y <= spot.bottom(); ++y)
        for (int x = spot.left(); x <= spot.right(); ++x)
            if (!near(image.pixel(x, y)))
                return false;
    return true;
}

bool Contains(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// Empty when the window has the client size and sits at the centre of the screen, give or
// take the rounding of the halves.
QString Misplaced(const TTopLevel& window, QSize size)
{
    const QRect& g = window.Geometry;
    const QPoint centred((TXServer::ScreenWidth - size.width()) / 2,
                         (TXServer::ScreenHeight - size.height()) / 2);
    if (g.size() != size || (g.topLeft() - centred).manhattanLength() > 2)
        return QStringLiteral("%1 at %2,%3 size %4x%5, expected %6x%7 at %8,%9")
            .arg(window.Name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
            .arg(size.width()).arg(size.height()).arg(centred.x()).arg(centred.y());
    return {};
}

QStringList ViewableTitles(const QList<TTopLevel>& windows)
{
    QStringList titles;
    for (const TTopLevel& w : windows)
        if (w.Viewable)
            titles << w.Name;
    return titles;
}

} // namespace

class TestPrograms : public QObject {
    Q_OBJECT

    std::unique_ptr<TXServer> server_;
    std::unique_ptr<TProgramRun> run_;

    // Empty when the program runs on this test's server; removed names a picture to take away.
    QString Launch(const TEditionFacts& edition, const QString& removed = {})
    {
        run_ = std::make_unique<TProgramRun>(edition.Program, *server_);
        QString error;
        if (!run_->Prepare(&error))
            return error;
        if (!removed.isEmpty() && !run_->RemovePicture(removed))
            return QStringLiteral("cannot remove ") + removed;
        run_->Start(&error);
        return error;
    }

    std::optional<TTopLevel> Window(const QString& title, int ms) const
    {
        return server_->WaitForWindow(title, QDeadlineTimer(ms));
    }

    // Nothing is chosen in the list, so each Enter on a question is a wrong answer and the
    // next one moves on; the last wrong answer's Enter goes to the result view.
    void AnswerEverythingWrong(const TTopLevel& quiz, int pressedAlready) const
    {
        server_->PressKey(quiz.Id, XK_Return, 2 * SeedCount - pressedAlready);
    }

    void Save(const QImage& shot, const TEditionFacts& edition, const char* window) const
    {
        const QString path = QDir(QStringLiteral(SEEDQUIZ_SCREENSHOTS))
                                 .filePath(QStringLiteral("%1-%2.png").arg(edition.Row, window));
        QVERIFY2(shot.save(path), qPrintable(path));
    }

private slots:
    void init()
    {
        server_ = std::make_unique<TXServer>();
        QString error;
        QVERIFY2(server_->Start(&error), qPrintable(error));
    }

    void cleanup()
    {
        if (run_ && QTest::currentTestFailed())
            qInfo().noquote() << "Program output:\n" << run_->Output();
        run_.reset();
        server_.reset();
    }

    void startsWithTheStartPageAlone_data() { AddEditionColumn(); }
    void startsWithTheStartPageAlone()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        const QString error = Launch(e);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const auto page = Window(StartPage, StartMs);
        QVERIFY2(page, "no window titled \"Start page\" was mapped");
        QCOMPARE(page->NetName, StartPage);
        QCOMPARE(page->Instance, e.Instance);
        QCOMPARE(page->Class, e.Title);
        const QString misplaced = Misplaced(*page, e.StartPage);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QCOMPARE(ViewableTitles(server_->TopLevels()), QStringList{StartPage});
    }

    void enterOnTheStartPageSwapsInTheQuizWindow_data() { AddEditionColumn(); }
    void enterOnTheStartPageSwapsInTheQuizWindow()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        const QString error = Launch(e);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto page = Window(StartPage, StartMs);
        QVERIFY(page);

        server_->PressKey(page->Id, XK_Return);
        const auto quiz = Window(QuizWindow, StepMs);
        QVERIFY2(quiz, "Enter on the start page mapped no window titled \"Verdilo\"");
        QCOMPARE(quiz->NetName, QuizWindow);
        QCOMPARE(quiz->Instance, e.Instance);
        QCOMPARE(quiz->Class, e.Title);
        const QString misplaced = Misplaced(*quiz, e.QuizWindow);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QVERIFY2(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)),
                 "the start page stays mapped beside the quiz window");
        QCOMPARE(ViewableTitles(server_->TopLevels()), QStringList{QuizWindow});
    }

    void everyWayOfEndingExitsAtOnce_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("ending");
        for (int i = 0; i < int(std::size(Editions)); ++i) {
            const char* row = Editions[i].Row;
            QTest::addRow("%s: closing the start page at start ends the program", row)
                << i << int(enCloseStartPage);
            QTest::addRow("%s: closing the quiz window mid-game ends the program", row)
                << i << int(enCloseQuizWindow);
            QTest::addRow("%s: Konec on the result view ends the program", row)
                << i << int(enKonec);
        }
    }
    void everyWayOfEndingExitsAtOnce()
    {
        QFETCH(int, edition);
        QFETCH(int, ending);
        const TEditionFacts& e = Editions[edition];
        const QString error = Launch(e);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto page = Window(StartPage, StartMs);
        QVERIFY(page);

        if (ending == enCloseStartPage) {
            QVERIFY2(server_->RequestClose(page->Id), "the start page ignores WM_DELETE_WINDOW");
        } else {
            server_->PressKey(page->Id, XK_Return);
            const auto quiz = Window(QuizWindow, StepMs);
            QVERIFY(quiz);
            server_->PressKey(quiz->Id, XK_Return);
            if (ending == enCloseQuizWindow) {
                QVERIFY2(server_->RequestClose(quiz->Id),
                         "the quiz window ignores WM_DELETE_WINDOW");
            } else {
                AnswerEverythingWrong(*quiz, 1);
                QVERIFY2(server_->WaitUntilGone(QuizWindow, QDeadlineTimer(GameMs)),
                         "the quiz window stays up after 39 answers");
                const auto result = Window(StartPage, StepMs);
                QVERIFY(result);
                QVERIFY2(!server_->GrabSettled(result->Id, QDeadlineTimer(StepMs),
                                               [](const QImage& shot) { return Contains(shot, Red); })
                              .isNull(),
                         "the result view shows no red result text");
                server_->Click(result->Id, e.Konec);
            }
        }
        QString reason;
        QVERIFY2(run_->EndsCleanly(ExitMs, &reason), qPrintable(reason));
    }

    void missingPictureIsReportedAndTheStartPageStillWorks_data() { AddEditionColumn(); }
    void missingPictureIsReportedAndTheStartPageStillWorks()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        const QString error = Launch(e, QStringLiteral("obr/2/0.jpg"));
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const auto box = Window(e.Title, StartMs);
        QVERIFY2(box, qPrintable(QStringLiteral("no error box titled ") + e.Title));
        QCOMPARE(box->NetName, e.Title);
        server_->PressKey(box->Id, XK_Return);
        QVERIFY2(server_->WaitUntilGone(e.Title, QDeadlineTimer(StepMs)),
                 "Enter leaves the error box up");

        const auto page = Window(StartPage, StepMs);
        QVERIFY(page);
        server_->PressKey(page->Id, XK_Return);
        QVERIFY2(Window(QuizWindow, StepMs), "Enter on the start page after the box does nothing");
        QCOMPARE(ViewableTitles(server_->TopLevels()), QStringList{QuizWindow});
    }

    // Saves every window of the edition into the build tree for review, and checks the colours
    // that tell the windows' states apart.
    void screenshotsOfEveryWindow_data() { AddEditionColumn(); }
    void screenshotsOfEveryWindow()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        QVERIFY(QDir().mkpath(QStringLiteral(SEEDQUIZ_SCREENSHOTS)));
        const QString error = Launch(e);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const auto page = Window(StartPage, StartMs);
        QVERIFY(page);
        const QImage start = server_->GrabSettled(page->Id, QDeadlineTimer(StepMs));
        QVERIFY2(!start.isNull(), "the start page is never painted");
        Save(start, e, "start-page");
        QVERIFY2(FilledWith(start, FaceSpot, e.Face), "the start page face has the wrong colour");
        QVERIFY2(!Contains(start, Red), "red shows on the difficulty view");

        server_->PressKey(page->Id, XK_Return);
        const auto quiz = Window(QuizWindow, StepMs);
        QVERIFY(quiz);
        const QImage question = server_->GrabSettled(quiz->Id, QDeadlineTimer(StepMs));
        QVERIFY2(!question.isNull(), "the quiz window is never painted");
        Save(question, e, "quiz-window");
        QVERIFY2(!FilledWith(question, e.PanelSpot, e.Panel),
                 "no pictures where the wrong-answer panel will be");

        server_->PressKey(quiz->Id, XK_Return);
        const QImage wrong = server_->GrabSettled(
            quiz->Id, QDeadlineTimer(StepMs),
            [&](const QImage& shot) { return shot != question; });
        QVERIFY2(!wrong.isNull(), "a wrong answer changes nothing on screen");
        Save(wrong, e, "wrong-answer");
        QVERIFY2(FilledWith(wrong, e.PanelSpot, e.Panel),
                 "the wrong-answer panel does not cover the pictures");

        AnswerEverythingWrong(*quiz, 1);
        QVERIFY(server_->WaitUntilGone(QuizWindow, QDeadlineTimer(GameMs)));
        const auto result = Window(StartPage, StepMs);
        QVERIFY(result);
        const QImage score = server_->GrabSettled(
            result->Id, QDeadlineTimer(StepMs),
            [](const QImage& shot) { return Contains(shot, Red); });
        QVERIFY2(!score.isNull(), "the result view shows no red result text");
        Save(score, e, "result-view");
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"

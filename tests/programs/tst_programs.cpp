// The real programs in real X windows: each test starts its own Xvfb and one program on it,
// and looks at the program only from outside, as the user and a window manager would.

#include "ProgramRun.h"
#include "XServer.h"

#include <QColor>
#include <QDir>
#include <QTest>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct TEditionFacts {
    const char* Row;
    QString Program;
    QString Instance;   // WM_CLASS instance: the program file's name
    QString Title;      // program title: WM_CLASS class and error box title
    QSize StartPage;    // client areas
    QSize QuizWindow;
    QColor Face;       // start page window colour
    QPoint Konec;      // centre of "Konec" in the start page
    QRect PanelSpot;   // part of the wrong-answer panel over pictures, clear of its labels
    QColor Panel;
    QRect Input;   // the place the list and the text box share, in the quiz window
    QColor ListFace;
    QPoint Advanced;    // centre of "Pokročilý" in the start page
    QRect Difficulty;   // the start page's "   Obtížnost   " group box
    QRect PanelBox;     // the wrong-answer panel, a group box with an empty caption
};

const QColor Navy(0, 0, 128);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

const TEditionFacts Editions[] = {
    {"themed",
     QStringLiteral(SEEDQUIZ_THEMED_PROGRAM),
     QStringLiteral("seedquiz"),
     QStringLiteral("seedquiz"),
     {479, 160},
     {768, 579},
     Navy,
     {48 + 248 + 37, 24 + 72 + 12},
     QRect(QPoint(430, 545), QPoint(740, 570)),
     Navy,
     QRect(584, 32, 169, 25),
     Navy,
     {48 + 16 + 40, 24 + 72 + 8},
     QRect(48, 24, 337, 105),
     QRect(8, 528, 753, 49)},
    {"plain",
     QStringLiteral(SEEDQUIZ_PLAIN_PROGRAM),
     QStringLiteral("seedquiz-plain"),
     QStringLiteral("seedquiz-plain"),
     {386, 157},
     {770, 579},
     Black,
     {24 + 248 + 37, 24 + 72 + 12},
     QRect(QPoint(300, 262), QPoint(500, 320)),
     Black,
     QRect(560 + 8, 32 + 40, 169, 24),
     Black,
     {24 + 16 + 40, 24 + 72 + 8},
     QRect(24, 24, 337, 105),
     QRect(8, 240, 537, 89)},
};

// The plain quiz window's group box that holds "Název" at 16, 16.
const QRect AnswerGroup(560, 32, 185, 177);
const QRect PlainNameLabel(560 + 16, 32 + 16, 40, 19);

// The drop-down button at the list's right edge, and the border, stay out of these checks.
constexpr int ListButtonWidth = 17 + 2;
constexpr int BorderWidth = 3;

QRect FaceOf(const QRect& input)
{
    return input.adjusted(BorderWidth, BorderWidth, -BorderWidth - ListButtonWidth, -BorderWidth);
}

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
        return std::abs(qRed(p) - colour.red()) <= 4 && std::abs(qGreen(p) - colour.green()) <= 4 &&
               std::abs(qBlue(p) - colour.blue()) <= 4;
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

bool Neutral(QRgb p, int lightest, int darkest)
{
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hi - lo <= 12 && lo >= darkest && hi <= lightest;
}

int Count(const QImage& image, const QRect& spot, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = spot.top(); y <= spot.bottom(); ++y)
        for (int x = spot.left(); x <= spot.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool Near(QRgb p, const QColor& colour)
{
    return std::abs(qRed(p) - colour.red()) <= 4 && std::abs(qGreen(p) - colour.green()) <= 4 &&
           std::abs(qBlue(p) - colour.blue()) <= 4;
}

// Empty when a greyed input shows its text in grey on its own background: enough grey text
// pixels, none of the enabled text colour, and mostly the background.
QString GreyedText(const QImage& shot, const QRect& input, const QColor& background,
                   const QColor& enabledText)
{
    const QRect face = FaceOf(input);
    const int grey = Count(shot, face, [](QRgb p) { return Neutral(p, 225, 100); });
    const int bright = Count(shot, face, [&](QRgb p) {
        return std::abs(qRed(p) - enabledText.red()) <= 40 &&
               std::abs(qGreen(p) - enabledText.green()) <= 40 &&
               std::abs(qBlue(p) - enabledText.blue()) <= 40;
    });
    const int back = Count(shot, face, [&](QRgb p) { return Near(p, background); });
    if (grey < 20 || bright > 0 || back * 2 < face.width() * face.height())
        return QStringLiteral("%1 grey text pixels, %2 of the enabled text colour, %3 of %4 "
                              "background pixels")
            .arg(grey)
            .arg(bright)
            .arg(back)
            .arg(face.width() * face.height());
    return {};
}

bool Bright(QRgb p)
{
    return qRed(p) >= 200 && qGreen(p) >= 200 && qBlue(p) >= 200;
}

// The row of a group box's frame top line: the first pixel down the column at x that is not
// the face; -1 when none.
int FrameLine(const QImage& shot, const QRect& group, int x, const QColor& face)
{
    for (int y = group.top(); y < group.top() + 30; ++y)
        if (!Near(shot.pixel(x, y), face))
            return y;
    return -1;
}

// Rows of the bright (caption or label text) pixels in the columns of spot, leaving out the
// two rows of a frame line.
QList<int> BrightRows(const QImage& shot, const QRect& spot, int line)
{
    QList<int> rows;
    for (int y = spot.top(); y <= spot.bottom(); ++y) {
        if (y == line || y == line + 1)
            continue;
        for (int x = spot.left(); x <= spot.right(); ++x)
            if (Bright(shot.pixel(x, y))) {
                rows << y;
                break;
            }
    }
    return rows;
}

// Empty when the group box's caption is drawn on its frame's top line: the line runs right of
// the caption, and the caption's text reaches both above and below it.
QString CaptionOnTheLine(const QImage& shot, const QRect& group, const QColor& face)
{
    const int line = FrameLine(shot, group, group.left() + 200, face);
    const QList<int> rows = BrightRows(shot, QRect(group.left() + 8, group.top(), 110, 30), line);
    if (line < 0 || rows.isEmpty() || rows.front() >= line || rows.back() <= line + 1)
        return QStringLiteral("frame line at %1, caption rows %2..%3")
            .arg(line - group.top())
            .arg(rows.isEmpty() ? -1 : rows.front() - group.top())
            .arg(rows.isEmpty() ? -1 : rows.back() - group.top());
    return {};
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
            .arg(window.Name)
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(size.width())
            .arg(size.height())
            .arg(centred.x())
            .arg(centred.y());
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

}   // namespace

class TestPrograms : public QObject {
    Q_OBJECT

    std::unique_ptr<TXServer> server_;
    std::unique_ptr<TProgramRun> run_;

    QString launchError_;

    // Starts the edition's program on this test's server and waits for its first window,
    // titled `title`; nothing when it does not come, and launchError_ says why. `removed`
    // names a picture to take away first.
    std::optional<TTopLevel> Launch(const TEditionFacts& edition, const QString& title,
                                    const QString& removed = {})
    {
        run_ = std::make_unique<TProgramRun>(edition.Program, *server_);
        if (!run_->Prepare(&launchError_))
            return std::nullopt;
        if (!removed.isEmpty() && !run_->RemovePicture(removed)) {
            launchError_ = QStringLiteral("cannot remove ") + removed;
            return std::nullopt;
        }
        return run_->StartAndWaitFor(title, StartMs, &launchError_);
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
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));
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
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));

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
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));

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
                QVERIFY2(!server_
                              ->GrabSettled(result->Id, QDeadlineTimer(StepMs),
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
        const auto box = Launch(e, e.Title, QStringLiteral("obr/2/0.jpg"));
        QVERIFY2(box, qPrintable(launchError_));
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

    // Had Escape closed, hidden or answered anything, the Enter after it would not do its own
    // work: bring up the quiz window, then show the wrong-answer panel for the empty answer.
    void escapeDoesNothingOnEitherWindow_data() { AddEditionColumn(); }
    void escapeDoesNothingOnEitherWindow()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));

        server_->PressKey(page->Id, XK_Escape);
        server_->PressKey(page->Id, XK_Return);
        const auto quiz = Window(QuizWindow, StepMs);
        QVERIFY2(quiz, "after Escape on the start page, Enter brings up no quiz window");
        QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
        const QImage asked = server_->GrabSettled(quiz->Id, QDeadlineTimer(StepMs));
        QVERIFY(!asked.isNull());
        QVERIFY2(!FilledWith(asked, e.PanelSpot, e.Panel),
                 "the quiz window shows a wrong answer before one was given");

        server_->PressKey(quiz->Id, XK_Escape);
        server_->PressKey(quiz->Id, XK_Return);
        const QImage wrong =
            server_->GrabSettled(quiz->Id, QDeadlineTimer(StepMs), [&](const QImage& shot) {
                return FilledWith(shot, e.PanelSpot, e.Panel);
            });
        QVERIFY2(!wrong.isNull(),
                 "after Escape on the quiz window, Enter shows no wrong-answer panel");
        QCOMPARE(ViewableTitles(server_->TopLevels()), QStringList{QuizWindow});
    }

    // After a wrong answer both inputs are greyed out with the answer still in them.
    void wrongAnswerLeavesItsTextGreyedInTheInput_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("typed");
        for (int i = 0; i < int(std::size(Editions)); ++i) {
            const char* row = Editions[i].Row;
            QTest::addRow("%s: a wrongly chosen name greys out in the list", row) << i << false;
            QTest::addRow("%s: a wrongly typed name greys out in the text box", row) << i << true;
        }
    }
    void wrongAnswerLeavesItsTextGreyedInTheInput()
    {
        QFETCH(int, edition);
        QFETCH(bool, typed);
        const TEditionFacts& e = Editions[edition];
        QVERIFY(QDir().mkpath(QStringLiteral(SEEDQUIZ_SCREENSHOTS)));
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));
        if (typed)
            server_->Click(page->Id, e.Advanced);
        server_->PressKey(page->Id, XK_Return);
        const auto quiz = Window(QuizWindow, StepMs);
        QVERIFY(quiz);

        // The student tabs into the input and answers seed 0 ("Bob koňský") wrongly.
        server_->PressKey(quiz->Id, XK_Tab);
        if (typed) {
            for (unsigned long key : {XK_l, XK_u, XK_p, XK_i, XK_n, XK_a})
                server_->PressKey(quiz->Id, key);
        } else {
            server_->PressKey(quiz->Id, XK_Down, 2);   // "Cizrna beraní"
        }
        server_->PressKey(quiz->Id, XK_Return);
        const QImage wrong =
            server_->GrabSettled(quiz->Id, QDeadlineTimer(StepMs), [&](const QImage& shot) {
                return FilledWith(shot, e.PanelSpot, e.Panel);
            });
        QVERIFY2(!wrong.isNull(), "the wrong answer shows no panel");
        Save(wrong, e, typed ? "wrong-typed-name" : "wrong-chosen-name");
        const QString greyed = typed ? GreyedText(wrong, e.Input, White, Black)
                                     : GreyedText(wrong, e.Input, e.ListFace, White);
        QVERIFY2(greyed.isEmpty(), qPrintable(greyed));
    }

    // Saves every window of the edition into the build tree for review, and checks the colours
    // and frames that tell the windows' states apart.
    void screenshotsOfEveryWindow_data() { AddEditionColumn(); }
    void screenshotsOfEveryWindow()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        QVERIFY(QDir().mkpath(QStringLiteral(SEEDQUIZ_SCREENSHOTS)));
        const auto page = Launch(e, StartPage);
        QVERIFY2(page, qPrintable(launchError_));
        // On a busy machine the first settled frame may still lack the face; wait for it.
        const QImage start =
            server_->GrabSettled(page->Id, QDeadlineTimer(StepMs), [&](const QImage& shot) {
                return FilledWith(shot, FaceSpot, e.Face);
            });
        QVERIFY2(!start.isNull(), "the start page is never painted in its face colour");
        Save(start, e, "start-page");
        QVERIFY2(!Contains(start, Red), "red shows on the difficulty view");
        const QString difficulty = CaptionOnTheLine(start, e.Difficulty, e.Face);
        QVERIFY2(difficulty.isEmpty(), qPrintable(difficulty));

        server_->PressKey(page->Id, XK_Return);
        const auto quiz = Window(QuizWindow, StepMs);
        QVERIFY(quiz);
        // The answer input shows only once the window has taken over: wait for its face, and in
        // the plain edition for the answer group's frame, which a busy machine may paint later.
        const bool plain = QLatin1String(e.Row) == QLatin1String("plain");
        const QImage question =
            server_->GrabSettled(quiz->Id, QDeadlineTimer(StepMs), [&](const QImage& shot) {
                return FilledWith(shot, FaceOf(e.Input), e.ListFace) &&
                       (!plain ||
                        FrameLine(shot, AnswerGroup, AnswerGroup.left() + 120, Black) >= 0);
            });
        QVERIFY2(!question.isNull(),
                 "the quiz window is never painted whole: the closed list in the layout's colour, "
                 "the plain answer group with its frame");
        Save(question, e, "quiz-window");
        QVERIFY2(!FilledWith(question, e.PanelSpot, e.Panel),
                 "no pictures where the wrong-answer panel will be");
        if (plain) {
            const int line = FrameLine(question, AnswerGroup, AnswerGroup.left() + 120, Black);
            const QList<int> label =
                BrightRows(question, QRect(PlainNameLabel.left(), AnswerGroup.top(), 60, 40), line);
            QVERIFY2(
                line >= 0 && !label.isEmpty() && label.front() > line + 1,
                qPrintable(QStringLiteral("\"Název\" starts at row %1, the frame line is at %2")
                               .arg(label.isEmpty() ? -1 : label.front())
                               .arg(line)));
        }

        server_->PressKey(quiz->Id, XK_Return);
        const QImage wrong = server_->GrabSettled(
            quiz->Id, QDeadlineTimer(StepMs), [&](const QImage& shot) { return shot != question; });
        QVERIFY2(!wrong.isNull(), "a wrong answer changes nothing on screen");
        Save(wrong, e, "wrong-answer");
        QVERIFY2(FilledWith(wrong, e.PanelSpot, e.Panel),
                 "the wrong-answer panel does not cover the pictures");
        QVERIFY2(FrameLine(wrong, e.PanelBox, e.PanelBox.left() + 200, e.Panel) >= 0,
                 "the wrong-answer panel has no frame along its top");

        AnswerEverythingWrong(*quiz, 1);
        QVERIFY(server_->WaitUntilGone(QuizWindow, QDeadlineTimer(GameMs)));
        const auto result = Window(StartPage, StepMs);
        QVERIFY(result);
        const QImage score =
            server_->GrabSettled(result->Id, QDeadlineTimer(StepMs),
                                 [](const QImage& shot) { return Contains(shot, Red); });
        QVERIFY2(!score.isNull(), "the result view shows no red result text");
        Save(score, e, "result-view");
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"

/*
 * Unit tests of TQuizGame, driven through scripted or fixed-state draws, with StartGame called
 * before any Submit. They check answer judging, the sequence of submit outcomes and steps across a
 * game, and the tally and result texts. They also check how draws skip asked seeds and count
 * reseeds, and that drawing ahead leaves the seed order of a given random state unchanged.
 * TwoGames plays two rounds with a chosen drawing-ahead pattern, so the main test can compare its
 * seeds and reseed count with a run that never draws ahead.
 */
#include "QuizGame.h"
#include "ScriptedDraw.h"

#include <QDateTime>
#include <QSet>
#include <QTest>

#include <random>
#include <type_traits>

// A copy's draw would point into the original game.
static_assert(!std::is_copy_constructible_v<TQuizGame> && !std::is_copy_assignable_v<TQuizGame>);
static_assert(!std::is_move_constructible_v<TQuizGame> && !std::is_move_assignable_v<TQuizGame>);

namespace {

// fromStdString reads the bytes as UTF-8, so the Czech texts compare with the literals below.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A fresh catalogue is enough because every catalogue holds the same fixed table; the result is
// the right answer to the current question.
std::string NameOf(const TQuizGame& game)
{
    return std::string(TSeedCatalogue().Entry(game.CurrentSeed()).Name);
}

// A draw that returns, for question k+1, the seed given here (after repeats of asked ones).
std::vector<int32_t> ReverseOrder()
{
    // Builds 38 values, from 38 down to 1; with seed 0 asked first this covers all 39 seeds, so
    // question 2 gets 38 and question 39 gets 1.
    std::vector<int32_t> script;
    for (int32_t s = 38; s >= 1; --s)
        script.push_back(s);
    return script;
}

// A generator whose state follows only from the calls made to it: each reseed starts it from
// the next of a fixed row of seeds, as the clock would from the next moment.
class TFixedStateDraw final : public TSeedDraw {
public:
    // The first reseed uses 1000 and the next 1001, so the state depends only on how many reseeds
    // and draws came before.
    void Reseed() override { generator_.seed(1000u + uint32_t(reseeds++)); }
    int32_t Below(int32_t bound) override
    {
        return std::uniform_int_distribution<int32_t>(0, bound - 1)(generator_);
    }
    int reseeds = 0;

private:
    std::mt19937 generator_;
};

// When the window draws the next seed ahead of the answer.
enum TAhead { ahNever, ahAtEveryQuestion, ahOnTheWrongAnswerPanel, ahTwiceAtEveryQuestion };

// Two games' seeds, each question answered wrong (then NEXT) when its number is odd.
void TwoGames(TAhead ahead, std::vector<int32_t>& seeds, int& reseeds)
{
    TFixedStateDraw draw;
    const TSeedCatalogue catalogue;
    // draw is declared first, so it outlives the game that points at it.
    TQuizGame game(catalogue, &draw);
    game.Randomize();
    for (int round = 0; round < 2; ++round) {
        game.StartGame();
        for (;;) {
            seeds.push_back(game.CurrentSeed());
            const bool last = game.QuestionNo() == TSeedCatalogue::Count;
            if (ahead == ahAtEveryQuestion || ahead == ahTwiceAtEveryQuestion)
                QCOMPARE(game.DrawAhead() < 0, last);
            if (ahead == ahTwiceAtEveryQuestion)
                game.DrawAhead();
            // Odd questions get an empty answer and even ones the right name; question 39 is odd,
            // so each round ends through soLastWrong and soGameOver rather than soWrongAnswer.
            const bool wrong = game.QuestionNo() % 2 == 1;
            TSubmitOutcome outcome = game.Submit(wrong ? "" : NameOf(game), "");
            if (outcome == soWrongAnswer) {
                if (ahead == ahOnTheWrongAnswerPanel)
                    QVERIFY(game.DrawAhead() >= 0);
                outcome = game.Submit("", "");
            }
            if (outcome == soLastWrong) {
                QCOMPARE(game.DrawAhead(), -1);   // nothing follows the last question
                outcome = game.Submit("", "");
            }
            if (outcome == soGameOver)
                break;
        }
    }
    reseeds = draw.reseeds;
}

}   // namespace

// Lets TAhead serve as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(TAhead)

class TestQuizGame : public QObject {
    Q_OBJECT

    const TSeedCatalogue catalogue{};

private slots:
    // The rows show that only an exact match counts: case, diacritics, surrounding spaces and
    // Unicode form all matter, and a right typed name wins over a wrong list choice.
    void judgingAnAnswer_data()
    {
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<bool>("right");
        QTest::newRow("chosen in the list") << "Bob koňský"
                                            << "" << true;
        QTest::newRow("typed") << ""
                               << "Bob koňský" << true;
        QTest::newRow("lower-case first letter") << ""
                                                 << "bob koňský" << false;
        QTest::newRow("without diacritics") << ""
                                            << "Bob konsky" << false;
        QTest::newRow("trailing space") << ""
                                        << "Bob koňský " << false;
        QTest::newRow("leading space") << " Bob koňský"
                                       << "" << false;
        QTest::newRow("another seed's name") << "Cizrna beraní"
                                             << "" << false;
        QTest::newRow("nothing chosen, nothing typed") << ""
                                                       << "" << false;
        QTest::newRow("decomposed accents")
            << "" << QString::fromUtf8("Bob kon\xCC\x8Cske\xCC\x81") << false;
        QTest::newRow("wrong list, right typed") << "Lupina"
                                                 << "Bob koňský" << true;
    }

    void judgingAnAnswer()
    {
        QFETCH(QString, listText);
        QFETCH(QString, typedText);
        QFETCH(bool, right);
        TScriptedDraw draw;
        TQuizGame game(catalogue, &draw);
        // A default TScriptedDraw is used, and the first question is expected to be seed 0, Bob
        // koňský, the name the rows test against.
        game.StartGame();
        const TSubmitOutcome outcome = game.Submit(listText.toStdString(), typedText.toStdString());
        // A right answer goes straight to the next question with no error; a wrong one counts an
        // error and leaves the game on the NEXT step.
        QCOMPARE(outcome, right ? soNextQuestion : soWrongAnswer);
        QCOMPARE(game.Errors(), right ? 0 : 1);
        QCOMPARE(game.Step(), right ? qsAnswer : qsNext);
    }

    void programStartHoldsAnEmptyGame()
    {
        // No draw is passed, so this is the game as the program holds it before any StartGame.
        TQuizGame game(catalogue);
        QCOMPARE(game.QuestionNo(), 0);
        QCOMPARE(game.Errors(), 0);
        QCOMPARE(game.Level(), lvBeginner);
        QCOMPARE(game.Step(), qsAnswer);
        // The test requires the level type to occupy one byte.
        QCOMPARE(sizeof(game.Level()), size_t(1));
        for (int32_t seed : game.AskedSeeds())
            QCOMPARE(seed, 0);
    }

    void allRightEndsOnTheLastPressWithNoIntermediateStep()
    {
        TScriptedDraw draw(ReverseOrder());
        TQuizGame game(catalogue, &draw);
        game.StartGame();
        QCOMPARE(Q(game.QuestionLabel()), QStringLiteral("1. semínko"));
        QCOMPARE(game.CurrentSeed(), 0);
        for (int32_t q = 1; q < 39; ++q) {
            QCOMPARE(game.QuestionNo(), q);
            QCOMPARE(game.Submit(NameOf(game), ""), soNextQuestion);
            // With ReverseOrder, the seed after question q is 39 - q: 38 after question 1, and 1
            // after question 38.
            QCOMPARE(game.CurrentSeed(), 39 - q);
            QCOMPARE(game.Step(), qsAnswer);
        }
        QCOMPARE(Q(game.QuestionLabel()), QStringLiteral("39. semínko"));
        // The last answer comes from the typed text and yields soGameOver, with no NEXT or
        // start-page step in between.
        QCOMPARE(game.Submit("", NameOf(game)), soGameOver);
        // Skore counts errors, so a perfect game reads 0 / 39.
        QCOMPARE(Q(game.ResultText()), QStringLiteral("Začátečník: Skore: 0 / 39"));
        // One reseed and one draw per question after the first, 38 of each, because the script
        // never offers an already-asked seed.
        QCOMPARE(draw.reseeds, 38);
        QCOMPARE(draw.draws, 38);
    }

    void allWrongCountsEveryAnswer()
    {
        TScriptedDraw draw(ReverseOrder());
        TQuizGame game(catalogue, &draw);
        game.SetLevel(lvAdvanced);
        game.StartGame();
        for (int32_t q = 1; q < 39; ++q) {
            QCOMPARE(game.Submit("", ""), soWrongAnswer);
            QCOMPARE(game.Step(), qsNext);
            // The tally is errors over the current question number, so after q wrong answers it
            // reads q/q.
            QCOMPARE(Q(game.TallyText()), QStringLiteral(" Chyb: %1/%1 ").arg(q));
            QCOMPARE(game.Submit("", ""), soNextQuestion);
        }
        // A wrong answer to question 39 gives soLastWrong instead of soWrongAnswer, and the next
        // press ends the game.
        QCOMPARE(game.Submit("", ""), soLastWrong);
        QCOMPARE(Q(game.TallyText()), QStringLiteral(" Chyb: 39/39 "));
        QCOMPARE(game.Submit("", ""), soGameOver);
        QCOMPARE(Q(game.ResultText()), QStringLiteral("Pokročilý: Skore: 39 / 39"));
    }

    void wrongAnswerToLastQuestionLeadsToStartPageWhateverTheNextPress()
    {
        TScriptedDraw draw(ReverseOrder());
        TQuizGame game(catalogue, &draw);
        game.StartGame();
        QCOMPARE(game.Submit("", ""), soWrongAnswer);   // question 1
        QCOMPARE(game.Submit("", ""), soNextQuestion);
        QCOMPARE(game.Submit("", ""), soWrongAnswer);   // question 2
        QCOMPARE(game.Submit("", ""), soNextQuestion);
        while (game.QuestionNo() < 39)
            QCOMPARE(game.Submit(NameOf(game), ""), soNextQuestion);
        const std::string lastName = NameOf(game);
        // Any name other than the last seed's is wrong; the conditional keeps the answer wrong
        // even if the last seed were Sezam.
        QCOMPARE(game.Submit("Sezam" == lastName ? "Lupina" : "Sezam", ""), soLastWrong);
        // After the last wrong answer the step is already the start page, not NEXT.
        QCOMPARE(game.Step(), qsStartPage);
        QCOMPARE(game.QuestionNo(), 39);
        QCOMPARE(Q(game.TallyText()), QStringLiteral(" Chyb: 3/39 "));
        // Even the right name now only ends the game.
        QCOMPARE(game.Submit(lastName, lastName), soGameOver);
        QCOMPARE(Q(game.ResultText()), QStringLiteral("Začátečník: Skore: 3 / 39"));
        QCOMPARE(game.Errors(), 3);
    }

    void pressAfterWrongAnswerMovesOnWhateverTheInputsHold()
    {
        TScriptedDraw draw({5});
        TQuizGame game(catalogue, &draw);
        game.StartGame();
        QCOMPARE(game.Submit("Lupina", ""), soWrongAnswer);
        QCOMPARE(Q(game.TallyText()), QStringLiteral(" Chyb: 1/1 "));
        // Right names in both inputs do not count on the NEXT press: errors stay at 1 while the
        // tally's denominator rises to 2.
        QCOMPARE(game.Submit("Bob koňský", "Bob koňský"), soNextQuestion);
        QCOMPARE(game.Errors(), 1);
        QCOMPARE(game.CurrentSeed(), 5);
        QCOMPARE(Q(game.QuestionLabel()), QStringLiteral("2. semínko"));
        QCOMPARE(Q(game.TallyText()), QStringLiteral(" Chyb: 1/2 "));
    }

    void drawSkipsSeedsAlreadyAskedWithOneReseedPerDraw()
    {
        // Question 1 is seed 0 with no draw; question 2 draws 0 (already asked) and then 7;
        // question 3 draws 7 and 0 (both asked) and then 3.
        TScriptedDraw draw({0, 7, 7, 0, 3});
        TQuizGame game(catalogue, &draw);
        game.StartGame();
        QCOMPARE(game.Submit("Bob koňský", ""), soNextQuestion);
        QCOMPARE(game.CurrentSeed(), 7);
        QCOMPARE(game.Submit(NameOf(game), ""), soNextQuestion);
        QCOMPARE(game.CurrentSeed(), 3);
        // Two reseeds against five draws means one reseed per question drawn, however many draws
        // that question takes.
        QCOMPARE(draw.reseeds, 2);
        QCOMPARE(draw.draws, 5);
        QCOMPARE(game.AskedSeeds()[0], 0);
        QCOMPARE(game.AskedSeeds()[1], 7);
        QCOMPARE(game.AskedSeeds()[2], 3);
    }

    void drawingAheadKeepsTheSeedsOfAGivenRandomState_data()
    {
        QTest::addColumn<TAhead>("ahead");
        QTest::newRow("at every question") << ahAtEveryQuestion;
        QTest::newRow("on the wrong-answer panel only") << ahOnTheWrongAnswerPanel;
        QTest::newRow("twice at every question") << ahTwiceAtEveryQuestion;
    }

    void drawingAheadKeepsTheSeedsOfAGivenRandomState()
    {
        QFETCH(TAhead, ahead);
        std::vector<int32_t> today, seeds;
        int reseedsToday = 0, reseeds = 0;
        // The baseline never draws ahead; each other pattern must give the same 78 seeds and the
        // same reseed count, so drawing ahead uses up none of the randomness later questions
        // depend on.
        TwoGames(ahNever, today, reseedsToday);
        QCOMPARE(today.size(), size_t(2 * TSeedCatalogue::Count));
        TwoGames(ahead, seeds, reseeds);
        QCOMPARE(seeds, today);
        QCOMPARE(reseeds, reseedsToday);
    }

    void startGameAfterGameOverClearsEverything()
    {
        TScriptedDraw draw;
        TQuizGame game(catalogue, &draw);
        game.StartGame();
        while (game.Submit("", "") != soGameOver) {
        }
        QCOMPARE(game.Errors(), 39);
        game.StartGame();
        QCOMPARE(game.QuestionNo(), 1);
        // StartGame must reset the question number, errors, current seed, step and asked seeds.
        QCOMPARE(game.Errors(), 0);
        QCOMPARE(game.CurrentSeed(), 0);
        QCOMPARE(game.Step(), qsAnswer);
        for (int32_t seed : game.AskedSeeds())
            QCOMPARE(seed, 0);
    }

    void stepCaptions()
    {
        QCOMPARE(QString::fromUtf8(StepCaption(qsAnswer)), QStringLiteral("OK"));
        QCOMPARE(QString::fromUtf8(StepCaption(qsNext)), QStringLiteral("NEXT"));
        QCOMPARE(QString::fromUtf8(StepCaption(qsStartPage)), QStringLiteral("Start page"));
    }

    void realClockGameAsksEverySeedOnceSeedZeroFirst()
    {
        TQuizGame game(catalogue);
        // The real-clock draw makes the order vary, so only its properties are checked: seed 0
        // first, 39 distinct seeds, and AskedSeeds in the order asked.
        game.Randomize();
        for (int round = 0; round < 3; ++round) {
            game.StartGame();
            QList<int32_t> order{game.CurrentSeed()};
            // Each right answer moves on until the 39th, which yields soGameOver and ends the
            // loop.
            while (game.Submit(NameOf(game), "") == soNextQuestion)
                order << game.CurrentSeed();
            QCOMPARE(game.QuestionNo(), 39);
            QCOMPARE(order.size(), 39);
            QCOMPARE(order.front(), 0);
            QCOMPARE(QSet<int32_t>(order.begin(), order.end()).size(), 39);
            for (int k = 0; k < 39; ++k)
                QCOMPARE(game.AskedSeeds()[size_t(k)], order[k]);
        }
    }

    // Unix time has no leap seconds, so its remainder by a day is the UTC time of day; the
    // clock's reading lies between two readings of it, counted round midnight.
    void clockIsTheUtcTimeOfDayInMilliseconds()
    {
        constexpr int64_t Day = 24 * 60 * 60 * 1000;
        const int64_t before = QDateTime::currentMSecsSinceEpoch();
        const int64_t ms = UtcMillisecondsOfDay();
        const int64_t after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(ms >= 0 && ms < Day);
        // Takes the forward distance from before's time of day to ms and wraps it into 0..Day-1;
        // the outer + Day and % Day undo C++'s negative remainder. Example: before % Day =
        // 86,399,990 and ms = 5 give -86,399,985, and the wrap turns that into 15 ms.
        const int64_t sinceBefore = ((ms - before % Day) % Day + Day) % Day;
        QVERIFY2(sinceBefore <= after - before,
                 qPrintable(QStringLiteral("clock %1 ms, expected %2..%3 ms after midnight")
                                .arg(ms)
                                .arg(before % Day)
                                .arg(after % Day)));
    }
};

QTEST_APPLESS_MAIN(TestQuizGame)
#include "tst_quizgame.moc"

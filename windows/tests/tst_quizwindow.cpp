/*
 * Plays the quiz through its windows and checks labels, the list, focus, the picture sizes shown,
 * error boxes, accessibility and the final score. Tests taking the editions() rows run once for
 * the themed edition and once for the plain one. Each test sets up a TPictureFolder and builds a
 * TQuizDriver with an edition and an optional seed order. It then makes all its checks inside
 * driver.Run, where Form1 is the quiz window and Form2 the start page with its difficulty and
 * result views. The helpers choose a name in the list, start a game at a level and give a reverse
 * seed order, so the seed on show follows from the question number.
 */
#include "Application.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "PlainLayout.h"
#include "QuizDriver.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Registers the pointer type so it can be a QTest data column.
Q_DECLARE_METATYPE(const TEdition*)

namespace {

// Seeds 38 down to 1. After seed 0 at the start, question q shows seed 39 − (q − 1): question 2
// shows 38 and question 39 shows 1.
std::vector<int32_t> Reverse()
{
    std::vector<int32_t> order;
    for (int32_t s = 38; s >= 1; --s)
        order.push_back(s);
    return order;
}

// The list's texts in display order, used to check catalogue ordering.
QStringList ListItems()
{
    QStringList items;
    for (int i = 0; i < Form1->ComboBox1->count(); ++i)
        items << Form1->ComboBox1->itemText(i);
    return items;
}

// A name not in the list gives index -1, which clears the choice, so the answer then counts as
// nothing chosen.
void Choose(const QString& name)
{
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(name));
}

// From the difficulty view: the level's radio button, then Enter.
void Begin(bool advanced)
{
    // Waits until the quiz window is active, because keys pressed before that would reach the
    // start page.
    QTest::mouseClick(advanced ? Form2->RadioButton2 : Form2->RadioButton1, Qt::LeftButton);
    TQuizDriver::Press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
}

}   // namespace

class TestQuizWindow : public QObject {
    Q_OBJECT

    TApplication app;

    // Shared data function. The rows hold the addresses of the editions returned by reference, so
    // no edition is copied per row.
    static void editions()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::newRow("themed") << &ThemedEdition();
        QTest::newRow("plain") << &PlainEdition();
    }

private slots:
    void wholeBeginnerGame_data() { editions(); }
    void wholeBeginnerGame()
    {
        QFETCH(const TEdition*, edition);
        TPictureFolder folder;
        TQuizDriver driver(*edition, Reverse());
        const int status = driver.Run([&] {
            // At start: the list in catalogue order with nothing chosen, seed 0 on show.
            QCOMPARE(Form1->ComboBox1->count(), 39);
            QCOMPARE(ListItems().front(), QStringLiteral("Bob koňský"));
            QCOMPARE(ListItems().back(), QStringLiteral("Žito seté"));
            QVERIFY(ListItems().indexOf("Oves nahý") < ListItems().indexOf("Oves pluchatý"));
            QCOMPARE(Form1->ComboBox1->currentText(), QString());
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            QCOMPARE(TQuizDriver::ShownSizes(), TQuizDriver::ExpectedSizes(0));
            QVERIFY(!Form1->isVisible());
            QVERIFY(Form2->RadioButton1->isChecked());

            // Enter on the start page acts as its OK button.
            TQuizDriver::Press(Qt::Key_Return);   // Enter means "OK"
            QTRY_COMPARE(QApplication::activeWindow(), Form1);
            QVERIFY(!Form2->isVisible());
            QVERIFY(Form1->ComboBox1->isVisible());
            QVERIFY(!Form1->Edit1->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), Form1->BitBtn1);

            // Questions 3, 13, 23 and 33 are answered wrong, four in all, which gives "Skore: 4 /
            // 39" at the end.
            for (int q = 1; q <= 39; ++q) {
                QCOMPARE(Form1->Label6->text(), QStringLiteral("%1. semínko").arg(q));
                const int32_t seed = Form1->Game().CurrentSeed();
                QCOMPARE(seed, q == 1 ? 0 : 39 - (q - 1));
                QCOMPARE(TQuizDriver::ShownSizes(), TQuizDriver::ExpectedSizes(seed));
                if (q % 10 == 3) {
                    // Picks Sezam unless Sezam is the right name, and then Lupina, so the choice
                    // is always wrong.
                    Choose(QStringLiteral("Sezam") == TQuizDriver::RightName() ? "Lupina"
                                                                               : "Sezam");
                    // A wrong answer needs a second Enter, on NEXT, to move on. A right answer
                    // moves on at once.
                    TQuizDriver::Press(Qt::Key_Return);
                    QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("NEXT"));
                } else {
                    Choose(TQuizDriver::RightName());
                }
                TQuizDriver::Press(Qt::Key_Return);
                // After the 39th answer the quiz window is gone, so the reset checks apply only to
                // earlier questions.
                if (q < 39) {
                    QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("OK"));
                    QCOMPARE(Form1->ComboBox1->currentText(), QString());
                    QVERIFY(!Form1->GroupBox3->isVisible());
                }
            }
            // A right answer to the last question goes straight to the result view.
            QVERIFY(!Form1->isVisible());
            QVERIFY(Form2->isVisible());
            QVERIFY(Form2->GroupBox2->isVisible());
            QVERIFY(!Form2->GroupBox1->isVisible());
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Začátečník: Skore: 4 / 39"));
            // A new game is already set up behind the result view.
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            QCOMPARE(TQuizDriver::ShownSizes(), TQuizDriver::ExpectedSizes(0));
            QVERIFY(driver.Boxes().Seen().isEmpty());
        });
        QCOMPARE(status, 0);
    }

    void wholeAdvancedGame_data() { editions(); }
    void wholeAdvancedGame()
    {
        QFETCH(const TEdition*, edition);
        TPictureFolder folder;
        TQuizDriver driver(*edition, Reverse());
        driver.Run([&] {
            Begin(true);
            QVERIFY(Form1->Edit1->isVisible());
            QVERIFY(!Form1->ComboBox1->isVisible());
            for (int q = 1; q <= 39; ++q) {
                QTest::mouseClick(Form1->Edit1, Qt::LeftButton);
                QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
                QString answer = TQuizDriver::RightName();
                // Decomposed accents must still match, so question 1 counts as right.
                if (q == 1)   // accents typed as combining marks count as typed
                    answer = answer.normalized(QString::NormalizationForm_D);
                // A lower-cased name counts as wrong: the tally shows 1 of 2 and NEXT is needed,
                // giving "Skore: 1 / 39" at the end.
                if (q == 2)
                    answer = answer.toLower();
                TQuizDriver::Type(answer);
                TQuizDriver::Press(Qt::Key_Return);
                if (q == 2) {
                    QCOMPARE(Form1->Label7->text(), QStringLiteral(" Chyb: 1/2 "));
                    TQuizDriver::Press(Qt::Key_Return);
                }
                if (q < 39)
                    QCOMPARE(Form1->Edit1->text(), QString());
            }
            QVERIFY(Form2->isVisible());
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Pokročilý: Skore: 1 / 39"));
        });
    }

    void creatingTheQuizWindowReseedsOnceAndDrawsNothing()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition(), {5});
        driver.Run([&] {
            // The start page is up: the quiz window was created before it.
            QCOMPARE(driver.Draw().reseeds, 1);
            QCOMPARE(driver.Draw().draws, 0);
            QCOMPARE(Form1->Game().CurrentSeed(), 0);
            Begin(false);
            QCOMPARE(driver.Draw().reseeds, 1);
            Choose(TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            QCOMPARE(Form1->Game().CurrentSeed(), 5);
            // The first answer adds one reseed and one draw, which took seed 5 from the script.
            QCOMPARE(driver.Draw().reseeds, 2);
            QCOMPARE(driver.Draw().draws, 1);
        });
    }

    void wrongAnswerShowsTheRightNameAndTheTally()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition(), {5});
        driver.Run([&] {
            Begin(false);
            // The student tabs into the list, so disabling it has a focus to take away.
            TQuizDriver::Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Form1->ComboBox1);
            Choose("Lupina");
            TQuizDriver::Press(Qt::Key_Return);
            QVERIFY(Form1->GroupBox3->isVisible());
            // Label3 shows the right name for seed 5 after the wrong choice Lupina.
            QCOMPARE(Form1->Label3->text(), QStringLiteral("Bob koňský"));
            QCOMPARE(Form1->Label7->text(), QStringLiteral(" Chyb: 1/1 "));
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("NEXT"));
            QVERIFY(!Form1->ComboBox1->isEnabled());
            QVERIFY(!Form1->Edit1->isEnabled());
            QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Lupina"));
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            QCOMPARE(QApplication::focusWidget(), Form1->BitBtn1);
            // The right name in the list does not matter now: NEXT moves on.
            TQuizDriver::Press(Qt::Key_Return);
            QVERIFY(!Form1->GroupBox3->isVisible());
            QVERIFY(Form1->ComboBox1->isEnabled());
            QCOMPARE(Form1->ComboBox1->currentText(), QString());
            QCOMPARE(Form1->Label6->text(), QStringLiteral("2. semínko"));
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("OK"));
            QCOMPARE(Form1->Game().CurrentSeed(), 5);
            // The inputs lost the focus when disabled and do not get it back.
            QCOMPARE(QApplication::focusWidget(), Form1->BitBtn1);
        });
    }

    void wrongAnswerToLastQuestionLeadsToStartPage()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition(), Reverse());
        driver.Run([&] {
            Begin(false);
            // Answers right until question 39 is on show. The press bound stops the loop even if
            // QuestionNo never reaches 39.
            for (int press = 0; press < 39 && Form1->Game().QuestionNo() < 39; ++press) {
                Choose(TQuizDriver::RightName());
                TQuizDriver::Press(Qt::Key_Return);
            }
            TQuizDriver::Press(Qt::Key_Return);   // nothing chosen: wrong
            QVERIFY(Form1->isVisible());
            // A wrong last answer keeps the window open and relabels the button, so one more Enter
            // leads to the result view.
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("Start page"));
            QCOMPARE(Form1->Label7->text(), QStringLiteral(" Chyb: 1/39 "));
            QCOMPARE(Form1->Label3->text(), TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            QVERIFY(!Form1->isVisible());
            QVERIFY(Form2->GroupBox2->isVisible());
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Začátečník: Skore: 1 / 39"));
            // Behind the result view the quiz window is already reset for a new game.
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("OK"));
            QVERIFY(!Form1->GroupBox3->isVisible());
        });
    }

    void seedWithoutPhotoPairOrPicture2ShowsThePlaceholders()
    {
        TPictureFolder folder;
        // Plain edition with seed 21, then 17.
        TQuizDriver driver(PlainEdition(), {21, 17});
        driver.Run([&] {
            Begin(false);
            Choose(TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            QCOMPARE(Form1->Game().CurrentSeed(), 21);
            // Seed 21 shows the 5×7 size in slots 0 and 1 and 6×8 in slot 2, with only slot 3 from
            // its file. Seed 17 has files for slots 0, 1 and 3.
            QCOMPARE(
                TQuizDriver::ShownSizes(),
                (QList<QSize>{{5, 7}, {5, 7}, {6, 8}, TPictureFolder::SizeOf("obr/3/21.jpg")}));
            Choose(TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            QCOMPARE(Form1->Game().CurrentSeed(), 17);
            QCOMPARE(TQuizDriver::ShownSizes(),
                     (QList<QSize>{TPictureFolder::SizeOf("obr/0/17.jpg"),
                                   TPictureFolder::SizeOf("obr/1/17.jpg"),
                                   {6, 8},
                                   TPictureFolder::SizeOf("obr/3/17.jpg")}));
        });
    }

    void missingFileOfSeedZeroIsReportedAtStartAndAtEveryGamesEnd()
    {
        TPictureFolder folder;
        // Removing seed 0's slot-2 file makes that slot fail each time seed 0 is set up.
        folder.Remove("obr/2/0.jpg");
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            QCOMPARE(
                driver.Boxes().Texts(),
                QStringList{"Cannot open file " + QDir::toNativeSeparators("obr/2/0.jpg") + "."});
            QCOMPARE(driver.Boxes().Seen().front().Title, app.Title());
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            QList<QSize> expected = TQuizDriver::ExpectedSizes(0);
            // The failed slot shows no size, while the others keep seed 0's sizes.
            expected[2] = QSize();
            QCOMPARE(TQuizDriver::ShownSizes(), expected);
            for (int game = 1; game <= 2; ++game) {
                Begin(false);
                int questions = 0;
                // The 39-press bound ends the game even if the window stays open. The count then
                // proves the game had exactly 39 questions.
                for (int press = 0; press < 39 && Form1->isVisible(); ++press) {
                    ++questions;
                    Choose(TQuizDriver::RightName());
                    TQuizDriver::Press(Qt::Key_Return);
                }
                QCOMPARE(questions, 39);
                // One box at start plus one for each finished game, because each game's end sets
                // up seed 0 again behind the result view.
                QCOMPARE(driver.Boxes().Seen().size(), 1 + game);
                QCOMPARE(driver.Boxes().Texts().back(),
                         "Cannot open file " + QDir::toNativeSeparators("obr/2/0.jpg") + ".");
                QTRY_COMPARE(QApplication::activeWindow(), Form2);
                QCOMPARE(Form2->Label1->text(), QStringLiteral("Začátečník: Skore: 0 / 39"));
                // Znovu on the result view returns to the difficulty view, ready for the next
                // game.
                TQuizDriver::Press(Qt::Key_Return);   // Znovu
                QVERIFY(Form2->GroupBox1->isVisible());
            }
        });
    }

    void failedSlotIsEmptyWhileTheOthersShowTheNewSeed()
    {
        TPictureFolder folder;
        folder.Remove("obr/0/5.jpg");
        TQuizDriver driver(ThemedEdition(), {5});
        driver.Run([&] {
            Begin(false);
            Choose(TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            QCOMPARE(
                driver.Boxes().Texts(),
                QStringList{"Cannot open file " + QDir::toNativeSeparators("obr/0/5.jpg") + "."});
            QList<QSize> expected = TQuizDriver::ExpectedSizes(5);
            // Only the slot whose file was removed is empty. The game still advances and the list
            // stays enabled.
            expected[0] = QSize();
            QCOMPARE(TQuizDriver::ShownSizes(), expected);
            QCOMPARE(Form1->Label6->text(), QStringLiteral("2. semínko"));
            QVERIFY(Form1->ComboBox1->isEnabled());
        });
    }

    void enterWithTheListOpenOnlyClosesIt()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            Begin(false);
            QTest::mouseClick(Form1->ComboBox1, Qt::LeftButton);
            QTRY_VERIFY(Form1->ComboBox1->view()->isVisible());
            // End selects the last row in the open popup without choosing an answer.
            TQuizDriver::Press(Qt::Key_End);   // the last row, "Žito seté": wrong for seed 0
            TQuizDriver::Press(Qt::Key_Return);
            // This first Enter only closes the popup: the question and the button stay as they
            // were. The second Enter below submits the wrong choice.
            QTRY_VERIFY(!Form1->ComboBox1->view()->isVisible());
            QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Žito seté"));
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            QVERIFY(!Form1->GroupBox3->isVisible());
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("OK"));
            TQuizDriver::Press(Qt::Key_Return);
            QVERIFY(Form1->GroupBox3->isVisible());
            QCOMPARE(Form1->Label7->text(), QStringLiteral(" Chyb: 1/1 "));
            QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("NEXT"));
            QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Žito seté"));
        });
    }

    void returningToTheQuizWindowDoesNotRereadTheLevel()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            Begin(false);
            // The advanced level is checked off screen. The window switching and the error box
            // below must not make the quiz read it again.
            Form2->RadioButton2->setChecked(true);   // not on screen; only a takeover reads it
            QWidget other;
            other.show();
            other.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            Form1->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), Form1);
            // An error box takes the focus for a moment. Afterwards the quiz window must be active
            // again with the beginner list, not the edit box.
            app.PostError("JPEG error #53");
            QTRY_COMPARE(driver.Boxes().Seen().size(), 1);
            QTRY_COMPARE(QApplication::activeWindow(), Form1);
            QVERIFY(Form1->ComboBox1->isVisible());
            QVERIFY(!Form1->Edit1->isVisible());
            QCOMPARE(Form1->Game().Level(), lvBeginner);
        });
    }

    void everyControlHasAnAccessibleName_data() { editions(); }
    void everyControlHasAnAccessibleName()
    {
        QFETCH(const TEdition*, edition);
        TPictureFolder folder;
        TQuizDriver driver(*edition);
        driver.Run([&] {
            const std::pair<TForm*, const TFormSpec*> windows[] = {{Form1, &edition->QuizWindow},
                                                                   {Form2, &edition->StartPage}};
            for (const auto& [window, layout] : windows)
                for (const TControlSpec& row : layout->Controls) {
                    QWidget* control = window->Control(row.Name);
                    auto* label = qobject_cast<QLabel*>(control);
                    // Empty labels are skipped. Every other control in both layouts must have an
                    // accessible name with text other than spaces.
                    if (label && label->text().isEmpty())
                        continue;   // shows nothing, so there is nothing to read
                    QAccessibleInterface* accessible =
                        QAccessible::queryAccessibleInterface(control);
                    QVERIFY(accessible);
                    QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                             qPrintable(control->objectName()));
                }
            // Spot checks of exact names: the button's name follows its text, and the picture
            // controls have their own descriptive name.
            QCOMPARE(QAccessible::queryAccessibleInterface(Form1->BitBtn1)->text(QAccessible::Name),
                     QStringLiteral("OK"));
            QCOMPARE(Form1->Image1->accessibleName(),
                     QStringLiteral("Obrázek semínka 1: fotografie"));
        });
    }

    void closingTheQuizWindowMidGameEndsTheProgram()
    {
        TPictureFolder folder;
        TQuizDriver driver(PlainEdition());
        const int status = driver.Run([&] {
            Begin(false);
            Choose(TQuizDriver::RightName());
            TQuizDriver::Press(Qt::Key_Return);
            // Closing the quiz window mid-game ends the program, and Run still returns status 0.
            Form1->close();
            QVERIFY(app.Terminated());
        });
        QCOMPARE(status, 0);
    }
};

QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"

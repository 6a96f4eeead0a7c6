/*
 * Drives the quiz's start page (Form2) through TQuizDriver. Each test makes a TPictureFolder and a
 * driver for one edition, runs its checks inside driver.Run, and some then check the status Run
 * returns. GroupBox1 holds the level choice and GroupBox2 the result view. PlayThrough plays Form1
 * through one game and hands control back to Form2, and the app member reports whether the program
 * was ended.
 */
#include "Application.h"
#include "PictureFolder.h"
#include "PlainLayout.h"
#include "QuizDriver.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Plays a whole game at the level on show with every answer right; ends on the result view.
void PlayThrough()
{
    // Window activation arrives asynchronously, so QTRY_COMPARE polls until Form1 becomes active
    // instead of checking once.
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    // Stops as soon as Form1 hides at the end of the game; the cap of 39 presses keeps a form that
    // never hides from looping forever.
    for (int press = 0; press < 39 && Form1->isVisible(); ++press) {
        const QString name = TQuizDriver::RightName();
        // The beginner level answers through ComboBox1 and the advanced level through Edit1, as
        // the tests further down check.
        if (Form1->ComboBox1->isVisible())
            Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(name));
        else
            Form1->Edit1->setText(name);
        TQuizDriver::Press(Qt::Key_Return);
    }
    // Returning to Form2 is what marks the game as finished.
    QTRY_COMPARE(QApplication::activeWindow(), Form2);
}

// Gives the window a real deactivation and reactivation, so any code that runs when the page is
// activated again is actually triggered.
void SwitchAwayAndBack(QWidget* window)
{
    // A local widget, destroyed when the function returns, so the temporary window goes away once
    // the test has activated it.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

}   // namespace

// All slots share the app member and read its Terminated() flag to see whether closing a window or
// pressing a button ended the program.
class TestStartPage : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void closingTheStartPageAtStartEndsTheProgram()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        const int status = driver.Run([&] {
            QCOMPARE(Form2->windowTitle(), QStringLiteral("Start page"));
            QVERIFY(Form2->GroupBox1->isVisible());
            QVERIFY(!Form2->GroupBox2->isVisible());
            QCOMPARE(Form2->Label1->text(), QString());
            Form2->close();
            QVERIFY(app.Terminated());
        });
        QCOMPARE(status, 0);
        // Form1 must still be null afterwards, so closing the start page before any game never
        // created the quiz form.
        QCOMPARE(Form1, nullptr);
    }

    void onlyTheSelectedRadioButtonIsATabStop()
    {
        TPictureFolder folder;
        TQuizDriver driver(PlainEdition());
        driver.Run([&] {
            // Focus starts on the first radio button. Tab must skip the other radio button and
            // land on Button1.
            QTRY_COMPARE(QApplication::focusWidget(), Form2->RadioButton1);
            TQuizDriver::Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Form2->Button1);
            QTest::mouseClick(Form2->RadioButton2, Qt::LeftButton);
            TQuizDriver::Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Form2->Button1);
            // Backtab returns to RadioButton2, not RadioButton1, because only the checked button
            // in the group takes focus.
            TQuizDriver::Press(Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), Form2->RadioButton2);
        });
    }

    void resultViewTakesEnterAsZnovuUntilThePageIsActivatedAgain()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            TQuizDriver::Press(Qt::Key_Return);
            PlayThrough();
            QTRY_COMPARE(QApplication::activeWindow(), Form2);
            QVERIFY(Form2->GroupBox2->isVisible());
            QCOMPARE(Form2->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            // No push button holds focus here, so the Return below reaches the page itself and
            // acts as Znovu rather than clicking Konec.
            QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) == nullptr);
            TQuizDriver::Press(Qt::Key_Return);
            QVERIFY(Form2->GroupBox1->isVisible());
            QVERIFY(!app.Terminated());

            TQuizDriver::Press(Qt::Key_Return);
            PlayThrough();
            // Once the page is activated again, focus moves to Button2 (Konec), so Return now ends
            // the program.
            SwitchAwayAndBack(Form2);
            QCOMPARE(QApplication::focusWidget(), Form2->Button2);
            TQuizDriver::Press(Qt::Key_Return);   // Konec
            QVERIFY(app.Terminated());
        });
    }

    void znovuKeepsTheLevelAndTheNextOkReadsItAgain()
    {
        TPictureFolder folder;
        TQuizDriver driver(PlainEdition());
        driver.Run([&] {
            QTest::mouseClick(Form2->RadioButton2, Qt::LeftButton);
            TQuizDriver::Press(Qt::Key_Return);
            PlayThrough();
            // The result text names the chosen level, and Znovu must leave it unchanged.
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Pokročilý: Skore: 0 / 39"));
            QTest::mouseClick(Form2->Button3, Qt::LeftButton);   // Znovu
            QVERIFY(Form2->GroupBox1->isVisible());
            QVERIFY(!Form2->GroupBox2->isVisible());
            // Znovu keeps the advanced level checked, so the next Return starts that level again,
            // with Edit1 and the first question label.
            QVERIFY(Form2->RadioButton2->isChecked());
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Pokročilý: Skore: 0 / 39"));

            TQuizDriver::Press(Qt::Key_Return);
            QTRY_VERIFY(Form1->isVisible());
            QVERIFY(Form1->Edit1->isVisible());
            QCOMPARE(Form1->Label6->text(), QStringLiteral("1. semínko"));
            PlayThrough();

            QTest::mouseClick(Form2->Button3, Qt::LeftButton);
            // Picking the beginner radio button before OK must switch the game to lvBeginner with
            // the combo box input.
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
            QTRY_VERIFY(Form1->isVisible());
            QVERIFY(Form1->ComboBox1->isVisible());
            QVERIFY(!Form1->Edit1->isVisible());
            QCOMPARE(Form1->Game().Level(), lvBeginner);
        });
    }

    void closingTheStartPageOnTheResultViewEndsTheProgram()
    {
        TPictureFolder folder;
        TQuizDriver driver(PlainEdition());
        const int status = driver.Run([&] {
            TQuizDriver::Press(Qt::Key_Return);
            PlayThrough();
            QVERIFY(Form2->GroupBox2->isVisible());
            Form2->close();
            // Closing on the result view must end the program just as closing at the start does.
            QVERIFY(app.Terminated());
        });
        QCOMPARE(status, 0);
    }

    void konecEndsTheProgram()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        const int status = driver.Run([&] {
            TQuizDriver::Press(Qt::Key_Return);
            PlayThrough();
            QTest::mouseClick(Form2->Button2, Qt::LeftButton);
            QVERIFY(app.Terminated());
        });
        QCOMPARE(status, 0);
    }
};

// QTEST_MAIN supplies main(), which creates the QApplication and runs every private slot in turn.
QTEST_MAIN(TestStartPage)
#include "tst_startpage.moc"

/*
 * Runs the themed quiz's real start-up in this process and drives its windows from the keyboard.
 * Run starts StartUp with two timers on the event loop: one closes any modal message box and
 * records it as a failure, the other waits until Form2 is active and unblocked, then runs the
 * scenario once. The helpers send keys through QTest and spin the event loop until Form1 or Form2
 * is active, so each step returns with the expected window in front. The first failure is kept and
 * rethrown once StartUp returns.
 */
#include "QuizSession.h"

#include "Application.h"
#include "PictureControl.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <exception>
#include <stdexcept>

namespace Quiz {

void Run(TSeedDraw& draw, const std::function<void()>& scenario)
{
    std::exception_ptr failure;
    Application->Initialize();

    // A box would wait for a click that never comes: close it and stop the run.
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Only the first failure is kept, so a box raised after a scenario exception does not
            // replace it.
            if (!failure)
                failure = std::make_exception_ptr(
                    std::runtime_error("error box: " + box->text().toStdString()));
            box->done(0);
            Application->Terminate();
        }
    });
    boxes.start();

    QTimer start;
    start.setInterval(5);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (!Form2 || QApplication::activeWindow() != Form2 || QApplication::activeModalWidget())
            return;
        // Stopping first keeps the scenario from starting again while WaitActive spins the event
        // loop inside it.
        start.stop();
        try {
            scenario();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        // The box timer may already have ended the run.
        if (!Application->Terminated())
            Application->Terminate();
    });
    start.start();
    StartUp(ThemedEdition(), &draw);
    if (failure)
        std::rethrow_exception(failure);
}

void Press(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        throw std::runtime_error("no window takes keys");
    QTest::keyClick(target, key);
}

void WaitActive(QWidget* window)
{
    // Each turn processes events for at most 5 ms, until five seconds have passed.
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window) {
        if (deadline.hasExpired())
            throw std::runtime_error("window did not become active");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void Begin()
{
    Press(Qt::Key_Return);
    WaitActive(Form1);
}

void ChooseRightAnswer()
{
    // Looks up the current seed's name in the catalogue; if the list has no such text, findText
    // gives -1 and the selection is cleared.
    const std::string_view name = TSeedCatalogue().Entry(Form1->Game().CurrentSeed()).Name;
    const int index =
        Form1->ComboBox1->findText(QString::fromUtf8(name.data(), qsizetype(name.size())));
    Form1->ComboBox1->setCurrentIndex(index);
}

void Answer()
{
    ChooseRightAnswer();
    Press(Qt::Key_Return);
    // repaint paints at once rather than at the next event-loop turn.
    if (Form1->isVisible())
        Form1->repaint();
}

void FinishGame()
{
    // Form1 hides when the game ends, which stops the loop.
    while (Form1->isVisible())
        Answer();
    WaitActive(Form2);
}

void PlayAgain()
{
    Press(Qt::Key_Return);   // Znovu: back to the level view
    Press(Qt::Key_Return);   // OK
    WaitActive(Form1);
}

bool AllSlotsPainted()
{
    const std::array<TPictureControl*, 4> pictures{Form1->Image1, Form1->Image2, Form1->Image3,
                                                Form1->Image4};
    for (const TPictureControl* slot : pictures)
        if (!slot->HasPicture() || slot->DecodeCount() != 1 || slot->KeptImageSize().isEmpty())
            return false;
    return true;
}

} // namespace Quiz

/*
 * Runs the real start-up of an edition with a TScriptedDraw, and runs a scenario once the start
 * window is ready. Run starts a 5 ms timer, then calls StartUp. The timer fires the scenario once
 * Form2 is the active window with no modal dialog, then ends the application. The static helpers
 * act on the live forms: they send keys to the focused widget, wait for windows to become active,
 * and read which picture each slot shows by comparing sizes against TPictureFolder::SizeOf.
 */
#include "QuizDriver.h"

#include "Application.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "SeedCatalogue.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <array>
#include <exception>
#include <stdexcept>

TQuizDriver::TQuizDriver(const TEdition& edition, std::vector<int32_t> script)
    : edition_(edition),
      draw_(std::move(script)),
      boxes_(std::make_unique<TErrorBoxWatcher>())
{
}

int TQuizDriver::Run(const std::function<void()>& scenario)
{
    Application->Initialize();
    std::exception_ptr failure;
    QTimer start;
    start.setInterval(5);
    QObject::connect(&start, &QTimer::timeout, [&] {
        // Polls until the start window is up, active and not covered by a modal dialog.
        if (!Form2 || QApplication::activeWindow() != Form2 || QApplication::activeModalWidget())
            return;
        // Stopped before the scenario runs, because the scenario processes events and would
        // otherwise let the timer start it again.
        start.stop();
        // An exception must not cross the event loop; it is carried out to the caller.
        try {
            scenario();
        } catch (...) {
            failure = std::current_exception();
        }
        // The application is ended here only if the scenario has not ended it already.
        if (!Application->Terminated())
            Application->Terminate();
    });
    start.start();
    const int status = StartUp(edition_, &draw_);
    // The scenario's exception is rethrown only after StartUp has returned.
    if (failure)
        std::rethrow_exception(failure);
    return status;
}

void TQuizDriver::Press(Qt::Key key)
{
    // Keys go nowhere while no window is active, e.g. just after an error box closed.
    QTRY_VERIFY2(QApplication::activeWindow(), "no window takes keys");
    QWidget* target = QApplication::focusWidget();
    // With no focused control, the key goes to the active window itself.
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key);
}

void TQuizDriver::Type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    // QVERIFY2 returns from Type on failure, so no key is sent.
    QVERIFY2(target, "no control has the focus");
    // Key by key with the character as its text, as a keyboard layout with Czech letters types.
    for (const QChar c : text) {
        // Key_unknown with the character as text makes the widget insert the character without
        // needing a key code for it.
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString TQuizDriver::RightName()
{
    const std::string_view name = TSeedCatalogue().Entry(Form1->Game().CurrentSeed()).Name;
    // The string_view is not null-terminated, so its size is passed explicitly.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QSize TQuizDriver::ShownSize(const TPictureControl* slot)
{
    return slot->HasPicture() ? slot->FittedRect().size() : QSize();
}

QList<QSize> TQuizDriver::ExpectedSizes(int32_t seed)
{
    QList<QSize> sizes;
    for (const std::string& path : TSeedCatalogue().PicturePaths(seed))
        sizes << TPictureFolder::SizeOf(QString::fromStdString(path));
    return sizes;
}

QList<QSize> TQuizDriver::ShownSizes()
{
    QList<QSize> sizes;
    for (TPictureSlot slot : PictureSlots)
        sizes << ShownSize(Form1->PictureOf(slot));
    return sizes;
}

void TQuizDriver::WaitActive(QWidget* window)
{
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window) {
        if (deadline.hasExpired())
            throw std::runtime_error("the window did not become active");
        // Events are processed in slices of at most 5 ms until the window is active or 5 s have
        // passed.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void TQuizDriver::Begin()
{
    Press(Qt::Key_Return);
    WaitActive(Form1);
}

void TQuizDriver::AnswerRight()
{
    // findText returns -1 for a name the list lacks, which leaves nothing selected.
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(RightName()));
    Press(Qt::Key_Return);
    // The last answer hides the quiz window, so it is repainted only while it is still shown.
    if (Form1->isVisible())
        Form1->repaint();
}

void TQuizDriver::FinishGame()
{
    while (Form1->isVisible())
        AnswerRight();
    WaitActive(Form2);
}

void TQuizDriver::PlayAgain()
{
    Press(Qt::Key_Return);   // Znovu: back to the difficulty view
    Press(Qt::Key_Return);   // OK
    WaitActive(Form1);
}

bool TQuizDriver::AllSlotsPainted()
{
    for (TPictureSlot slot : PictureSlots) {
        const TPictureControl* picture = Form1->PictureOf(slot);
        // A slot whose picture was decoded more than once also fails.
        if (!picture->HasPicture() || picture->DecodeCount() != 1 ||
            picture->KeptImageSize().isEmpty())
            return false;
    }
    return true;
}

/*
 * Tests TApplication's error boxes and the end of the program against real windows, with a
 * TErrorBoxWatcher recording and closing each box so no person has to. The error tests throw
 * either inside Guarded or by passing an exception and a description of the step straight to
 * ShowException, then compare the recorded text and title. The end tests ask for Terminate through
 * a zero-delay timer or a show event, and check that ShowModal returns and that Run then gives 0.
 */
#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "Form.h"
#include "JpegPicture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <exception>
#include <new>
#include <stdexcept>

namespace {
// A form with no controls, for tests where only a form's existence and closing matter.
const TFormSpec EmptyForm{.Name = "Form9",
                          .Caption = "Empty",
                          .ClientWidth = 100,
                          .ClientHeight = 50,
                          .Color = clBlack,
                          .Font = {},
                          .Icon = {},
                          .Controls = {}};
}

// Lets std::exception_ptr be stored in a QTest data column, which the error-text table needs.
Q_DECLARE_METATYPE(std::exception_ptr)

class TestApplication : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    // QTest calls init before each test function, so every test works on an application that has
    // just been initialized.
    void init() { app.Initialize(); }

    void titleComesFromTheProgramFile()
    {
        // The expected title is this test program's own file name, and Qt's application name must
        // agree with it.
        QCOMPARE(app.Title(), QStringLiteral("tst_application"));
        QCOMPARE(QCoreApplication::applicationName(), app.Title());
    }

    void errorLeavingAHandlerIsShownInOneErrorBox()
    {
        TErrorBoxWatcher watcher;
        // The message ends in a digit, so the box is expected to show it with a full stop added.
        Guarded([] { throw TPictureError(pfCannotOpen, "Cannot open file obr/3/12.jpg"); });
        QCOMPARE(watcher.Seen().size(), 1);
        const auto& box = watcher.Seen().front();
        QCOMPARE(box.Text, QStringLiteral("Cannot open file obr/3/12.jpg."));
        QCOMPARE(box.Title, QStringLiteral("tst_application"));
        QVERIFY(box.ErrorIcon);
        QCOMPARE(box.Buttons, 1);
        QVERIFY(box.ApplicationModal);
    }

    // Only our own errors carry a text meant for the user; any other names what was being done.
    void foreignErrorShowsWhatWasBeingDone_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("doing");
        QTest::addColumn<QString>("expected");
        const QString starting = QStringLiteral("start the program");
        // An empty doing column means the error leaves a handler run by Guarded, and the sentence
        // then says "carry out this step"; a non-empty one is given to ShowException and completes
        // the sentence.
        QTest::newRow("out of memory in a handler says so, not the library's name for it")
            << std::make_exception_ptr(std::bad_alloc()) << QString()
            << "Not enough memory to carry out this step.";
        QTest::newRow("out of memory at start-up names the start")
            << std::make_exception_ptr(std::bad_alloc()) << starting
            << "Not enough memory to start the program.";
        // The library's what() text must not reach the user; only the generic internal-error
        // sentence is shown.
        QTest::newRow("a library's own wording is not shown")
            << std::make_exception_ptr(std::length_error("basic_string::_M_create")) << starting
            << "Internal error while trying to start the program.";
        QTest::newRow("a thrown value that is no exception gets the same")
            << std::make_exception_ptr(42) << QString()
            << "Internal error while trying to carry out this step.";
        // A TPictureError keeps its own text even when a description of the step is given.
        QTest::newRow("our own error keeps its text wherever it is met")
            << std::make_exception_ptr(
                   TPictureError(pfOutOfMemory, "Not enough memory to load obr/3/12.jpg"))
            << starting << "Not enough memory to load obr/3/12.jpg.";
    }

    void foreignErrorShowsWhatWasBeingDone()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, doing);
        QFETCH(QString, expected);
        TErrorBoxWatcher watcher;
        // An empty description takes the handler path through Guarded; otherwise the error goes
        // straight to ShowException with it.
        if (doing.isEmpty())
            Guarded([&] { std::rethrow_exception(error); });
        else
            app.ShowException(error, doing);
        // Exactly one box, with exactly the expected text.
        QCOMPARE(watcher.Texts(), QStringList{expected});
        QCOMPARE(watcher.Seen().front().Title, QStringLiteral("tst_application"));
    }

    void postedErrorWaitsForTheEventLoop()
    {
        TErrorBoxWatcher watcher;
        app.PostError(QStringLiteral("JPEG error #42"));
        // PostError shows nothing at once; the box appears only when events are processed, which
        // QTRY_COMPARE does while it waits.
        QVERIFY(watcher.Seen().isEmpty());
        QTRY_COMPARE(watcher.Texts(), QStringList{"JPEG error #42."});
    }

    void endRequestStopsTheModalPresentationBeforeTheMainLoopRuns()
    {
        QWidget page;
        // The zero-delay timer fires only inside ShowModal's event loop, so Terminate is asked for
        // while the page is modal; ShowModal must then return and Run must give 0.
        QTimer::singleShot(0, &app, [this] { app.Terminate(); });
        app.ShowModal(&page);
        QVERIFY(app.Terminated());
        QCOMPARE(app.Run(), 0);
    }

    void endRequestStopsNestedPresentationsAtOnce()
    {
        QWidget outer, inner;
        bool innerReturned = false;
        // Runs inside the outer ShowModal's loop: it queues Terminate for the inner loop and opens
        // the inner modal. The inner ShowModal must return, and the outer must return too without
        // needing another event.
        QTimer::singleShot(0, &app, [&] {
            QTimer::singleShot(0, &app, [this] { app.Terminate(); });
            app.ShowModal(&inner);
            innerReturned = true;
        });
        app.ShowModal(&outer);
        QVERIFY(innerReturned);
        QCOMPARE(app.Run(), 0);
    }

    void endRequestMadeWhileShowingIsNotLost()
    {
        struct TQuitting : QWidget {
            // Terminate is asked for in the show event, before ShowModal's loop begins; the
            // request must still end both ShowModal and Run.
            void showEvent(QShowEvent*) override { Application->Terminate(); }
        } page;
        app.ShowModal(&page);
        QCOMPARE(app.Run(), 0);
    }

    void closingTheMainFormEndsTheProgram()
    {
        // The first TForm built becomes the main form; closing the other one must not end the
        // program.
        TForm main(EmptyForm), other(EmptyForm);
        QCOMPARE(app.MainForm(), &main);
        other.show();
        other.close();
        QVERIFY(!app.Terminated());
        main.show();
        // main is closed from inside ShowModal's loop, so after ShowModal returns the application
        // must report itself terminated.
        QTimer::singleShot(0, &main, [&] { main.close(); });
        QWidget page;
        app.ShowModal(&page);
        QVERIFY(app.Terminated());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"

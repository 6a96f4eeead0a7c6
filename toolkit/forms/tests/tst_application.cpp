#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "Form.h"
#include "JpegPicture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {
const TFormSpec EmptyForm{.Name = "Form9", .Caption = "Empty", .ClientWidth = 100,
                          .ClientHeight = 50, .Color = clBlack, .Font = {}, .Icon = {},
                          .Controls = {}};
}

class TestApplication : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void init() { app.Initialize(); }

    void titleComesFromTheProgramFile()
    {
        QCOMPARE(app.Title(), QStringLiteral("tst_application"));
        QCOMPARE(QCoreApplication::applicationName(), app.Title());
    }

    void errorLeavingAHandlerIsShownInOneErrorBox()
    {
        TErrorBoxWatcher watcher;
        Guarded([] { throw TPictureError("Cannot open file obr/3/12.jpg"); });
        QCOMPARE(watcher.Seen().size(), 1);
        const auto& box = watcher.Seen().front();
        QCOMPARE(box.Text, QStringLiteral("Cannot open file obr/3/12.jpg."));
        QCOMPARE(box.Title, QStringLiteral("tst_application"));
        QVERIFY(box.ErrorIcon);
        QCOMPARE(box.Buttons, 1);
        QVERIFY(box.ApplicationModal);
    }

    void errorThatIsNoStandardExceptionIsShownToo()
    {
        TErrorBoxWatcher watcher;
        Guarded([] { throw 42; });
        QCOMPARE(watcher.Texts(), QStringList{"Unexpected error."});
    }

    void postedErrorWaitsForTheEventLoop()
    {
        TErrorBoxWatcher watcher;
        app.PostError(QStringLiteral("JPEG error #42"));
        QVERIFY(watcher.Seen().isEmpty());
        QTRY_COMPARE(watcher.Texts(), QStringList{"JPEG error #42."});
    }

    void endRequestStopsTheModalPresentationBeforeTheMainLoopRuns()
    {
        QWidget page;
        QTimer::singleShot(0, &app, [this] { app.Terminate(); });
        app.ShowModal(&page);
        QVERIFY(app.Terminated());
        QCOMPARE(app.Run(), 0);
    }

    void endRequestStopsNestedPresentationsAtOnce()
    {
        QWidget outer, inner;
        bool innerReturned = false;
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
            void showEvent(QShowEvent*) override { Application->Terminate(); }
        } page;
        app.ShowModal(&page);
        QCOMPARE(app.Run(), 0);
    }

    void closingTheMainFormEndsTheProgram()
    {
        TForm main(EmptyForm), other(EmptyForm);
        QCOMPARE(app.MainForm(), &main);
        other.show();
        other.close();
        QVERIFY(!app.Terminated());
        main.show();
        QTimer::singleShot(0, &main, [&] { main.close(); });
        QWidget page;
        app.ShowModal(&page);
        QVERIFY(app.Terminated());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"

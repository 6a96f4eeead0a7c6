#include "Unit2.h"

#include "Application.h"
#include "BundledFonts.h"
#include "SpokenText.h"
#include "Unit1.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

TForm2* Form2 = nullptr;

TForm2::TForm2(const TFormSpec& layout)
    : TForm(layout, QAccessible::Dialog),
      GroupBox1(Find<QGroupBox>("GroupBox1")),
      RadioButton1(Find<QRadioButton>("RadioButton1")),
      RadioButton2(Find<QRadioButton>("RadioButton2")),
      Button1(Find<QPushButton>("Button1")),
      GroupBox2(Find<QGroupBox>("GroupBox2")),
      Label1(Find<TLabel>("Label1")),
      Button2(Find<QPushButton>("Button2")),
      Button3(Find<QPushButton>("Button3")),
      Announcer(new TAnnouncer(this))
{
    Form2 = this;
    MarkAnnounced(*GroupBox2);
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(Button3, [this] { Button3Click(); });
    Guarded([this] { FormCreate(); });
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate()
{
    Application->ShowModal(this);
}

void TForm2::Button1Click()
{
    Form1->TakeOver();
    hide();
}

void TForm2::Button2Click()
{
    Application->Terminate();
}

void TForm2::Button3Click()
{
    GroupBox2->hide();
    GroupBox1->show();
    Announcer->Say(LevelChoiceSpoken(BeginnerSelected() ? lvBeginner : lvAdvanced));
}

void TForm2::FormClose()
{
    Application->Terminate();
}

void TForm2::ShowResultView(const QString& text, const QString& spoken)
{
    // The result view is announced as it appears, so its text comes first. A screen reader
    // passes over the label, which the blank group caption labels, and reads the description.
    Label1->SetCaption(text);
    GroupBox2->setAccessibleDescription(spoken);
    GroupBox1->hide();
    GroupBox2->show();
    // No control has the focus now: the page itself holds it until a control takes it.
    keepUnfocused_ = true;
    setFocus(Qt::OtherFocusReason);
}

bool TForm2::BeginnerSelected() const
{
    return RadioButton1->isChecked();
}

bool TForm2::AdvancedSelected() const
{
    return RadioButton2->isChecked();
}

bool TForm2::event(QEvent* event)
{
    const bool handled = TForm::event(event);
    if (event->type() == QEvent::Paint && !painted_) {
        // What the quiz window needs later starts once the page is on screen.
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                if (Form1)
                    Form1->DrawPicturesInBackground();
            },
            Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowDeactivate)
        lostToOwnBox_ = Application->ShowingErrorBox();
    if (event->type() == QEvent::WindowActivate) {
        // Back from one of our own boxes the focus stays where it was.
        if (keepUnfocused_ || lostToOwnBox_)
            keepUnfocused_ = false;
        else
            FocusFirstTabStopIfNone();
        lostToOwnBox_ = false;
    }
    return handled;
}

int StartUp(const TEdition& edition, TSeedDraw* draw)
{
    // A window that cannot be made ends the program after the error box, not in std::terminate.
    std::optional<TForm1> quizWindow;
    std::optional<TForm2> startPage;
    try {
        quizWindow.emplace(edition.QuizWindow, draw);
        startPage.emplace(edition.StartPage);
    } catch (...) {
        Application->ShowException(std::current_exception(), QStringLiteral("start the program"));
        return 1;
    }
    return Application->Run();
}

int RunProgram(int argc, char** argv, const TEdition& edition, const char* desktopEntry)
{
#ifdef __GLIBC__
    // One heap for every thread: each background thread's own would keep the freed buffers of
    // the photographs it decoded (a 4032x3024 game peaked at 113 MiB that way, 70 MiB with one).
    mallopt(M_ARENA_MAX, 1);
#endif
    QApplication qt(argc, argv);
    // Every text is Czech, whatever the desktop's language: assistive technology is told so.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    AddBundledFonts();
    TApplication application;
    application.Initialize();
    return StartUp(edition);
}

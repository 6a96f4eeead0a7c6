#include "Unit1.h"

#include "Application.h"
#include "PictureControl.h"
#include "PictureText.h"
#include "SpokenText.h"
#include "Unit2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

TForm1* Form1 = nullptr;

namespace {

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}   // namespace

TForm1::TForm1(const TFormSpec& layout, TSeedDraw* draw)
    : TForm(layout),
      Image1(PictureOf(psSlot1)),
      Image2(PictureOf(psSlot2)),
      Image3(PictureOf(psSlot3)),
      Image4(PictureOf(psSlot4)),
      Label1(Find<TLabel>("Label1")),
      Label6(Find<TLabel>("Label6")),
      ComboBox1(Find<QComboBox>("ComboBox1")),
      Edit1(Find<QLineEdit>("Edit1")),
      BitBtn1(Find<QPushButton>("BitBtn1")),
      GroupBox3(Find<QGroupBox>("GroupBox3")),
      Label3(Find<TLabel>("Label3")),
      Label7(Find<TLabel>("Label7")),
      Announcer(new TAnnouncer(this)),
      game_(catalogue_, draw)
{
    Form1 = this;
    MarkAnnounced(*GroupBox3);
    OnClick(BitBtn1, [this] { BitBtn1Click(); });
    // The pupil at work on a question: the next one's pictures can be made meanwhile.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ReadAhead(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { ReadAhead(); });
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

TPictureControl* TForm1::PictureOf(TPictureSlot slot) const
{
    return Find<TPictureControl>(ControlNameOf(slot));
}

void TForm1::FormCreate()
{
    for (std::string_view name : catalogue_.ChoiceList())
        ComboBox1->addItem(Text(name));
    ComboBox1->setCurrentIndex(-1);
    game_.Randomize();
    game_.StartGame();
    Label6->SetCaption(QString::fromStdString(game_.QuestionLabel()));
    // read now, so their error boxes come before the start page; decoded once it is painted
    LoadPictures(game_.CurrentSeed(), false);
}

void TForm1::TakeOver()
{
    // The answer inputs are still hidden here, so an unfocused window focuses the button.
    FocusFirstTabStopIfNone();
    DrawPicturesInBackground();
    Show();
    Guarded([this] { FormActivate(); });
    // The focus lands on the button, which a screen reader reads with its description.
    BitBtn1->setAccessibleDescription(QuestionSpoken(game_.QuestionNo(), game_.Level()));
}

void TForm1::FormActivate()
{
    Form2->hide();
    if (Form2->BeginnerSelected()) {
        game_.SetLevel(lvBeginner);
        ComboBox1->show();
        Edit1->hide();
        Label1->setBuddy(ComboBox1);
    } else if (Form2->AdvancedSelected()) {
        game_.SetLevel(lvAdvanced);
        Edit1->show();
        ComboBox1->hide();
        Label1->setBuddy(Edit1);
    }
}

void TForm1::BitBtn1Click()
{
    // Said when the focus first lands on the button; from here on each moment is announced.
    BitBtn1->setAccessibleDescription({});
    if (game_.Step() != qsStartPage) {
        Edit1->setEnabled(false);
        ComboBox1->setEnabled(false);
    }
    const bool answering = game_.Step() == qsAnswer;
    // Typed text is brought to composed form, so accents typed as combining marks count.
    const std::string typed = Edit1->text().normalized(QString::NormalizationForm_C).toStdString();
    const TSubmitOutcome outcome = game_.Submit(ComboBox1->currentText().toStdString(), typed);
    switch (outcome) {
    case soWrongAnswer:
    case soLastWrong:
        ShowWrongAnswer();
        break;
    case soNextQuestion:
        // once this handler is done, so the question's own decoding is queued first
        QMetaObject::invokeMethod(
            this, [this] { ReadAhead(); }, Qt::QueuedConnection);
        ShowQuestion(answering ? RightThenQuestionSpoken(game_.QuestionNo(), game_.Level())
                               : QuestionSpoken(game_.QuestionNo(), game_.Level()));
        break;
    case soGameOver:
        Form2->Show();
        hide();
        Form2->ShowResultView(
            QString::fromStdString(game_.ResultText()),
            answering ? RightThenResultSpoken(game_.Level(), game_.Errors(), game_.QuestionNo())
                      : ResultSpoken(game_.Level(), game_.Errors(), game_.QuestionNo()));
        game_.StartGame();
        ShowQuestion();
        break;
    }
}

void TForm1::ShowQuestion(const QString& spoken)
{
    BitBtn1->setText(Text(StepCaption(game_.Step())));
    Label6->SetCaption(QString::fromStdString(game_.QuestionLabel()));
    GroupBox3->hide();
    Edit1->clear();
    ComboBox1->setCurrentIndex(-1);
    Edit1->setEnabled(true);
    ComboBox1->setEnabled(true);
    if (!spoken.isEmpty())
        Announcer->Say(spoken);
    LoadPictures(game_.CurrentSeed());
}

void TForm1::ShowWrongAnswer()
{
    // The panel is announced as it appears, so it must already read the right name and tally.
    Label3->SetCaption(Text(catalogue_.Entry(game_.CurrentSeed()).Name));
    Label7->SetCaption(QString::fromStdString(game_.TallyText()));
    // In words, as a screen reader reads "1/2" as a fraction. It reads the panel's labels from
    // the top, tally first, and the panel is the one thing said at this moment (a second would
    // cut it short), so the labels also say what Enter does now.
    Label7->setAccessibleName(TallySpoken(game_.Errors(), game_.QuestionNo()) +
                              QStringLiteral(", správně je:"));
    Label3->setAccessibleName(Label3->text() + QStringLiteral(". ") +
                              AfterWrongSpoken(game_.Step()));
    GroupBox3->show();
    BitBtn1->setText(Text(StepCaption(game_.Step())));
    ReadAhead();
}

void TForm1::DrawPicturesInBackground()
{
    for (TPictureSlot slot : PictureSlots)
        PictureOf(slot)->DrawInBackground(1);
}

void TForm1::ReadAhead()
{
    if (ahead_.Started() || !isVisible())
        return;
    const int32_t next = game_.DrawAhead();
    if (next < 0)
        return;
    TSlotTable<const TPictureControl*> controls;
    for (TPictureSlot slot : PictureSlots)
        controls[slot] = PictureOf(slot);
    ahead_.Start(catalogue_.PicturePaths(next), controls);
}

void TForm1::LoadPictures(int32_t seed, bool drawInBackground)
{
    const TPicturePaths paths = catalogue_.PicturePaths(seed);
    std::exception_ptr first;
    for (TPictureSlot slot : PictureSlots) {
        TSlotContent content = LoadedContent(catalogue_.Entry(seed), slot);
        TPictureControl* picture = PictureOf(slot);
        // The old picture goes first, so a slot never holds two files at once; a slot whose
        // load fails is left empty either way.
        picture->Clear();
        try {
            picture->LoadFromFile(paths[slot]);
            // What was drawn ahead is used only for the very bytes just read.
            if (std::optional<TDrawnPicture> drawn = ahead_.Take(slot, paths[slot], *picture))
                picture->UseDrawn(std::move(*drawn));
            else if (drawInBackground)
                picture->DrawInBackground(1);
        } catch (...) {
            content = scNotLoaded;
            if (!first)
                first = std::current_exception();
        }
        const TPictureText text = PictureText(slot, content);
        picture->setAccessibleName(text.Name);
        picture->setAccessibleDescription(text.Description);
    }
    ahead_.Drop();
    if (first)
        std::rethrow_exception(first);
}

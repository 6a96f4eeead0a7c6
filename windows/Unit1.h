#pragma once

#include "Form.h"
#include "PicturesAhead.h"
#include "QuizGame.h"
#include "SeedCatalogue.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TPictureControl;

// The quiz window: the four pictures of the seed on show, the question label, one answer
// input for the level, and the answer button. Turns the game's outcomes into control changes.
class TForm1 final : public TForm {
    Q_OBJECT

public:
    explicit TForm1(const TFormSpec& layout, TSeedDraw* draw = nullptr);
    ~TForm1() override;

    // The start page hands over: the window is shown, brought to the front and takes the focus.
    void TakeOver();
    const TQuizGame& Game() const { return game_; }

    // The control that shows the slot: Image1..Image4.
    TPictureControl* PictureOf(TPictureSlot slot) const;
    // Starts decoding the question's pictures on the background pool, where they are not yet;
    // the start page calls it once it is painted, so nothing of it runs before.
    void DrawPicturesInBackground();

    TPictureControl* Image1;
    TPictureControl* Image2;
    TPictureControl* Image3;
    TPictureControl* Image4;
    TLabel* Label1;
    TLabel* Label6;
    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox3;
    TLabel* Label3;
    TLabel* Label7;
    // What a screen reader is told at each question and after each answer.
    TAnnouncer* Announcer;

private:
    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    // Loads every slot from its file; a slot that fails shows nothing and the first failure
    // is raised once all four were tried. The pictures are decoded side by side in the
    // background (now, or when drawInBackground is false at the start page's first paint) and
    // shown whole at the next paint.
    void LoadPictures(int32_t seed, bool drawInBackground = true);
    // Draws the next question's seed and starts reading and drawing its pictures, once a
    // question is on show; nothing for the last question or a hidden window.
    void ReadAhead();
    // The question on show with empty, enabled inputs, said as spoken when given; its pictures
    // are loaded last.
    void ShowQuestion(const QString& spoken = {});
    void ShowWrongAnswer();

    const TSeedCatalogue catalogue_{};
    TQuizGame game_;
    TPicturesAhead ahead_;
};

extern TForm1* Form1;

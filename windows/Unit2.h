#pragma once

#include "Edition.h"
#include "Form.h"
#include "QuizGame.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

// The start page: the level choice, and after a game the result with "Znovu" and "Konec".
// Its creation presents it modally at once; the whole use of the program happens inside.
class TForm2 final : public TForm {
    Q_OBJECT

public:
    explicit TForm2(const TFormSpec& layout);
    ~TForm2() override;

    // Hides the level choice and shows the result view with the text; a screen reader is told
    // the spoken form.
    void ShowResultView(const QString& text, const QString& spoken);
    bool BeginnerSelected() const;
    bool AdvancedSelected() const;

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* Button1;
    QGroupBox* GroupBox2;
    TLabel* Label1;
    QPushButton* Button2;
    QPushButton* Button3;
    TAnnouncer* Announcer;

protected:
    void FormClose() override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The result view comes up with no control focused; the first tab stop takes the focus
    // only when the page is next activated.
    bool keepUnfocused_ = false;
    bool lostToOwnBox_ = false;
    bool painted_ = false;
};

extern TForm2* Form2;

// Creates the quiz window, then the start page, which runs until the end request, then runs
// the main loop to its end; the draw (default: clock-seeded) reaches the game. Needs the
// application object; returns the exit status, 1 after an error box when a window could not be
// made.
int StartUp(const TEdition& edition, TSeedDraw* draw = nullptr);

#pragma once

#include "SeedCatalogue.h"
#include "SeedDraw.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum TQuizLevel : uint8_t { lvBeginner = 0, lvAdvanced = 1 };

// The state of the answer button; each value has the caption the button shows in it.
enum TQuizStep : uint8_t { qsAnswer, qsNext, qsStartPage };

// What the window shows after a press of the answer button.
enum TSubmitOutcome : uint8_t { soNextQuestion, soWrongAnswer, soLastWrong, soGameOver };

// The caption of the answer button in a step: "OK", "NEXT" or "Start page".
std::string_view StepCaption(TQuizStep step);

// The rules of one quiz: every seed once, seed 0 first, the rest drawn at random; wrong
// answers are counted. Knows nothing of windows.
class TQuizGame {
public:
    // Room for 1001 questions, all cleared at every start, though a game fills only the first
    // TSeedCatalogue::Count: the record keeps the size the quiz has always had, so AskedSeeds()
    // reads the same to whatever inspects a game.
    static constexpr int32_t AskedSlots = 1001;

    // The draw must outlive the game; by default a clock-seeded standard generator.
    explicit TQuizGame(const TSeedCatalogue& catalogue, TSeedDraw* draw = nullptr);
    // Neither copied nor moved: the draw may be the game's own, and a copy's would still be
    // the original's.
    TQuizGame(const TQuizGame&) = delete;
    TQuizGame& operator=(const TQuizGame&) = delete;

    // Sets up a new game that poses seed 0.
    void StartGame();
    // Judges one press of the answer button; both inputs are passed on every press.
    TSubmitOutcome Submit(std::string_view listText, std::string_view typedText);
    void SetLevel(TQuizLevel level);
    // Reseeds the draw from the clock without drawing.
    void Randomize();
    // Draws now the seed the next question will pose, with the same calls to the draw the
    // answer would make, so a game's seeds from a given random state stay the same; the answer
    // then poses it without drawing. -1 when no question follows (the last one, a game over).
    int32_t DrawAhead();

    std::string QuestionLabel() const;   // "7. semínko"
    std::string TallyText() const;       // " Chyb: 2/6 "
    // "Pokročilý: Skore: 4 / 39". The score is the count of wrong answers, the number the tally
    // ran up during the game, so the student sees on the start page what grew on the quiz
    // window; the lower, the better, and 0 / 39 is a game without a mistake.
    std::string ResultText() const;

    int32_t CurrentSeed() const { return currentSeed_; }
    int32_t QuestionNo() const { return questionNo_; }
    int32_t Errors() const { return errors_; }
    TQuizLevel Level() const { return level_; }
    TQuizStep Step() const { return step_; }
    const std::array<int32_t, AskedSlots>& AskedSeeds() const { return askedSeeds_; }

private:
    bool IsRight(std::string_view listText, std::string_view typedText) const;
    bool WasAsked(int32_t seed) const;
    void DrawNextSeed();
    // One draw as an answer makes it: reseeded once, then until a seed not yet asked comes.
    int32_t DrawUnasked();

    const TSeedCatalogue& catalogue_;
    TClockSeedDraw ownDraw_;
    TSeedDraw& draw_;
    int32_t questionNo_ = 0;
    int32_t errors_ = 0;
    int32_t currentSeed_ = 0;
    int32_t drawnAhead_ = -1;
    std::array<int32_t, AskedSlots> askedSeeds_{};
    TQuizLevel level_ = lvBeginner;
    TQuizStep step_ = qsAnswer;
};

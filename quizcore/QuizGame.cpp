#include "QuizGame.h"

#include <algorithm>

std::string_view StepCaption(TQuizStep step)
{
    switch (step) {
    case qsNext:
        return "NEXT";
    case qsStartPage:
        return "Start page";
    case qsAnswer:
        break;
    }
    return "OK";
}

TQuizGame::TQuizGame(const TSeedCatalogue& catalogue, TSeedDraw* draw)
    : catalogue_(catalogue),
      draw_(draw ? *draw : ownDraw_)
{
}

void TQuizGame::StartGame()
{
    questionNo_ = 0;
    errors_ = 0;
    askedSeeds_.fill(0);
    currentSeed_ = 0;
    drawnAhead_ = -1;
    askedSeeds_[static_cast<size_t>(questionNo_)] = currentSeed_;
    questionNo_ = 1;
    step_ = qsAnswer;
}

void TQuizGame::SetLevel(TQuizLevel level)
{
    level_ = level;
}

void TQuizGame::Randomize()
{
    draw_.Reseed();
}

bool TQuizGame::IsRight(std::string_view listText, std::string_view typedText) const
{
    const std::string_view name = catalogue_.Entry(currentSeed_).Name;
    return listText == name || typedText == name;
}

TSubmitOutcome TQuizGame::Submit(std::string_view listText, std::string_view typedText)
{
    if (step_ == qsStartPage)
        return soGameOver;
    const bool right = IsRight(listText, typedText);
    if (questionNo_ == TSeedCatalogue::Count) {
        if (right)
            return soGameOver;
        ++errors_;
        step_ = qsStartPage;
        return soLastWrong;
    }
    if (right || step_ == qsNext) {
        DrawNextSeed();
        step_ = qsAnswer;
        return soNextQuestion;
    }
    ++errors_;
    step_ = qsNext;
    return soWrongAnswer;
}

bool TQuizGame::WasAsked(int32_t seed) const
{
    const auto asked = askedSeeds_.begin();
    return std::find(asked, asked + questionNo_, seed) != asked + questionNo_;
}

int32_t TQuizGame::DrawAhead()
{
    if (step_ == qsStartPage || questionNo_ >= TSeedCatalogue::Count)
        return -1;
    if (drawnAhead_ < 0)
        drawnAhead_ = DrawUnasked();
    return drawnAhead_;
}

void TQuizGame::DrawNextSeed()
{
    const int32_t seed = drawnAhead_ >= 0 ? drawnAhead_ : DrawUnasked();
    drawnAhead_ = -1;
    currentSeed_ = seed;
    askedSeeds_[static_cast<size_t>(questionNo_)] = seed;
    ++questionNo_;
}

int32_t TQuizGame::DrawUnasked()
{
    // Reseeded from the clock before every draw, not once a game: each seed then follows from
    // a moment of the pupil's own (the answer, or the start on the question before when it is
    // drawn ahead), so the rest of a game's order is never set in advance.
    // Once per draw, not per retry: a retry reseeded within the same millisecond would draw
    // the same asked seed again until the clock moved on.
    draw_.Reseed();
    int32_t seed = draw_.Below(TSeedCatalogue::Count);
    while (WasAsked(seed))
        seed = draw_.Below(TSeedCatalogue::Count);
    return seed;
}

std::string TQuizGame::QuestionLabel() const
{
    return std::to_string(questionNo_) + ". semínko";
}

std::string TQuizGame::TallyText() const
{
    return " Chyb: " + std::to_string(errors_) + "/" + std::to_string(questionNo_) + " ";
}

std::string TQuizGame::ResultText() const
{
    const std::string_view prefix =
        level_ == lvAdvanced ? "Pokročilý: Skore: " : "Začátečník: Skore: ";
    return std::string(prefix) + std::to_string(errors_) + " / " + std::to_string(questionNo_);
}

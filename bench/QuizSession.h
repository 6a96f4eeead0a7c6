#pragma once

#include "SeedDraw.h"

#include <QString>

#include <functional>

class QWidget;

// The draw the benchmark steers: a seed it names comes next; otherwise the lowest numbers.
class TSteeredDraw final : public TSeedDraw {
public:
    void Reseed() override {}
    int32_t Below(int32_t bound) override
    {
        if (next_ >= 0) {
            const int32_t seed = next_ % bound;
            next_ = -1;
            return seed;
        }
        return static_cast<int32_t>(counter_++ % static_cast<uint32_t>(bound));
    }
    void SetNext(int32_t seed) { next_ = seed; }

private:
    int32_t next_ = -1;
    uint32_t counter_ = 0;
};

// Drives the themed program's real windows as a user at the keyboard would.
namespace Quiz {

// Runs the real start-up with the draw; once the start page is up, runs the scenario, then
// ends the program. An error box, or an exception from the scenario, ends it too and is
// thrown from here.
void Run(TSeedDraw& draw, const std::function<void()>& scenario);

// A key to the focused control of the active window.
void Press(Qt::Key key);
// Processes events until the window is the active one; throws after a few seconds.
void WaitActive(QWidget* window);

// Start page (level view): Enter means OK; returns once the quiz window is active.
void Begin();
// Picks the right name in the list; the beginner's level.
void ChooseRightAnswer();
// A right answer and Enter; the window is then painted at once, as the screen would show it.
void Answer();
// Right answers to every question left; returns on the start page's result view.
void FinishGame();
// Result view: Enter (Znovu), then Enter (OK); returns once the quiz window is active.
void PlayAgain();
// Every slot of the quiz window has its picture decoded once and an image to paint.
bool AllSlotsPainted();

} // namespace Quiz

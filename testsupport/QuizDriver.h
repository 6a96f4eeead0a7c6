#pragma once

#include "Edition.h"
#include "ErrorBoxWatcher.h"
#include "ScriptedDraw.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class TPictureControl;
class QWidget;

// Runs the real start-up of an edition and, once the start page is up, the scenario; ends
// the program after it unless the scenario did. Error boxes are recorded and closed.
class TQuizDriver {
public:
    explicit TQuizDriver(const TEdition& edition, std::vector<int32_t> script = {});

    // Returns the exit status of the start-up. An exception from the scenario ends the
    // program and is thrown again from here.
    int Run(const std::function<void()>& scenario);

    // A key as the user types it: to the focused control of the active window.
    static void Press(Qt::Key key);
    static void Type(const QString& text);
    // The answer name of the seed on show.
    static QString RightName();
    // The file a slot's picture came from, told by its size; empty when it shows nothing.
    static QSize ShownSize(const TPictureControl* slot);
    // The sizes the four slots show for a seed's own files.
    static QList<QSize> ExpectedSizes(int32_t seed);
    static QList<QSize> ShownSizes();

    // Whole steps of play at the beginner's level, for scenarios that play many games. Each
    // returns once the window it leads to is active; after a few seconds without it, throws.
    static void WaitActive(QWidget* window);
    // Start page, difficulty view: Enter means OK.
    static void Begin();
    // The right name chosen in the list, Enter, and the quiz window painted at once, as the
    // screen would show it.
    static void AnswerRight();
    // Right answers to every question left; ends on the start page's result view.
    static void FinishGame();
    // Result view: Enter (Znovu), then Enter (OK).
    static void PlayAgain();
    // Every slot of the quiz window has its picture decoded once and an image to paint.
    static bool AllSlotsPainted();

    TErrorBoxWatcher& Boxes() { return *boxes_; }
    TScriptedDraw& Draw() { return draw_; }

private:
    const TEdition& edition_;
    TScriptedDraw draw_;
    std::unique_ptr<TErrorBoxWatcher> boxes_;
};

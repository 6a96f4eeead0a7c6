#pragma once

#include "Edition.h"
#include "ErrorBoxWatcher.h"
#include "ScriptedDraw.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class TPictureControl;

// Runs the real start-up of an edition and, once the start page is up, the scenario; ends
// the program after it unless the scenario did. Error boxes are recorded and closed.
class TQuizDriver {
public:
    explicit TQuizDriver(const TEdition& edition, std::vector<int32_t> script = {});

    // Returns the exit status of the start-up.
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

    TErrorBoxWatcher& Boxes() { return *boxes_; }
    TScriptedDraw& Draw() { return draw_; }

private:
    const TEdition& edition_;
    TScriptedDraw draw_;
    std::unique_ptr<TErrorBoxWatcher> boxes_;
};

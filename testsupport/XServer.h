#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Xlib's names collide with Qt's, so the connection and window ids stay opaque here.
struct _XDisplay;
using TXWindow = unsigned long;

// A top-level window as another X client sees it.
struct TTopLevel {
    TXWindow Id = 0;
    QString Name;       // WM_NAME
    QString NetName;    // _NET_WM_NAME
    QString Instance;   // WM_CLASS, first part
    QString Class;      // WM_CLASS, second part
    bool Viewable = false;
    QRect Geometry;   // on the root window; there is no window manager to add a frame
};

// A private Xvfb with one Xlib connection to it. There is no window manager, so this class
// does what one would do for the user: give a window the keyboard focus and forward a close
// request from its close button.
class TXServer {
public:
    static constexpr int ScreenWidth = 1280;
    static constexpr int ScreenHeight = 1024;

    TXServer() = default;
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // Starts the server on a display number it picks itself; false with a reason on failure.
    bool Start(QString* error, QSize screen = QSize(ScreenWidth, ScreenHeight));
    QString DisplayName() const { return display_; }

    QList<TTopLevel> TopLevels() const;
    // The viewable top-level window whose WM_NAME is title, waiting for it until the deadline.
    std::optional<TTopLevel> WaitForWindow(const QString& title, QDeadlineTimer deadline) const;
    // True once no viewable top-level window is titled title.
    bool WaitUntilGone(const QString& title, QDeadlineTimer deadline) const;

    // From now on the server reports every top-level window mapped; call it before starting
    // the program whose window WaitForMap is to catch.
    void WatchMaps() const;
    // The first top-level window titled title mapped since WatchMaps (or viewable already),
    // told as soon as the server reports it; earlier reports of other windows are dropped.
    std::optional<TTopLevel> WaitForMap(const QString& title, QDeadlineTimer deadline) const;

    // Focuses the window, then types the key count times, each press and release spaced
    // apart so the client does not take them for auto-repeat.
    void PressKey(TXWindow window, unsigned long keysym, int count = 1) const;
    // Focuses the window and types the key once, the press with no delay, so a caller timing
    // what the press sets off starts the clock as it leaves.
    void PressKeyAtOnce(TXWindow window, unsigned long keysym) const;
    // Focuses the window and types the text character by character, each on a key of its own
    // that is given the character's keysym for the moment, so letters the keyboard map lacks
    // (Czech ones) type as well.
    void TypeText(TXWindow window, const QString& text) const;
    void Click(TXWindow window, QPoint clientPos) const;
    // Sends WM_DELETE_WINDOW; false when the window does not take part in that protocol.
    bool RequestClose(TXWindow window) const;

    QImage Grab(TXWindow window) const;
    // Part of the window in its own coordinates; null when it is not viewable.
    QImage Grab(TXWindow window, const QRect& part) const;
    // A grab once painting has settled: two grabs in a row are equal, the picture is not one
    // flat colour (an unpainted window) and accept, when given, agrees.
    QImage GrabSettled(TXWindow window, QDeadlineTimer deadline,
                       const std::function<bool(const QImage&)>& accept = {}) const;

private:
    QString Text(TXWindow window, const char* property) const;
    std::optional<TTopLevel> Viewable(const QString& title) const;

    QProcess xvfb_;
    QString display_;
    _XDisplay* x_ = nullptr;
};

// True when every pixel has the colour of the first: a window not painted yet.
bool IsOneColour(const QImage& image);

// Starts child processes so that they die with the test, even when it is killed.
void DieWithParent(QProcess& process);

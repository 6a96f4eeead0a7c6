/*
 * Runs a private Xvfb as a child process and keeps one Xlib connection to it. Start launches the
 * server, reads back the display it picked and connects; every other method uses that connection,
 * so Start must succeed first. Window queries list the root's children and read their properties,
 * either by polling every 20 ms or by watching MapNotify reports. Input is injected with XTest,
 * and window contents are read back into QImages. The destructor closes the connection before
 * stopping the server.
 */
#include "XServer.h"

#include <QStandardPaths>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>

namespace {

// A window may vanish between listing it and asking about it; that is no reason to abort.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    // Returning 0 lets Xlib carry on after the failed request.
    return 0;
}

// XTest delays in milliseconds; distinct server times keep a release followed by the next
// press from looking like auto-repeat to the client.
constexpr unsigned long KeyGap = 5;
// Gap before each fake button event in a click.
constexpr unsigned long ButtonGap = 10;

}   // namespace

bool IsOneColour(const QImage& image)
{
    // Reading rows as QRgb words assumes a 32-bit format, such as the RGB32 images Grab makes.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != first)
                return false;
    }
    return true;
}

void DieWithParent(QProcess& process)
{
    // The modifier runs in the child between fork and exec, so the kernel sends SIGKILL to the
    // child when its parent thread dies.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

TXServer::~TXServer()
{
    // The connection is closed first, while its server still exists.
    if (x_)
        XCloseDisplay(x_);
    // SIGTERM first, up to three seconds to exit, then SIGKILL and another wait.
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(3000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(3000);
        }
    }
}

bool TXServer::Start(QString* error, QSize screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *error = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
        return false;
    }
    // The handler applies process-wide, to every Xlib connection.
    XSetErrorHandler(IgnoreXErrors);
    // Must precede start, since the modifier is applied when the child is forked.
    DieWithParent(xvfb_);
    // -displayfd: the server picks a free display and writes its number once it accepts
    // connections, so nothing here guesses a number or waits for a socket to appear.
    xvfb_.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                          QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    // Waits up to ten seconds; the loop also ends when a full line has arrived or Xvfb exits.
    QDeadlineTimer deadline(10000);
    QByteArray out;
    while (!out.contains('\n') && xvfb_.state() != QProcess::NotRunning && !deadline.hasExpired())
        if (xvfb_.waitForReadyRead(int(deadline.remainingTime())))
            out += xvfb_.readAllStandardOutput();
    if (!out.contains('\n')) {
        *error = QStringLiteral("Xvfb gave no display number: ") +
                 QString::fromLocal8Bit(xvfb_.readAllStandardError());
        return false;
    }
    // Output such as "1\n" is trimmed to the display name ":1".
    display_ = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
    x_ = XOpenDisplay(display_.toLatin1().constData());
    if (!x_) {
        *error = QStringLiteral("cannot connect to Xvfb on ") + display_;
        return false;
    }
    return true;
}

QString TXServer::Text(TXWindow window, const char* property) const
{
    // Passing False creates the atom if the server lacks it, so the lookup never yields None.
    const Atom name = XInternAtom(x_, property, False);
    const Atom utf8 = XInternAtom(x_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString text;
    // The length is counted in 32-bit units, so at most 4096 bytes are read. Properties that are
    // missing or not 8-bit give an empty string.
    if (XGetWindowProperty(x_, window, name, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 8) {
        const auto* bytes = reinterpret_cast<const char*>(data);
        // UTF8_STRING is decoded as UTF-8 and any other type as Latin-1.
        text = type == utf8 ? QString::fromUtf8(bytes, qsizetype(count))
                            : QString::fromLatin1(bytes, qsizetype(count));
    }
    if (data)
        XFree(data);
    return text;
}

QList<TTopLevel> TXServer::TopLevels() const
{
    QList<TTopLevel> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Without a window manager the root's direct children are the top-level windows; a failed
    // query gives an empty list.
    if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Windows destroyed since the listing fail here and are skipped.
        if (!XGetWindowAttributes(x_, children[i], &attributes))
            continue;
        TTopLevel window;
        window.Id = children[i];
        window.Name = Text(children[i], "WM_NAME");
        window.NetName = Text(children[i], "_NET_WM_NAME");
        // IsViewable means the window and all its ancestors are mapped.
        window.Viewable = attributes.map_state == IsViewable;
        window.Geometry = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
        XClassHint hint{nullptr, nullptr};
        // Xlib allocates both class strings; they are freed right after being copied.
        if (XGetClassHint(x_, children[i], &hint)) {
            window.Instance = QString::fromLatin1(hint.res_name);
            window.Class = QString::fromLatin1(hint.res_class);
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        found.append(window);
    }
    if (children)
        XFree(children);
    return found;
}

std::optional<TTopLevel> TXServer::Viewable(const QString& title) const
{
    // Only WM_NAME is compared, exactly. XQueryTree lists bottom to top, so the lowest-stacked
    // match wins.
    for (const TTopLevel& window : TopLevels())
        if (window.Viewable && window.Name == title)
            return window;
    return std::nullopt;
}

std::optional<TTopLevel> TXServer::WaitForWindow(const QString& title,
                                                 QDeadlineTimer deadline) const
{
    for (;;) {
        if (auto window = Viewable(title))
            return window;
        if (deadline.hasExpired())
            return std::nullopt;
        // qWait keeps this process's Qt events flowing between the 20 ms polls.
        QTest::qWait(20);
    }
}

void TXServer::WatchMaps() const
{
    // On the root, this mask yields a MapNotify for each child window that is mapped.
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    XSync(x_, True);   // reports of windows mapped before now are dropped
}

std::optional<TTopLevel> TXServer::WaitForMap(const QString& title, QDeadlineTimer deadline) const
{
    // A window that is viewable already needs no report.
    if (auto window = Viewable(title))
        return window;
    pollfd connection{ConnectionNumber(x_), POLLIN, 0};
    for (;;) {
        while (XPending(x_)) {
            XEvent event;
            XNextEvent(x_, &event);
            // With SubstructureNotify, xmap.event is the parent, so this keeps only top-level
            // windows.
            if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(x_))
                continue;
            // The title is set before the window is mapped; the list gives all its details.
            if (Text(event.xmap.window, "WM_NAME") == title)
                if (auto window = Viewable(title))
                    return window;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        // Sleeps until the connection has data, for at most 50 ms, so the deadline is checked at
        // least that often.
        poll(&connection, 1, int(std::min<qint64>(deadline.remainingTime(), 50)));
    }
}

bool TXServer::WaitUntilGone(const QString& title, QDeadlineTimer deadline) const
{
    for (;;) {
        const QList<TTopLevel> windows = TopLevels();
        if (std::none_of(windows.begin(), windows.end(),
                         [&](const TTopLevel& w) { return w.Viewable && w.Name == title; }))
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

void TXServer::PressKey(TXWindow window, unsigned long keysym, int count) const
{
    // With no window manager, focus is given directly; RevertToParent passes it to the parent if
    // the window is unmapped.
    XSetInputFocus(x_, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(x_, keysym);
    for (int i = 0; i < count; ++i) {
        // Each XTest delay counts from the previous event, so the presses are spaced KeyGap ms
        // apart.
        XTestFakeKeyEvent(x_, code, True, KeyGap);
        XTestFakeKeyEvent(x_, code, False, KeyGap);
    }
    XFlush(x_);
}

void TXServer::PressKeyAtOnce(TXWindow window, unsigned long keysym) const
{
    XSetInputFocus(x_, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(x_, keysym);
    // A zero delay sends the press the moment the request reaches the server.
    XTestFakeKeyEvent(x_, code, True, 0);
    XTestFakeKeyEvent(x_, code, False, KeyGap);
    XFlush(x_);
}

void TXServer::TypeText(TXWindow window, const QString& text) const
{
    XSetInputFocus(x_, window, RevertToParent, CurrentTime);
    int low = 0, high = 0;
    XDisplayKeycodes(x_, &low, &high);
    int perCode = 0;
    // The map holds perCode keysyms for each of the high-low+1 keycodes.
    KeySym* map = XGetKeyboardMapping(x_, KeyCode(low), high - low + 1, &perCode);
    // A key with no symbols at all is free to carry each character in turn.
    KeyCode spare = 0;
    // Searches from the highest keycode down; when no keycode is empty, nothing is typed.
    for (int code = high; code >= low && !spare; --code) {
        const KeySym* syms = map + (code - low) * perCode;
        if (std::all_of(syms, syms + perCode, [](KeySym s) { return s == NoSymbol; }))
            spare = KeyCode(code);
    }
    XFree(map);
    if (!spare)
        return;
    for (const char32_t c : text.toUcs4()) {
        // The same symbol with and without Shift, as a key of one level.
        const KeySym sym = c < 0x100 ? KeySym(c) : KeySym(0x01000000 | c);
        KeySym both[] = {sym, sym};
        // Gives one keycode two keysyms, for the plain and shifted levels.
        XChangeKeyboardMapping(x_, spare, 2, both, 1);
        // XSync returns once the server has applied the new mapping.
        XSync(x_, False);
        // The client reads the new map from its notification before the key arrives.
        QTest::qWait(50);
        XTestFakeKeyEvent(x_, spare, True, KeyGap);
        XTestFakeKeyEvent(x_, spare, False, KeyGap);
        XSync(x_, False);
    }
    KeySym none[] = {NoSymbol, NoSymbol};
    // Emptying the key again lets later calls find it spare.
    XChangeKeyboardMapping(x_, spare, 2, none, 1);
    XFlush(x_);
}

void TXServer::Click(TXWindow window, QPoint clientPos) const
{
    int rootX = 0, rootY = 0;
    Window child = 0;
    // Converts the point from the window's coordinates to the root's; the child result is not
    // used.
    XTranslateCoordinates(x_, window, DefaultRootWindow(x_), clientPos.x(), clientPos.y(), &rootX,
                          &rootY, &child);
    // Moves the pointer to an absolute root position with no delay, then presses and releases
    // button 1.
    XTestFakeMotionEvent(x_, DefaultScreen(x_), rootX, rootY, 0);
    XTestFakeButtonEvent(x_, Button1, True, ButtonGap);
    XTestFakeButtonEvent(x_, Button1, False, ButtonGap);
    XFlush(x_);
}

bool TXServer::RequestClose(TXWindow window) const
{
    const Atom protocols = XInternAtom(x_, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(x_, "WM_DELETE_WINDOW", False);
    Atom* taken = nullptr;
    int count = 0;
    bool takesPart = false;
    if (XGetWMProtocols(x_, window, &taken, &count)) {
        // A window that lists no protocols, or lacks WM_DELETE_WINDOW, gets nothing sent.
        takesPart = std::find(taken, taken + count, deleteWindow) != taken + count;
        XFree(taken);
    }
    if (!takesPart)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    // The ICCCM layout: data.l[0] holds the protocol atom and data.l[1] a timestamp.
    event.xclient.data.l[0] = long(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window.
    XSendEvent(x_, window, False, NoEventMask, &event);
    XFlush(x_);
    return true;
}

QImage TXServer::Grab(TXWindow window) const
{
    XWindowAttributes attributes;
    // Windows that are unmapped or gone give a null image instead of a failed XGetImage.
    if (!XGetWindowAttributes(x_, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    return Grab(window, QRect(0, 0, attributes.width, attributes.height));
}

QImage TXServer::Grab(TXWindow window, const QRect& part) const
{
    // A failed request, such as a part outside the window, returns null, because the error handler
    // ignores the error.
    XImage* image = XGetImage(x_, window, part.x(), part.y(), unsigned(part.width()),
                              unsigned(part.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage copy;
    // The server is started 24 bits deep, which Xvfb keeps as 32-bit pixels, 0x00RRGGBB.
    if (image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->blue_mask == 0xff)
        copy = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                      image->bytes_per_line, QImage::Format_RGB32)
                   .copy();
    XDestroyImage(image);
    return copy;
}

QImage TXServer::GrabSettled(TXWindow window, QDeadlineTimer deadline,
                             const std::function<bool(const QImage&)>& accept) const
{
    QImage previous;
    while (!deadline.hasExpired()) {
        QImage image = Grab(window);
        // A grab counts only when it equals the one taken 50 ms earlier, so the first grab never
        // does; accept is asked last.
        if (!image.isNull() && image == previous && !IsOneColour(image) &&
            (!accept || accept(image)))
            return image;
        previous = std::move(image);
        QTest::qWait(50);
    }
    // A null image means the deadline passed before the picture settled.
    return {};
}

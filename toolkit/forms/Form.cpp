#include "Form.h"

#include "Application.h"
#include "FormBuilder.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

QPalette::ColorGroup GroupOf(const QWidget& w)
{
    return w.isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// Two pixels sunk into the face: shadow and dark at the top and left, highlight and light at
// the bottom and right, in the desktop's colours.
void DrawSunkenBorder(QPainter& p, const QRect& r, const QPalette& desktop)
{
    const auto edge = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    edge(r, desktop.color(QPalette::Mid), desktop.color(QPalette::Light));
    edge(r.adjusted(1, 1, -1, -1), desktop.color(QPalette::Shadow),
         desktop.color(QPalette::Button));
}

// A raised button face: light at the top and left, shadow at the bottom and right.
void DrawRaisedFace(QPainter& p, const QRect& r, const QPalette& desktop)
{
    p.fillRect(r, desktop.color(QPalette::Button));
    p.setPen(desktop.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(desktop.color(QPalette::Shadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(desktop.color(QPalette::Mid));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
}

constexpr char AnnouncedProperty[] = "seedquizAnnounced";

// Asked with the most derived class first, so a marked panel is a notification whatever its kind.
QAccessibleInterface* AnnouncedAccessible(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(AnnouncedProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

constexpr char DecorativeProperty[] = "seedquizDecorative";
constexpr char ReadingOrderProperty[] = "seedquizReadingOrder";

// Qt gives a plain widget the client role even when it is a window, which screen readers take
// for filler and do not present as a window of its own. Its children come in reading order,
// without the ones that are only drawn.
class TFormAccessible final : public QAccessibleWidget {
public:
    explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, form->AccessibleRole()) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !w->property(DecorativeProperty).toBool())
                children << w;
        const auto order = [](const QWidget* w) {
            const int n = w->property(ReadingOrderProperty).toInt();
            return n > 0 ? n : std::numeric_limits<int>::max();
        };
        std::stable_sort(children.begin(), children.end(),
                         [&](const QWidget* a, const QWidget* b) { return order(a) < order(b); });
        return children;
    }
};

QAccessibleInterface* FormAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TForm") || !object)
        return nullptr;
    return new TFormAccessible(static_cast<TForm*>(object));
}

// Qt names a closed list on this desktop by its chosen text, in place of its own name, and
// screen readers do not read a list's name changes: the name stays, the choice is its value.
class TComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(TComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // The drop-down rows, as Qt gives them.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            List()->showPopup();
    }

private:
    TComboBox* List() const { return static_cast<TComboBox*>(widget()); }
};

QAccessibleInterface* ComboBoxAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TComboBox") || !object)
        return nullptr;
    return new TComboBoxAccessible(static_cast<TComboBox*>(object));
}

}   // namespace

void MarkAnnounced(QWidget& panel)
{
    static const bool accessible = (QAccessible::installFactory(AnnouncedAccessible), true);
    Q_UNUSED(accessible);
    panel.setProperty(AnnouncedProperty, true);
    // Building the window may already have made the panel's interface in its former role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&panel);
        made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // No size: showing it paints nothing.
    setGeometry(0, 0, 0, 0);
    hide();
    MarkAnnounced(*this);
}

void TAnnouncer::Say(const QString& sentence)
{
    // A screen reader reads the notification as it comes into view, with the name it has then.
    hide();
    setAccessibleName(sentence);
    show();
}

void MarkDecorative(QWidget& control)
{
    control.setProperty(DecorativeProperty, true);
}

void SetReadingOrder(QWidget& control, int order)
{
    control.setProperty(ReadingOrderProperty, order);
}

void TLabel::SetCaption(const QString& text)
{
    setText(text);
    Fit();
}

void TLabel::Fit()
{
    if (autoSize_)
        resize(sizeHint());
}

int TGroupBox::FrameTop() const
{
    return QFontMetrics(font()).height() / 2;
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette desktop = QApplication::palette();
    // The etched line: shadow, with highlight one pixel right and down.
    const QRect frame = rect().adjusted(0, FrameTop(), -1, -1);
    p.setPen(desktop.color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    p.setPen(desktop.color(QPalette::Mid));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    // The caption's own face covers the line behind it, spaces included.
    const QFontMetrics metrics(font());
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    p.fillRect(caption, palette().color(GroupOf(*this), backgroundRole()));
    p.setPen(palette().color(GroupOf(*this), foregroundRole()));
    p.setFont(font());
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title());
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    static const bool accessible = (QAccessible::installFactory(ComboBoxAccessible), true);
    Q_UNUSED(accessible);
    // A name chosen in the closed list by the keyboard is said as it is chosen.
    auto* chosen = new TAnnouncer(this);
    connect(this, &QComboBox::currentIndexChanged, chosen, [this, chosen](int index) {
        if (index >= 0 && hasFocus() && !view()->isVisible())
            chosen->Say(currentText());
    });
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    // Tabbing in selects the text, and Qt tells of that selection (with the caret) before it
    // tells of the focus: a screen reader then takes the box for focused already and never says
    // what it is. An empty box has nothing to select.
    const Qt::FocusReason reason = event->reason();
    if (text().isEmpty() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette desktop = QApplication::palette();
    const QPalette::ColorGroup group = GroupOf(*this);
    DrawSunkenBorder(p, rect(), desktop);
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    p.fillRect(inner, palette().color(group, QPalette::Base));

    const QRect button(inner.right() - ButtonWidth + 1, inner.top(), ButtonWidth, inner.height());
    DrawRaisedFace(p, button, desktop);
    const QPoint tip = button.center() + QPoint(1, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(desktop.color(group, QPalette::ButtonText));
    p.drawPolygon(QPolygon({tip + QPoint(-4, -3), tip + QPoint(4, -3), tip}));

    QRect text(inner.left(), inner.top(), button.left() - inner.left(), inner.height());
    QColor ink = palette().color(group, QPalette::Text);
    // A focused list marks its chosen name as selected.
    if (hasFocus() && isEnabled() && !view()->isVisible()) {
        p.fillRect(text.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
        ink = palette().color(QPalette::HighlightedText);
    }
    p.setPen(ink);
    p.setFont(font());
    p.drawText(text.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               currentText());
}

TForm::TForm(const TFormSpec& layout, QAccessible::Role role) : spec_(layout), role_(role)
{
    static const bool accessible = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessible);
    if (Application)
        Application->RegisterForm(this);
    BuildForm(*this, spec_);
}

QWidget* TForm::Control(std::string_view name) const
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    QWidget* control = findChild<QWidget*>(wanted);
    if (!control)
        throw std::logic_error("The layout of " + std::string(spec_.Name) + " has no control " +
                               std::string(name));
    return control;
}

QPushButton* TForm::EnterButton() const
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isVisibleTo(this) && focused->isEnabled())
        return focused;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->property(DefaultButtonProperty).toBool() && button->isVisibleTo(this) &&
            button->isEnabled())
            return button;
    return nullptr;
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::FocusFirstTabStopIfNone()
{
    const auto canFocus = [this](QWidget* w) {
        if (!w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            return false;
        // Of a group of radio buttons only the selected one is a tab stop.
        auto* radio = qobject_cast<QRadioButton*>(w);
        return !radio || radio->isChecked() || !radio->autoExclusive();
    };
    QWidget* focused = focusWidget();
    if (focused && focused != this && canFocus(focused))
        return;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (canFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TForm::setVisible(bool visible)
{
    if (visible && !placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The whole window is centred, its frame too: on Windows the native window knows
            // its frame once made; under X11 the window manager adds it only later (none then).
            create();
            const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
            const QSize outer = size().grownBy(frame);
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    // A sentence belongs to its moment: shown again with the window, it would be read again.
    if (!visible)
        for (TAnnouncer* announcer : findChildren<TAnnouncer*>())
            announcer->hide();
    QWidget::setVisible(visible);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QPushButton* button = EnterButton())
            button->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    // A title bar drawn by the program itself (Qt's own on Wayland) may offer maximising even
    // to a fixed-size window; the window stays at its size.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    QWidget::changeEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    Guarded([this] { FormClose(); });
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

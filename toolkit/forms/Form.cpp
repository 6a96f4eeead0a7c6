#include "Form.h"

#include "Application.h"
#include "FormBuilder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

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

TForm::TForm(const TFormSpec& layout) : spec_(layout)
{
    if (Application)
        Application->RegisterForm(this);
    BuildForm(*this, spec_);
}

QWidget* TForm::Control(std::string_view name) const
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    QWidget* control = findChild<QWidget*>(wanted);
    if (!control)
        throw std::logic_error("The layout of " + std::string(spec_.Name) + " has no control "
                               + std::string(name));
    return control;
}

QPushButton* TForm::EnterButton() const
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isVisibleTo(this) && focused->isEnabled())
        return focused;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->property(DefaultButtonProperty).toBool() && button->isVisibleTo(this)
            && button->isEnabled())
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
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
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

void TForm::closeEvent(QCloseEvent* event)
{
    Guarded([this] { FormClose(); });
    event->accept();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

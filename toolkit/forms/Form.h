#pragma once

#include "Application.h"
#include "FormLayout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

class QPushButton;

// A label that, when marked so, grows with its text from its top-left corner.
class TLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    void SetAutoSize(bool on)
    {
        autoSize_ = on;
        Fit();
    }
    bool AutoSize() const { return autoSize_; }
    void SetCaption(const QString& text);

private:
    void Fit();
    bool autoSize_ = false;
};

// A group box framed as the desktop's older toolkits drew it: an etched frame whose top line
// runs at half the caption font's height, the caption on the line over the group's own face.
// An empty caption leaves the line whole.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    // Where the frame's top line runs, from the group's top.
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A choose-only drop-down list drawn flat in its own colours: a sunken border, the face in the
// palette's Base colour, the chosen name in its Text colour (the disabled group's when greyed)
// and a drop-down button on the desktop's button face.
// Assistive technology reads it by its own accessible name, whatever is chosen, with the chosen
// name as its value; a name chosen from the keyboard while the list is closed is announced.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);
    // Width of the drop-down button at the right edge, inside the border.
    static constexpr int ButtonWidth = 17;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A single-line text box that a screen reader announces when the focus comes to it.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Marks a panel whose appearance a screen reader announces, reading out the labels it holds
// (the notification role). Its labels must have their text before the panel is shown.
void MarkAnnounced(QWidget& panel);

// A control that is only drawn: assistive technology does not see it among its parent's children.
void MarkDecorative(QWidget& control);
// Where the control comes among its window's children for assistive technology, 1 first; the
// unnumbered ones follow in creation order.
void SetReadingOrder(QWidget& control, int order);

// Tells assistive technology a sentence at the moment it is said: an object in the notification
// role that draws nothing and takes neither focus nor clicks, shown anew with each sentence; a
// window that hides takes its sentences with it.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);
    void Say(const QString& sentence);
};

// A window built from its layout data: fixed single border, centred at its first show, Enter
// presses its default button, never maximised. Subclasses hold the behaviour and find controls
// by name. Assistive technology sees it as a window (a frame) or, when told so, a dialog.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(const TFormSpec& layout, QAccessible::Role role = QAccessible::Window);
    const TFormSpec& Layout() const { return spec_; }
    QAccessible::Role AccessibleRole() const { return role_; }

    // The control of that name; a layout that lacks it is a programming error and throws.
    QWidget* Control(std::string_view name) const;
    template <typename T>
    T* Find(std::string_view name) const
    {
        T* control = qobject_cast<T*>(Control(name));
        if (!control)
            throw std::logic_error("Control " + std::string(name) + " has another kind");
        return control;
    }

    // The button Enter presses now: a focused push button, else the visible default button.
    QPushButton* EnterButton() const;

    // Shows the window, brings it to the front and gives it the keyboard focus.
    void Show();
    // With no control focused, the first tab stop that can take the focus gets it.
    void FocusFirstTabStopIfNone();

    void setVisible(bool visible) override;

protected:
    // Connects a click of the button to a handler that runs inside the error guard.
    template <typename Handler>
    void OnClick(QAbstractButton* button, Handler handler)
    {
        connect(button, &QAbstractButton::clicked, this, [handler] { Guarded(handler); });
    }

    // Runs when the user closes the window by its close button.
    virtual void FormClose() {}

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const TFormSpec& spec_;
    const QAccessible::Role role_;
    bool placed_ = false;
};

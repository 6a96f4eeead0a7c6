#pragma once

#include "Application.h"
#include "FormLayout.h"

#include <QAbstractButton>
#include <QLabel>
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
    void SetAutoSize(bool on) { autoSize_ = on; Fit(); }
    bool AutoSize() const { return autoSize_; }
    void SetCaption(const QString& text);

private:
    void Fit();
    bool autoSize_ = false;
};

// A window built from its layout data: fixed single border, centred at its first show, Enter
// presses its default button. Subclasses hold the behaviour and find controls by name.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(const TFormSpec& layout);
    const TFormSpec& Layout() const { return spec_; }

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

private:
    const TFormSpec& spec_;
    bool placed_ = false;
};

#pragma once

#include <QProxyStyle>

// The desktop's own style, except that the overflow buttons of the menu bar and tool bar read
// their icons when first drawn: reading any icon file loads every image-format plugin, some
// milliseconds the window's first frame need not wait for, and these buttons are seldom shown.
class TDeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

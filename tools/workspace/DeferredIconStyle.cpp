/*
 * For the two tool-bar extension buttons, hands out an icon engine that asks the base style for
 * the real icon only when the icon is first painted, measured or turned into a pixmap; every other
 * standard icon goes straight to QProxyStyle. TDeferredIcon caches that icon once it has been
 * fetched.
 */
#include "DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace {

// Asks the style for the icon the first time it is drawn or measured.
class TDeferredIcon : public QIconEngine {
public:
    TDeferredIcon(QStyle* style, QStyle::StandardPixmap icon) : style_(style), icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    // A clone keeps the style and the icon id but not the cached icon, so it fetches its own.
    QIconEngine* clone() const override { return new TDeferredIcon(style_, icon_); }
    // Reports non-null without asking the style, so testing the icon does not load it.
    bool isNull() override { return false; }

private:
    const QIcon& Real()
    {
        // QPointer turns into null if the style is deleted, and then the result is an empty icon
        // instead of a call on a dead object.
        if (!real_)
            real_ = style_ ? style_->standardIcon(icon_) : QIcon();
        return *real_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap icon_;
    std::optional<QIcon> real_;
};

}   // namespace

QIcon TDeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TDeferredIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

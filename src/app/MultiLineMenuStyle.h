#pragma once

#include <QProxyStyle>

// Menus draw an item's text on one line; the tray's status rows are several lines (name, battery,
// status, load), as panels that show the menu over D-Bus draw them. This style gives such items
// the height of their lines and draws them line under line, in the menu's own look.
class MultiLineMenuStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

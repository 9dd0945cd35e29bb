/*
 * Sizes and paints menu items whose text contains a line break, and passes everything else to the
 * base style unchanged. Both overrides ask multiLineItem first, and the height that
 * sizeFromContents reserves is what drawControl later fills.
 */
#include "app/MultiLineMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// Null for a null option, an option of another type or a one-line item; callers take null as
// "leave it to the base style".
const QStyleOptionMenuItem* multiLineItem(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && item->text.contains(QLatin1Char('\n')) ? item : nullptr;
}

// Where the text of a menu item starts: after the column of check marks and icons.
int textIndent(const QStyleOptionMenuItem& item)
{
    // Without icons the text starts at 20 + 6 = 26; with icons 32 wide, at 38.
    return std::max(item.maxIconWidth, 20) + 6;
}

} // namespace

QSize MultiLineMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                           const QWidget* widget) const
{
    const QStyleOptionMenuItem* item = type == CT_MenuItem ? multiLineItem(option) : nullptr;
    if (!item) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    const QSize text = item->fontMetrics.size(0, item->text);
    const QSize line = item->fontMetrics.size(Qt::TextSingleLine, QStringLiteral("M"));
    QSize result = QProxyStyle::sizeFromContents(type, option, QSize(text.width(), line.height()), widget);
    result.rheight() += text.height() - line.height() + 4;
    return result;
}

void MultiLineMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const QStyleOptionMenuItem* item = element == CE_MenuItem ? multiLineItem(option) : nullptr;
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The item's background and state as the style draws them, then its lines.
    QStyleOptionMenuItem background = *item;
    // Cleared in a copy, or the base style would paint the text too.
    background.text.clear();
    QProxyStyle::drawControl(element, &background, painter, widget);
    const QRect textRect = item->rect.adjusted(textIndent(*item), 2, -8, -2);
    const bool enabled = item->state.testFlag(State_Enabled);
    const QPalette::ColorRole role =
        item->state.testFlag(State_Selected) && enabled ? QPalette::HighlightedText : QPalette::Text;
    proxy()->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, item->palette, enabled, item->text,
                          role);
}

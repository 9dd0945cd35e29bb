#pragma once

#include <QIcon>
#include <QString>

// The project's own symbols by their logical names ("bolt.fill", "battery.0", ...), for the tray and
// the windows alike. Each is drawn from its SVG at the sizes panels and menus ask for, so it stays
// sharp from 16 to 48 pixels and beyond.
namespace SymbolIcons {

// Whether a symbol of that name exists.
bool has(const QString& symbolName);
// The symbol, or a null icon when there is none of that name.
QIcon icon(const QString& symbolName);
// The symbol tinted in one colour (the red warning items of the menu).
QIcon tinted(const QString& symbolName, const QColor& colour);
// The application's own icon.
QIcon applicationIcon();

} // namespace SymbolIcons

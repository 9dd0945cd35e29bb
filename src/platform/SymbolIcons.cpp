/*
 * Turns SVG resources into QIcons with a pixmap for each of a fixed set of sizes. A symbol is
 * drawn either as it is or in one colour, for which its named groups are separated by cutting text
 * out of the SVG. Unknown names and unreadable files give a null icon.
 */
#include "platform/SymbolIcons.h"

#include <array>
#include <optional>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace SymbolIcons {
namespace {

// Panels ask for 16 to 48 pixels, menus for 16 to 24; 64 and 96 cover scaled screens.
constexpr std::array<int, 9> sizes{16, 20, 22, 24, 32, 40, 48, 64, 96};

QString resourcePath(const QString& symbolName)
{
    return QStringLiteral(":/orvik/icons/") + symbolName + QStringLiteral(".svg");
}

QByteArray readSvg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The symbol's file without the named groups ("halo", "ink", "cut": see tools/draw-icons).
QByteArray withoutGroups(QByteArray svg, const QList<QByteArray>& groups)
{
    for (const QByteArray& group : groups) {
        const QByteArray open = "<g id=\"" + group + "\">";
        const qsizetype start = svg.indexOf(open);
        // Searched from the opening tag on, so the end of an earlier group is not taken. The first
        // "</g>" counts, so a named group must not contain another group. A missing group leaves
        // the text unchanged.
        const qsizetype end = start < 0 ? -1 : svg.indexOf("</g>", start);
        if (end >= 0) {
            // The 4 is the length of "</g>": a group starting at 10 with its end tag at 50 loses
            // 44 bytes, 10 to 53.
            svg.remove(start, end + 4 - start);
        }
    }
    return svg;
}

void paint(const QByteArray& svg, QPainter& painter, int size)
{
    QSvgRenderer renderer(svg);
    renderer.render(&painter, QRectF(0, 0, size, size));
}

// The symbol as drawn (halo, ink and cuts), or tinted: its ink alone in one colour, the cuts
// left as holes.
QIcon render(const QString& path, const std::optional<QColor>& tint)
{
    const QByteArray svg = readSvg(path);
    if (svg.isEmpty() || !QSvgRenderer(svg).isValid()) {
        return {};
    }
    const QByteArray ink = withoutGroups(svg, {"halo", "cut"});
    const QByteArray cuts = withoutGroups(svg, {"halo", "ink"});
    QIcon icon;
    // Each size is rendered from the vector data, so none is a scaled bitmap.
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!tint) {
            paint(svg, painter, size);
        } else {
            // The order matters: draw the ink, erase it where the cuts are opaque, then replace
            // the colour while keeping the alpha. An edge pixel at half coverage ends up as an
            // opaque tint at half strength.
            paint(ink, painter, size);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            paint(cuts, painter, size);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), *tint);
        }
        // The painter has to let go of the pixmap before it is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

bool has(const QString& symbolName)
{
    return !symbolName.isEmpty() && QFile::exists(resourcePath(symbolName));
}

QIcon icon(const QString& symbolName)
{
    return has(symbolName) ? render(resourcePath(symbolName), std::nullopt) : QIcon();
}

QIcon tinted(const QString& symbolName, const QColor& colour)
{
    return has(symbolName) ? render(resourcePath(symbolName), colour) : QIcon();
}

QIcon applicationIcon()
{
    // Not one of the symbols, so has() does not apply; render itself gives a null icon if the file
    // cannot be read.
    return render(QStringLiteral(":/orvik/org.orvik.Orvik.svg"), std::nullopt);
}

} // namespace SymbolIcons

#include "ui/SymbolIcons.h"

#include <array>
#include <optional>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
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
        const qsizetype end = start < 0 ? -1 : svg.indexOf("</g>", start);
        if (end >= 0) {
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
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!tint) {
            paint(svg, painter, size);
        } else {
            paint(ink, painter, size);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            paint(cuts, painter, size);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), *tint);
        }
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

// Rendered symbols by name and tint: windows with hundreds of rows ask for the same few again and
// again. The cache lives as long as the application object, which owns it.
QIcon cached(const QString& symbolName, const std::optional<QColor>& tint)
{
    if (!has(symbolName)) {
        return {};
    }
    static QPointer<QObject> owner;
    static QHash<QString, QIcon>* cache = nullptr;
    if (!owner && QCoreApplication::instance()) {
        owner = new QObject(QCoreApplication::instance());
        cache = new QHash<QString, QIcon>;
        QObject::connect(owner, &QObject::destroyed, [] {
            delete cache;
            cache = nullptr;
        });
    }
    const QString key = symbolName + QLatin1Char('|') + (tint ? tint->name(QColor::HexArgb) : QString());
    if (cache) {
        const auto found = cache->constFind(key);
        if (found != cache->cend()) {
            return *found;
        }
    }
    QIcon icon = render(resourcePath(symbolName), tint);
    if (cache) {
        cache->insert(key, icon);
    }
    return icon;
}

QIcon icon(const QString& symbolName)
{
    return cached(symbolName, std::nullopt);
}

QIcon tinted(const QString& symbolName, const QColor& colour)
{
    return cached(symbolName, colour);
}

QIcon applicationIcon()
{
    return render(QStringLiteral(":/orvik/org.orvik.Orvik.svg"), std::nullopt);
}

} // namespace SymbolIcons

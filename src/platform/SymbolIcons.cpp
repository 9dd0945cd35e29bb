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

QIcon render(const QString& path, const std::optional<QColor>& tint)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        if (tint) {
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
    return render(QStringLiteral(":/orvik/org.orvik.Orvik.svg"), std::nullopt);
}

} // namespace SymbolIcons

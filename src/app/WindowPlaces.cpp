/*
 * Restores a window's saved geometry when it is placed and writes it back when the window closes,
 * through an event filter on the window itself. The identifier travels with the window as a
 * dynamic property, so the filter can rebuild the settings key without a table of windows. Each
 * access opens its own QSettings on the INI file.
 */
#include "app/WindowPlaces.h"

#include "ui/Widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

constexpr const char* identifierProperty = "windowPlace";

QString key(const QString& identifier)
{
    // "controls:<id>" windows share one place: a window per server, the same size for each.
    return identifier.section(QLatin1Char(':'), 0, 0) + QStringLiteral("/geometry");
}

} // namespace

WindowPlaces::WindowPlaces(QString file, QObject* parent) : QObject(parent), file_(std::move(file)) {}

void WindowPlaces::place(QWidget* window, const QString& identifier, QSize preferred)
{
    window->setProperty(identifierProperty, identifier);
    // Installed before the early return below, so that a restored window is saved again too.
    window->installEventFilter(this);
    if (!file_.isEmpty()) {
        const QByteArray saved = QSettings(file_, QSettings::IniFormat).value(key(identifier)).toByteArray();
        // restoreGeometry keeps the window on a screen that exists now.
        if (!saved.isEmpty() && window->restoreGeometry(saved)) {
            return;
        }
    }
    // Reached when nothing was saved or the saved bytes were refused. The size is settled first
    // because the centring below reads it.
    fitToScreen(window, preferred.expandedTo(window->sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QVariant WindowPlaces::value(const QString& key) const
{
    return file_.isEmpty() ? QVariant() : QSettings(file_, QSettings::IniFormat).value(key);
}

void WindowPlaces::setValue(const QString& key, const QVariant& value)
{
    if (!file_.isEmpty()) {
        QSettings(file_, QSettings::IniFormat).setValue(key, value);
    }
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the close before the window does, so the geometry is written even if the
    // window then ignores the event.
    if (event->type() == QEvent::Close && !file_.isEmpty()) {
        auto* window = qobject_cast<QWidget*>(watched);
        const QString identifier = watched->property(identifierProperty).toString();
        if (window && !identifier.isEmpty()) {
            QSettings settings(file_, QSettings::IniFormat);
            settings.setValue(key(identifier), window->saveGeometry());
        }
    }
    return QObject::eventFilter(watched, event);
}

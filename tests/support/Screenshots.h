#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves what a widget shows as build/screenshots/<name>.png, for reviewing the interface.
// Returns false when the picture could not be written.
inline bool saveScreenshot(QWidget* widget, const QString& name)
{
    const QString directory = QStringLiteral(ORVIK_SCREENSHOT_DIR);
    QDir().mkpath(directory);
    return widget->grab().save(directory + QLatin1Char('/') + name + QStringLiteral(".png"));
}

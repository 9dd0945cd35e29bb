#pragma once

#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

// Saves what a widget shows as build/screenshots/<name>.png, for reviewing the interface.
// Returns false when the picture could not be written.
inline bool saveScreenshot(QWidget* widget, const QString& name)
{
    // Widgets made in this turn of the loop are laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QString directory = screenshotDirectory();
    QDir().mkpath(directory);
    return widget->grab().save(directory + QLatin1Char('/') + name + QStringLiteral(".png"));
}

#pragma once

#include "TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>

// Saves what a widget shows as build/screenshots/<name>.png, for reviewing the interface.
// Returns false when the picture could not be written.
inline bool saveScreenshot(QWidget* widget, const QString& name)
{
    // Widgets made in this turn of the loop are laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    // A name may hold a folder: "de/status-window".
    const QString path = screenshotDirectory() + QLatin1Char('/') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).path());
    return widget->grab().save(path);
}

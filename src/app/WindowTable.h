#pragma once

#include <optional>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

// The windows the application opens on request, by identifier.
struct WindowSpec
{
    QString identifier; // also the window's objectName
    QString title;
    QSize contentSize;
    bool resizable = true;
    bool needsCoordinator = true;
};

const QList<WindowSpec>& windowTable();
std::optional<WindowSpec> windowSpec(const QString& identifier);

// What a request can find an open window by.
struct WindowIdentity
{
    QString identifier;
    QString title;
};

// The first window whose identifier is the requested one, or else whose title contains it (both
// lower-cased); none when no window matches.
std::optional<qsizetype> matchingWindow(const QList<WindowIdentity>& windows, const QString& identifier);

// Brings the first open window that matches forward; false when none does.
bool raiseOpenWindow(const QString& identifier);

// The application-wide request to open a window ("servers", "rules", "status", "history",
// "settings"; "history:<server id>" opens the history of one server). The
// tray and the windows emit it; the application opens or raises the window.
class WindowRequests : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void openWindow(const QString& identifier);
};

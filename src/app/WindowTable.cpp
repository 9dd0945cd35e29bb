/*
 * Keeps the fixed table of windows that can be opened by identifier, and finds one that is already
 * open. windowSpec() looks a window up in the table; raiseOpenWindow() leaves the table aside and
 * searches the application's live top-level widgets through matchingWindow(). Nothing here creates
 * a window: false from raiseOpenWindow() means that no open one matched.
 */
#include "app/WindowTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WindowTable)
};
} // namespace

const QList<WindowSpec>& windowTable()
{
    // Built once, on the first call, so the titles keep the language of the translators installed
    // by then.
    static const QList<WindowSpec> table{
        {QStringLiteral("servers"), Text::tr("Servers"), {600, 400}, true, true},
        {QStringLiteral("rules"), Text::tr("Shutdown Rules"), {700, 500}, true, true},
        {QStringLiteral("status"), Text::tr("Orvik Status"), {560, 560}, true, true},
        {QStringLiteral("history"), Text::tr("Orvik History"), {900, 760}, true, false},
        {QStringLiteral("settings"), Text::tr("Orvik Settings"), {650, 750}, false, false},
    };
    return table;
}

std::optional<WindowSpec> windowSpec(const QString& identifier)
{
    for (const WindowSpec& spec : windowTable()) {
        if (spec.identifier == identifier) {
            return spec;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> matchingWindow(const QList<WindowIdentity>& windows, const QString& identifier)
{
    const QString wanted = identifier.toLower();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // Only the title test ignores case: "rules" finds "Shutdown Rules". Both tests run on one
        // window before the next, so list order decides.
        if (windows[i].identifier == identifier || windows[i].title.toLower().contains(wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

bool raiseOpenWindow(const QString& identifier)
{
    QList<QWidget*> windows;
    QList<WindowIdentity> identities;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Menus and closed windows are not what a request is looking for.
        if (widget->isVisible() && widget->windowType() != Qt::Popup) {
            // The two lists grow together, so an index found in the identities picks the right
            // widget.
            windows << widget;
            identities << WindowIdentity{widget->objectName(), widget->windowTitle()};
        }
    }
    const std::optional<qsizetype> found = matchingWindow(identities, identifier);
    if (!found) {
        return false;
    }
    QWidget* window = windows[*found];
    window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}

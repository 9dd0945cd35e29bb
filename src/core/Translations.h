#pragma once

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

// The language Orvik speaks: the desktop's, when Orvik has a translation into it, English
// otherwise. Chosen once at start, as other desktop programs do.
namespace Translations {

// Who reads a text: the user, in the windows and the desktop's notifications, in their language;
// or the record (the log, the history, the report, the alert channels and the command line), in
// English.
enum class Audience { user, record };

// `source` (marked with QT_TRANSLATE_NOOP in `context`) as `audience` reads it; `count` fills `%n`
// as tr() does.
QString textFor(Audience audience, const char* context, const char* source, int count = -1);

// The languages the desktop asks for, most wanted first, as gettext reads them: LANGUAGE's list,
// then the locale of LC_ALL, LC_MESSAGES or LANG (the first one set). The "C" and "POSIX"
// locales ask for English and make LANGUAGE ignored. Names lose their encoding and modifier
// ("de_DE.UTF-8@euro" -> "de_DE").
QStringList wantedLanguages(const std::function<QString(const char*)>& environment);

// The first wanted language with a translation among `available` ("de", "pt_BR"...): the same
// name, then its language alone ("de_AT" -> "de"), then another country's ("pt_PT" -> "pt_BR").
// Empty when none has one: English.
QString chooseLanguage(const QStringList& wanted, const QStringList& available);

// The folder of Orvik's compiled translations: the build tree's for a program run from it, the
// package's data folder otherwise.
QString directory();

// The languages with a compiled translation in `folder`.
QStringList availableIn(const QString& folder);

// The language chosen for the desktop: its most wanted one that Orvik has. Empty for English.
QString desktopLanguage();

// Orvik's translation for the desktop's language, loaded but not installed, for texts shown
// before the application object exists (the command line's usage). Null for English.
std::unique_ptr<QTranslator> loadForDesktop();
// `source` of `context` in `translator`'s language; `source` itself without a translation.
QString translated(const QTranslator* translator, const char* context, const char* source);

// Loads Orvik's translation and Qt's own (its standard dialogs) for the desktop's language into
// `app`. Returns the language chosen, empty for English.
QString install(QCoreApplication& app);

} // namespace Translations

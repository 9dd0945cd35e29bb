#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {
namespace {

const QString filePrefix = QStringLiteral("orvik_");

QString bareName(const QString& locale)
{
    QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool asksForEnglishOnly(const QString& locale)
{
    const QString name = bareName(locale);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// Known before the application object exists, unlike QCoreApplication::applicationDirPath().
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
}

QString languageOf(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

} // namespace

QString textFor(Audience audience, const char* context, const char* source, int count)
{
    if (audience == Audience::user) {
        return QCoreApplication::translate(context, source, nullptr, count);
    }
    QString text = QString::fromUtf8(source);
    return count >= 0 ? text.replace(QLatin1String("%n"), QString::number(count)) : text;
}

QStringList wantedLanguages(const std::function<QString(const char*)>& environment)
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (asksForEnglishOnly(locale)) {
        return {};
    }
    QStringList wanted;
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        wanted << bareName(entry);
    }
    if (!locale.isEmpty()) {
        wanted << bareName(locale);
    }
    wanted.removeAll(QString());
    wanted.removeDuplicates();
    return wanted;
}

QString chooseLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QString language = languageOf(name);
        if (language == QLatin1String("en")) {
            return {}; // English is the source language: asked for, it wins over the later ones.
        }
        if (available.contains(name)) {
            return name;
        }
        if (available.contains(language)) {
            return language;
        }
        for (const QString& candidate : available) {
            if (languageOf(candidate) == language) {
                return candidate;
            }
        }
    }
    return {};
}

QString directory()
{
    // Beside the program: the build tree's (a program of it is in <build>/src/app, a test in
    // <build>/tests/<folder>), or the package's (<prefix>/libexec/orvik or <prefix>/bin).
    for (const char* relative :
         {"/../../data/translations", "/../../share/orvik/translations", "/../share/orvik/translations"}) {
        const QString folder = QDir::cleanPath(programFolder() + QLatin1String(relative));
        if (QDir(folder).exists()) {
            return folder;
        }
    }
    return QStringLiteral(ORVIK_INSTALLED_TRANSLATIONS_DIR);
}

QStringList availableIn(const QString& folder)
{
    // Matched by hand: a name filter would compile a regular expression, which at start-up alone
    // costs the program half a megabyte of the expression library's pages.
    QStringList languages;
    const QLatin1String suffix(".qm");
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        if (file.size() > filePrefix.size() + suffix.size() && file.startsWith(filePrefix) && file.endsWith(suffix)) {
            languages << file.mid(filePrefix.size()).chopped(suffix.size());
        }
    }
    return languages;
}

QString desktopLanguage()
{
    return chooseLanguage(wantedLanguages([](const char* name) { return qEnvironmentVariable(name); }),
                          availableIn(directory()));
}

std::unique_ptr<QTranslator> loadForDesktop()
{
    const QString language = desktopLanguage();
    auto translator = std::make_unique<QTranslator>();
    if (language.isEmpty() || !translator->load(filePrefix + language, directory())) {
        return nullptr;
    }
    return translator;
}

QString translated(const QTranslator* translator, const char* context, const char* source)
{
    const QString text = translator ? translator->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString install(QCoreApplication& app)
{
    const QString language = desktopLanguage();
    if (language.isEmpty()) {
        return {};
    }
    auto* orvik = new QTranslator(&app);
    if (orvik->load(filePrefix + language, directory())) {
        QCoreApplication::installTranslator(orvik);
    }
    // Qt's own texts (the buttons of its standard dialogs); missing when its translations are
    // not installed, which leaves those in English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder) ||
        qt->load(QStringLiteral("qtbase_") + languageOf(language), qtFolder)) {
        QCoreApplication::installTranslator(qt);
    }
    return language;
}

} // namespace Translations

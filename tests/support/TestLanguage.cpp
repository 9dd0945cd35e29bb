/*
 * Installs translators for as long as an object lives, and checks pseudo-language texts by
 * stripping what is bracketed or known data and looking for leftover words.
 */
#include "TestLanguage.h"

#include "core/Translations.h"

#include <algorithm>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>

TestLanguage::TestLanguage(const QString& language)
{
    loaded_ = orvik_.load(QStringLiteral("orvik_") + language, Translations::directory());
    if (loaded_) {
        QCoreApplication::installTranslator(&orvik_);
    }
    // Optional: loaded_ reports on Orvik's translation alone.
    if (qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

TestLanguage::~TestLanguage()
{
    QCoreApplication::removeTranslator(&orvik_);
    QCoreApplication::removeTranslator(&qt_);
}

bool escapesPseudoLanguage(const QString& text, const QStringList& data)
{
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QString rest = text;
    // In "[Turn [UPS] off]" the first pass removes "[UPS]", and the next the outer pair, now free
    // of inner brackets.
    while (rest.contains(bracketed)) { // innermost first: a word inserted into a sentence
        rest.remove(bracketed);
    }
    // The longest first: "UPS" would break "Disable the UPS beeper".
    QStringList longestFirst = data;
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& shown : std::as_const(longestFirst)) {
        rest.remove(shown);
    }
    // Only runs of three or more ASCII letters count, so a leftover unit such as "V" or "ms"
    // passes.
    return rest.contains(word);
}

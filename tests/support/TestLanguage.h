#pragma once

#include <QStringList>
#include <QTranslator>

// The application speaks `language` ("de", "ja", "pseudo") while this lives: Orvik's compiled
// translation from the build, and Qt's own where Qt has the language. Widgets made meanwhile are
// in that language.
class TestLanguage
{
public:
    explicit TestLanguage(const QString& language);
    ~TestLanguage();
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    // False when the build has no translation into the language.
    bool isLoaded() const { return loaded_; }

private:
    QTranslator orvik_;
    QTranslator qt_;
    bool loaded_ = false;
};

// A text shown in the pseudo-language that escaped translation: a word outside its brackets once
// `data` (names and values shown as they are in every language) is taken out.
bool escapesPseudoLanguage(const QString& text, const QStringList& data);

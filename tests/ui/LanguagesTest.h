#pragma once

#include <QObject>

// The windows in other languages: each one shown in German, Japanese and the pseudo-language and
// saved as a screenshot; in the pseudo-language, no text outside its brackets (one that escaped
// translation) and none cut short by its widget.
class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowsInEachLanguage_data();
    void windowsInEachLanguage();
};

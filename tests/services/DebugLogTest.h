#pragma once

#include <QObject>

class DebugLogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void reportOfALiveServerMatchesItsGolden();
    void reportWithoutServersOrPush();
    void portOutOfRangeIsSaidNotTested();
    void tlsSessionsAndRefusalsAreDescribed();
    void errorRepliesAndEchoedSecretsAreHandled();
    void deadAndHangingServersStillGiveAReport();
    void submissionPostsTheForm();
    void submissionFailuresAreClear();
};

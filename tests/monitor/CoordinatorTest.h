/*
 * Each test slot builds its own fixture or scripted servers and shares no members, so no test
 * relies on what an earlier one left behind.
 */
#pragma once

#include <QObject>

// The coordinator's own rules, against scripted NUT servers.
class CoordinatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this first; if ORVIK_MOCK_LOGS is unset it fails and the tests are skipped.
    void initTestCase();
    void startingTwiceKeepsOneTimerAndOneClient();
    void refreshIntervalIsTheTickAndThePoll();
    void invalidPortsGetNoClientAndNoRetry();
    void serverThatFailsFirstGetsItsClientOnceItAnswers();
    void ruleWithoutHoldTimeTriggersOnTheFirstStatus();
    void failedSaveAfterARuleIsLogged();
    void powerEventIsRaisedAsSoonAsAPollSeesIt();
    void staleDataIsSaidOnceAndSoIsItsEnd();
    void errorSpellIsALostServerNotAnEmptyStatus();
    void wedgedConnectionIsReplaced();
    void lostServerIsLoggedBackNotCancelled();
    void flappingServerIsOneSpellAndCountedOnceAnHour();
    void ruleRunsAgainOnceThePowerCameBack();
    // With each tick standing for 10 s, twelve ticks after the first minute must add exactly two
    // attempts.
    void lostServerIsRetriedEveryTickThenOnceAMinute();
    void serversConnectSideBySideAndTheTickStartsAtOnce();
    void preferredServerWithoutStatusDoesNotBlockTheChoice();
    void settingPreferredServerCreatesTheSettingsRecord();
    void removingAServerWithoutClientDoesNothing();
    void enablingEditingAndDisablingMoveTheClient();
    void discoversTheUpsOfAServer();
    // Drives ServerListings directly with a manual clock, without a coordinator.
    void listingsAskEachServerOncePerPeriod();
};

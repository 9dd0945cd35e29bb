/*
 * Declares the Qt Test cases for whole client exchanges, from the way a reply is put together to
 * the errors and dropped connections that end one. Qt Test finds the private slots through the
 * meta-object and runs them in the order declared here, so declaring a slot is what registers a
 * test.
 */
#pragma once

#include <QObject>

// The client's exchanges against a scripted in-process server: what a real upsd cannot easily be
// made to do.
class ExchangeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test knows these two names and does not run them as tests: init() goes before and
    // cleanup() after each test function, and around every row of a data-driven one.
    void init();
    void cleanup();

    void listReplyInThreeChunksIsJoinedUntrimmed();
    void listReplyEndsOnErrLine();
    void listUpsErrorKeepsTrimmedReply();
    void multiByteCharacterSplitAcrossReadsSurvives();
    void listReplySentLineByLineIsReadWhole();
    // A slot ending in _data fills the rows for the slot of the same name without the suffix;
    // renaming only one of the two leaves the test with nothing to fetch.
    void cutOffReplyIsNeverAReading_data();
    void cutOffReplyIsNeverAReading();
    void singleReplyWithoutLineFeedIsNotAReply();
    void oversizedReplyDropsTheConnection_data();
    void oversizedReplyDropsTheConnection();
    void listReplyThatStallsTimesOut();
    void singleExchangeWaitsForTheWholeLine();
    void undecodableReplyIsInvalidResponse();
    void silentServerTimesOut();
    void refusedPasswordFailsAuthentication();
    void okGoodbyeCountsAsSuccess();
    void lineFeedInArgumentIsRefusedBeforeSending();
    void upsNameWithSpaceIsQuoted();
    void staleAndMissingDriverFailTheUpdate_data();
    void staleAndMissingDriverFailTheUpdate();
    void probeBetweenPollsFetchesAChangedStatusAtOnce();
    void probesOfOneSessionAreOneRound();
    void gridTickerWakesSubscribersInTurn();
    void gridTickerSpreadsKeysOverPhases();
    void probeBudgetSpreadsProbesOverManyClients_data();
    void probeBudgetSpreadsProbesOverManyClients();
    void serverErrorFailsTheUpdateInWords_data();
    void serverErrorFailsTheUpdateInWords();
    void replyThatDoesNotAnswerTheRequestDropsTheConnection_data();
    void replyThatDoesNotAnswerTheRequestDropsTheConnection();
    void probeAboutAnotherUpsDropsTheConnection();
    void pipelinedExchangesGetTheirOwnRepliesInOrder();
    void connectWithoutFullCredentialsSkipsLogin();
    void connectFailsOnRefusedAndInvalidPorts();
    void droppedClientReleasesConnectionAndTimer();
    void destroyingClientMidExchangeFailsTheWaiter();
    void logoutGoesOnTheOldConnectionOnly();
    void exchangeWithoutConnectionFailsAtOnce();
};

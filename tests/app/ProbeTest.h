/*
 * Declares the test class for the probe; Qt Test finds its private slots through the meta-object,
 * and a slot ending in _data supplies the rows for the slot of the same name.
 */
#pragma once

#include <QObject>

class UpsdFixture;

// orvik-probe as a user runs it, against a real upsd.
class ProbeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void printsUpsTable();
    void printsStatusAsOneJsonLine();
    void readsPasswordFromStandardInput();
    void loginSaysWhetherTheServerCountsThisComputer();
    void commandsRunAndSetWithTheirResults();
    void watchPrintsALinePerPoll();
    void tlsVerifiedPinnedOrRefused();
    void watchEndsWithTheErrorWhenTheServerDropsMidReply_data();
    void watchEndsWithTheErrorWhenTheServerDropsMidReply();
    void serverTextReachesTheTerminalEscaped();
    void errorsExitOneAndUsageExitsTwo_data();
    void errorsExitOneAndUsageExitsTwo();

private:
    // Made in initTestCase() and deleted in cleanupTestCase().
    UpsdFixture* upsd_ = nullptr;
};

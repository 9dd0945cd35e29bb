#pragma once

#include <QObject>

class UpsdFixture;

// The client against a real upsd with the dummy-ups driver.
class UpsdTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void listsUpsWithQuotedDescription();
    void escapedCredentialsReachUpsdIntact();
    void connectsWithCredentialsAndPublishesStatus();
    void newStatusFollowsAtNextPoll();
    void stoppedDriverFailsUpdateAndKeepsStatus();
    void stoppedUpsdMarksClientLost();

private:
    UpsdFixture* upsd_ = nullptr;
};

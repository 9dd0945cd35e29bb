#pragma once

#include <QObject>

// "Set Up NUT for This UPS...": offered for a USB UPS, the choices made into the plan, pkexec's
// refusal said, and on success the record of localhost with its password in the keyring.
class NutSetupDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void setsUpAndWatchesTheUps();
    void upowerRecordOfTheUpsMovesToNut();
};

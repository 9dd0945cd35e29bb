#pragma once

#include <QObject>

// Finding this computer's USB UPS without root, what NUT on this computer says of it, and Orvik's
// side of the NUT set-up: the plan it sends and pkexec's and the helper's answers in words, and
// whether the UPS can bring the computer back after an outage.
class NutSetupRequestTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findsUsbUpsesNutServes();
    void planAndNames_data();
    void planAndNames();
    void answersInWords_data();
    void answersInWords();
    void diagnosesNutOnThisComputer();
    void restartSupport_data();
    void restartSupport();
    void asksNutWhatTheUpsSupports();
};

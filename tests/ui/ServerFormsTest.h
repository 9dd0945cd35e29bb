/*
 * Declares the QtTest class whose slots call the form and grouping functions directly; a slot
 * ending in _data fills the table on which the slot of the same name runs once per row.
 */
#pragma once

#include <QObject>

// The servers window's rules, worked out without widgets.
class ServerFormsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void portConversion_data();
    void portConversion();
    void rows_data();
    void rows();
    void powersBadgeAndLoginProblem();
    void thisComputersUpsSaysWhereAndOffersNut();
    void securityAndConnectionProblem();
    void tlsOffers_data();
    void tlsOffers();
    void deviceSectionStates();
    void connectionTestOutcomes();
    void pickerAndKeyringTexts();
    void wholeServerNames_data();
    void wholeServerNames();
    void recordsGroupedByServer_data();
    void recordsGroupedByServer();
};

#pragma once

#include <QObject>

// The records on their own: defaults, enumerations, the server-rule relationship, change signals.
class RecordTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newRecordsHoldTheirDefaults();
    void enumerationsConvertExactly_data();
    void enumerationsConvertExactly();
    void enumerationCasesKeepTheirOrder();
    void ruleAndServerStayLinkedBothWays();
    void everySetterNotifiesOnce();
};

/*
 * Qt Test runs these private slots by itself, feeding each `_data` slot's rows to its namesake.
 */
#pragma once

#include <QObject>

class SettingsFormsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeNumbers_data();
    void wholeNumbers();
    void emailAddresses_data();
    void emailAddresses();
    void recordAndFieldsRoundTrip();
    void intervalsStayWithinTheirRange_data();
    void intervalsStayWithinTheirRange();
};

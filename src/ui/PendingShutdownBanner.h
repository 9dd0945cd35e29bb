#pragma once

#include <QWidget>

class Clock;
class QLabel;
class QTimer;
class ShutdownManager;

// While a delayed shutdown is pending: "This computer shuts down in 0:42 (rule 'On Battery')." with
// a live countdown and "Cancel Shutdown". Hidden otherwise.
class PendingShutdownBanner : public QWidget
{
    Q_OBJECT
public:
    PendingShutdownBanner(ShutdownManager& shutdowns, Clock& clock, QWidget* parent = nullptr);

private:
    void update();

    ShutdownManager& shutdowns_;
    Clock& clock_;
    QLabel* text_;
    QTimer* ticker_;
};

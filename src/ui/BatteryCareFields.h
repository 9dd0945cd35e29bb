#pragma once

#include <QGroupBox>

class NUTServer;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QSpinBox;
class QWidget;

// The server editor's "Battery Care": the day the battery was put in (when the UPS does not say
// it, or says junk), how long a battery lasts, and the scheduled self-test.
class BatteryCareFields : public QGroupBox
{
    Q_OBJECT
public:
    // `server` may be null (a new record: the defaults).
    explicit BatteryCareFields(const NUTServer* server, QWidget* parent = nullptr);
    void store(NUTServer& server) const;

private:
    void updateEnabled();

    QCheckBox* knownDate_;
    QDateEdit* installedOn_;
    QSpinBox* lifeYears_;
    QComboBox* schedule_;
    QSpinBox* day_;
    QSpinBox* hour_;
};

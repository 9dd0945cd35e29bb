#pragma once

#include "nut/NutProtocol.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

// Under the new-server editor's picker, for a server with several UPSes: a check list of them
// (all checked) and "Add All N UPSes", which asks for one record per checked UPS.
class WholeServerChecks : public QWidget
{
    Q_OBJECT
public:
    explicit WholeServerChecks(QWidget* parent = nullptr);

    // Lists `devices` when `offered` (a new server with two or more UPSes); hidden otherwise.
    void setDevices(const UPSTable& devices, bool offered);
    QStringList checkedUpsNames() const;
    // The button's text follows the checks; it is enabled when the editor's fields allow an add
    // (`fieldsReady`) and two or more UPSes are checked.
    void updateButton(bool fieldsReady);

Q_SIGNALS:
    void checksChanged();
    void addRequested();

private:
    QListWidget* checks_;
    QPushButton* add_;
    qsizetype found_ = 0;
};

#pragma once

#include <QWidget>

class QCheckBox;
class QSpinBox;

// "This UPS powers this computer", and how many of the computer's power supplies it feeds (NUT's
// power value): the box unchecked is 0, checked 1 or more. A computer with two power supplies on
// two UPSes has each UPS feed 1; the settings say how many supplies must stay safe.
class PowerValueField : public QWidget
{
    Q_OBJECT
public:
    // `checkName` is the check box's object name.
    PowerValueField(int powerValue, const QString& checkName, QWidget* parent = nullptr);

    int powerValue() const;
    bool powersThisComputer() const;
    QCheckBox* check() const { return check_; }

    static constexpr int mostSupplies = 8;

Q_SIGNALS:
    void changed();

private:
    QCheckBox* check_;
    QSpinBox* supplies_;
};

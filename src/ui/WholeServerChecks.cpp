/*
 * Shows the UPSes of a server as a check list with a button that asks for the checked ones to be
 * added. The owner passes the found devices to setDevices, then calls updateButton, and calls it
 * again on each checksChanged, because the button does not follow the checks by itself. When
 * addRequested arrives, checkedUpsNames gives the names to add.
 */
#include "ui/WholeServerChecks.h"

#include "core/PlatformTexts.h"
#include "ui/ServerForms.h"
#include "ui/Widgets.h"

#include <algorithm>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WholeServerChecks)
};
} // namespace

WholeServerChecks::WholeServerChecks(QWidget* parent) : QWidget(parent), checks_(new QListWidget), add_(new QPushButton)
{
    setObjectName(QStringLiteral("wholeServer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(new PlainLabel(Text::tr("Or add several UPSes of this server at once:")));
    checks_->setObjectName(QStringLiteral("upsCheckList"));
    checks_->setAccessibleName(Text::tr("UPSes to add"));
    connect(checks_, &QListWidget::itemChanged, this, &WholeServerChecks::checksChanged);
    layout->addWidget(checks_);
    auto* note = new PlainLabel(
        Text::tr("Each checked UPS becomes a record with this server's address, encryption and login (one "
                 "keyring item for all of them). Only the UPS chosen above powers this %1.")
            .arg(PlatformWords::computer()));
    note->setWordWrap(true);
    makeSecondary(note, 0.9);
    layout->addWidget(note);
    add_->setObjectName(QStringLiteral("addAllButton"));
    connect(add_, &QPushButton::clicked, this, &WholeServerChecks::addRequested);
    layout->addWidget(add_, 0, Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void WholeServerChecks::setDevices(const UPSTable& devices, bool offered)
{
    setVisible(offered);
    // Setting an item's data, flags and check state emits itemChanged. Blocked here, so a refill
    // sends no checksChanged, and the owner has to call updateButton afterwards.
    const QSignalBlocker blocker(checks_);
    checks_->clear();
    found_ = offered ? devices.size() : 0;
    if (!offered) {
        return;
    }
    for (const auto& [label, name] : ServerForms::pickerEntries(devices)) {
        auto* item = new QListWidgetItem(label, checks_);
        item->setData(Qt::UserRole, name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // As tall as its rows, up to six; more scroll.
    const int rows = std::min(checks_->count(), 6);
    // With rows 20 pixels high and a frame of 1, three UPSes give 3 * 20 + 2 + 4 = 66, and nine
    // are held at six rows, 126.
    checks_->setFixedHeight(rows * checks_->sizeHintForRow(0) + 2 * checks_->frameWidth() + 4);
}

QStringList WholeServerChecks::checkedUpsNames() const
{
    QStringList names;
    for (int row = 0; row < checks_->count(); ++row) {
        if (checks_->item(row)->checkState() == Qt::Checked) {
            // The name kept under UserRole, not the label shown, is what identifies the UPS.
            names << checks_->item(row)->data(Qt::UserRole).toString();
        }
    }
    return names;
}

void WholeServerChecks::updateButton(bool fieldsReady)
{
    const QString text = ServerForms::addSeveralText(checkedUpsNames().size(), found_);
    // An empty text from addSeveralText means the checks allow no joint add: the button then keeps
    // a general text and stays disabled, whatever fieldsReady says.
    add_->setText(text.isEmpty() ? Text::tr("Add All UPSes") : text);
    add_->setEnabled(fieldsReady && !text.isEmpty());
}

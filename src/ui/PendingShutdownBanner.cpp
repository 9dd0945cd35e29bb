/*
 * Shows a red strip with a countdown while shutdowns_ has a shutdown pending, and hides it
 * otherwise. A change signal from shutdowns_ and a one-second timer both lead to update(), which
 * reads the state afresh each time, so the banner keeps no copy of the deadline.
 */
#include "ui/PendingShutdownBanner.h"

#include "core/Clock.h"
#include "core/PlatformTexts.h"
#include "rules/ShutdownManager.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PendingShutdownBanner)
};
} // namespace

PendingShutdownBanner::PendingShutdownBanner(ShutdownManager& shutdowns, Clock& clock, QWidget* parent)
    : QWidget(parent), shutdowns_(shutdowns), clock_(clock), text_(new PlainLabel(QString(), this)),
      ticker_(new QTimer(this))
{
    setObjectName(QStringLiteral("pendingShutdownBanner"));
    // A plain QWidget paints no background of its own; without this the Window colour set below
    // would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toneColour(Tone::Red).lighter(185));
    setPalette(colours);
    auto* layout = new QHBoxLayout(this);
    text_->setObjectName(QStringLiteral("pendingShutdownText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
    layout->addWidget(text_, 1);
    auto* cancel = new QPushButton(Text::tr("Cancel Shutdown"), this);
    cancel->setObjectName(QStringLiteral("cancelShutdownButton"));
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { shutdowns_.cancelPendingShutdowns(); });
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &PendingShutdownBanner::update);
    connect(&shutdowns_, &ShutdownManager::pendingShutdownsChanged, this, &PendingShutdownBanner::update);
    // A shutdown may already be pending when the banner is made, and no signal would tell of it.
    update();
}

void PendingShutdownBanner::update()
{
    const std::optional<QUuid> next = shutdowns_.nextPendingShutdown();
    setVisible(next.has_value());
    if (!next) {
        ticker_->stop();
        return;
    }
    const QString text =
        Text::tr("This %1 shuts down in %2 (rule '%3').")
            .arg(PlatformWords::computer(), countdownText(clock_.now(), shutdowns_.pendingShutdowns().value(*next)),
                 shutdowns_.pendingRuleName(*next));
    text_->setText(text);
    text_->setAccessibleName(text);
    // start() on a running timer begins its interval again, so a change signal would put off the
    // next tick.
    if (!ticker_->isActive()) {
        ticker_->start();
    }
}

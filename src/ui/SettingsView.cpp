/*
 * Builds the settings page out of section widgets and moves values between them, the shared
 * fields_ and the one settings record. Loading goes from the record through fieldsFrom into
 * fields_ and on to the sections; saving reads the sections back into fields_ and applies those to
 * the record. A section's edited signal starts a save, and showing the window starts a load. The
 * heartbeat service is fed from the record, not from fields_, so a save has to come before its
 * settings are applied. Actions such as the test notification are passed on to the section that
 * carries them.
 */
#include "ui/SettingsView.h"

#include "core/Clock.h"
#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "services/HeartbeatManager.h"
#include "ui/settings/AboutSection.h"
#include "ui/settings/AdvancedSection.h"
#include "ui/settings/ChannelsSection.h"
#include "ui/settings/GeneralSection.h"
#include "ui/settings/HeartbeatSection.h"
#include "ui/settings/MonitoringSection.h"
#include "ui/settings/NotificationsSection.h"
#include "ui/settings/PowerControlSection.h"
#include "ui/settings/PushSection.h"
#include "ui/settings/ShutdownRulesSection.h"
#include "ui/settings/TraySection.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SettingsView)
};
} // namespace

// Four sections are kept in members of their own because they are called by their concrete type
// later. services_ is declared before them, so it is already filled when push_ and advanced_ take
// their services from it.
SettingsView::SettingsView(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), monitoring_(new MonitoringSection),
      push_(new PushSection(services_.push)), heartbeat_(new HeartbeatSection),
      advanced_(new AdvancedSection(services_.debugLog, services_.clock))
{
    setObjectName(QStringLiteral("settingsView"));
    // The order of this list is the order on the page from top to bottom, and also the order in
    // which fields are shown and read.
    sections_ = {new GeneralSection(services_.launchAtLogin, services_.setShowDockIcon),
                 new TraySection,
                 new NotificationsSection,
                 monitoring_,
                 push_,
                 services_.keychain ? new ChannelsSection(services_.context, *services_.keychain, services_.clock,
                                                          services_.testChannel)
                                    : nullptr,
                 new ShutdownRulesSection(services_.openWindow),
                 heartbeat_,
                 new PowerControlSection(services_.shutdownManager),
                 new AboutSection,
                 advanced_};
    // The channels' section is there only with a keyring to keep their secrets in.
    sections_.removeAll(nullptr);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("settingsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(QStringLiteral("gear"), toneColour(Tone::Primary), 26));
    auto* title = new PlainLabel(Text::tr("Settings"));
    title->setAccessibleName(Text::tr("Settings"));
    scaleFont(title, 1.6, true);
    header->addWidget(title);
    header->addStretch();
    layout->addLayout(header);
    // The sections are created without a parent; adding them to the page's layout makes the page
    // their owner.
    for (SettingsSection* section : std::as_const(sections_)) {
        layout->addWidget(section);
        connect(section, &SettingsSection::edited, this, &SettingsView::saveSettings);
    }
    layout->addStretch();
    scroll->setWidget(page);

    // The save comes first because applyHeartbeatSettings() takes its values from the record; the
    // other way round the service would get the values from before the edit.
    connect(heartbeat_, &HeartbeatSection::heartbeatEdited, this, [this] {
        saveSettings();
        applyHeartbeatSettings();
    });
    connect(advanced_, &AdvancedSection::resetRequested, this, &SettingsView::resetAllSettings);
    connect(advanced_, &AdvancedSection::forgetRequested, this, [this] {
        // The function is empty by default, and calling an empty std::function throws.
        if (services_.forgetAllData) {
            services_.forgetAllData();
        }
    });
}

SettingsView::~SettingsView()
{
    // The base class hides the window after this object's members are gone; the focused field's
    // "editing finished" must not reach a save by then.
    for (SettingsSection* section : std::as_const(sections_)) {
        // Drops every connection from the section to this view, including the lambdas above, which
        // were connected with this view as their context.
        section->disconnect(this);
    }
}

void SettingsView::setReportFileChooser(std::function<QString()> chooser)
{
    advanced_->setReportFileChooser(std::move(chooser));
}

QCoro::Task<void> SettingsView::sendTestNotification()
{
    return push_->sendTestNotification();
}

QCoro::Task<void> SettingsView::submitDebugInfo()
{
    return advanced_->submitDebugInfo();
}

QCoro::Task<void> SettingsView::saveReport()
{
    return advanced_->saveReport();
}

bool SettingsView::isTestingNotification() const
{
    return push_->isTestingNotification();
}

bool SettingsView::isSubmittingDebug() const
{
    return advanced_->isSubmittingDebug();
}

AppSettings* SettingsView::record() const
{
    // Asked anew on each use and not kept; callers have to expect null while no record exists.
    return services_.context.settingsRecord();
}

void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the application, not restored from being minimized (which keeps what is typed).
    if (!event->spontaneous()) {
        loadSettings();
    }
}

void SettingsView::hideEvent(QHideEvent* event)
{
    // A field still being edited when the window closes is saved, as its end of editing.
    if (record()) {
        // Compared as text after a fresh read of the sections: with 30 stored, a typed "45"
        // differs and is saved, while an unchanged field leaves the record and its modification
        // time alone.
        readFields();
        const SettingsForms::Fields stored = SettingsForms::fieldsFrom(*record());
        if (fields_.refreshInterval != stored.refreshInterval || fields_.heartbeatURL != stored.heartbeatURL ||
            fields_.heartbeatIntervalMinutes != stored.heartbeatIntervalMinutes) {
            saveSettings();
            applyHeartbeatSettings();
        }
    }
    QWidget::hideEvent(event);
}

void SettingsView::loadSettings()
{
    // currentSettings() is called for its effect: the code below dereferences record() without a
    // check, so a record has to exist from here on.
    if (!record()) {
        services_.context.currentSettings();
        services_.context.saveOrLog(QStringLiteral("Failed to save new AppSettings: "));
    }
    fields_ = SettingsForms::fieldsFrom(*record());
    showFields();
    applyHeartbeatSettings();
}

void SettingsView::saveSettings()
{
    AppSettings* settings = record();
    if (!settings) {
        return;
    }
    readFields();
    // fields_ may be changed by this call. With 30 stored and "3" typed, the interval is refused
    // and fields_.refreshInterval is "30" again, which is the text handed to the monitoring
    // section next.
    const SettingsForms::SaveOutcome outcome = SettingsForms::applyFields(fields_, *settings, services_.clock.now());
    monitoring_->showRefusal(outcome.refreshIntervalRefused, fields_.refreshInterval);
    // The number comes from the record because only the refresh interval is put back into the
    // fields after a refusal.
    heartbeat_->showIntervalRefusal(outcome.heartbeatIntervalIgnored,
                                    QString::number(settings->heartbeatIntervalMinutes()));
    services_.context.saveOrLog(QStringLiteral("Failed to save settings: "));
    // Called after each save, whether or not the interval changed, and with the record's value, so
    // a refused entry never reaches the callback.
    if (services_.refreshIntervalSaved) {
        services_.refreshIntervalSaved(settings->refreshInterval());
    }
}

void SettingsView::applyHeartbeatSettings()
{
    if (const AppSettings* settings = record()) {
        services_.heartbeat.applyHeartbeatSettings(settings->enableHeartbeat(), settings->heartbeatURL(),
                                                   settings->heartbeatIntervalMinutes());
    }
}

void SettingsView::resetAllSettings()
{
    if (AppSettings* settings = record()) {
        SettingsForms::resetGeneralSettings(*settings, services_.clock.now());
        // The reset shows what the record holds either way; a later save writes it.
        services_.context.saveOrLog(QStringLiteral("Failed to save settings: "));
    }
    // Runs without a record too, in which case it creates one. With a record it brings the reset
    // values into fields_ and the sections; otherwise the next save would read the old ones back
    // from the widgets.
    loadSettings();
}

void SettingsView::showFields()
{
    for (SettingsSection* section : std::as_const(sections_)) {
        // A section must not emit edited while it is being filled: the save would read the
        // sections still waiting for their values and write their old contents to the record.
        section->showFields(fields_);
    }
}

void SettingsView::readFields()
{
    for (const SettingsSection* section : std::as_const(sections_)) {
        // Each section writes its own part into the same fields_; a field that no section writes
        // keeps the value from the last load.
        section->readFields(fields_);
    }
}

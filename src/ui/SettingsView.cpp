#include "ui/SettingsView.h"

#include "core/BuildInfo.h"
#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/LoginItem.h"
#include "core/PlatformTexts.h"
#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "rules/ShutdownManager.h"
#include "services/DebugLogManager.h"
#include "services/HeartbeatManager.h"
#include "services/TolvexPushManager.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <chrono>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// A group box with a symbol beside its title; returns the box, its contents go into `content`.
QGroupBox* section(const QString& symbol, const QString& title, const QString& objectName, QVBoxLayout*& content)
{
    auto* box = new QGroupBox;
    box->setObjectName(objectName);
    box->setAccessibleName(title);
    content = new QVBoxLayout(box);
    content->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(symbolLabel(symbol, toneColour(Tone::Blue), 18));
    auto* heading = new QLabel(title);
    scaleFont(heading, 1.1, true);
    header->addWidget(heading);
    header->addStretch();
    content->addLayout(header);
    return box;
}

QCheckBox* toggle(const QString& text, const QString& objectName)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    return box;
}

QLineEdit* textField(const QString& objectName, const QString& accessibleName, const QString& placeholder = {})
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setPlaceholderText(placeholder);
    return field;
}

QLabel* note(const QString& text, const QString& objectName = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    makeSecondary(label, 0.9);
    return label;
}

QLabel* subheading(const QString& text)
{
    auto* label = new QLabel(text);
    scaleFont(label, 1.0, true);
    return label;
}

// A link that opens in the browser; none when the build gives no address.
QLabel* link(const QString& text, const QUrl& url, const QString& objectName)
{
    if (url.isEmpty()) {
        return nullptr;
    }
    auto* label =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded), text.toHtmlEscaped()));
    label->setObjectName(objectName);
    label->setAccessibleName(text);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

QProgressBar* busyBar(const QString& accessibleName, const QString& objectName)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(objectName);
    bar->setAccessibleName(accessibleName);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(60);
    bar->hide();
    return bar;
}

QLabel* resultLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

void showResult(QLabel* label, const std::optional<SettingsForms::ResultText>& result)
{
    const QString text = result ? result->text : QString();
    label->setVisible(result.has_value());
    label->setText(text);
    label->setAccessibleName(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColour(result && result->ok ? Tone::Green : Tone::Red));
    label->setPalette(palette);
}

QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        if (widget) {
            layout->addWidget(widget);
        }
    }
    if (stretch) {
        layout->addStretch();
    }
    return holder;
}

} // namespace

SettingsView::~SettingsView()
{
    // The base class hides the window after this object's fields are gone; the focused field's
    // "editing finished" must not reach a save by then.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->disconnect(this);
    }
}

SettingsView::SettingsView(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("settingsView"));
    chooseReportFile_ = [this] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Report"),
                                            folder + QStringLiteral("/orvik-report.txt"),
                                            QStringLiteral("Text files (*.txt)"));
    };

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
    auto* title = new QLabel(QStringLiteral("Settings"));
    title->setAccessibleName(QStringLiteral("Settings"));
    scaleFont(title, 1.6, true);
    header->addWidget(title);
    header->addStretch();
    layout->addLayout(header);

    for (QWidget* box : {generalBox(), menuBarBox(), notificationsBox(), monitoringBox(), pushBox(), shutdownRulesBox(),
                         heartbeatBox(), powerControlBox(), aboutBox(), advancedBox()}) {
        layout->addWidget(box);
    }
    layout->addStretch();
    scroll->setWidget(page);
    updateVisibility();
    updateProgress();
    updateSubmitButton();
}

// --- Group boxes ---------------------------------------------------------------------------------

QWidget* SettingsView::generalBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("gear"), QStringLiteral("General"), QStringLiteral("generalBox"), content);
    launchAtLogin_ = toggle(QStringLiteral("Launch at Login"), QStringLiteral("launchAtLoginToggle"));
    showDockIcon_ = toggle(PlatformTexts::showInTaskBar(), QStringLiteral("showDockIconToggle"));
    content->addWidget(launchAtLogin_);
    content->addWidget(showDockIcon_);
    connect(launchAtLogin_, &QCheckBox::toggled, this, [this](bool on) {
        // The toggle keeps its new value even when the entry could not be written (logged).
        services_.launchAtLogin.update(on);
        saveSettings();
    });
    connect(showDockIcon_, &QCheckBox::toggled, this, [this](bool on) {
        if (services_.setShowDockIcon) {
            services_.setShowDockIcon(on);
        }
        saveSettings();
    });
    return box;
}

QWidget* SettingsView::menuBarBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box =
        section(QStringLiteral("menubar.rectangle"), PlatformTexts::tray(), QStringLiteral("menuBarBox"), content);
    content->addWidget(subheading(PlatformTexts::tray() + QStringLiteral(" Icon Legend")));
    const QList<QPair<QString, QString>> legend{
        {QStringLiteral("bolt.fill"), QStringLiteral("⚡️ Online - UPS running on AC power")},
        {QStringLiteral("bolt.slash"), QStringLiteral("⚡️⃠ On Battery - UPS running on battery power")},
        {QStringLiteral("exclamationmark.triangle.fill"),
         QStringLiteral("⚠️ Low Battery - Battery critically low")},
        {QStringLiteral("bolt.slash"), QStringLiteral("Disconnected - No UPS connected")},
    };
    for (const auto& [symbol, text] : legend) {
        auto* label = new QLabel(text);
        label->setAccessibleName(text);
        content->addWidget(row({symbolLabel(symbol, toneColour(Tone::Primary), 16), label}));
    }
    content->addWidget(note(QStringLiteral("Icons use your system's panel color (adapts to light/dark mode)")));
    return box;
}

QWidget* SettingsView::notificationsBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("bell.fill"), QStringLiteral("Notifications"),
                             QStringLiteral("notificationsBox"), content);
    statusNotifications_ =
        toggle(QStringLiteral("Status Change Notifications"), QStringLiteral("statusNotificationsToggle"));
    playSound_ = toggle(QStringLiteral("Play Sound on Rule Trigger"), QStringLiteral("playSoundToggle"));
    content->addWidget(statusNotifications_);
    content->addWidget(playSound_);
    content->addWidget(note(QStringLiteral("Get notified when UPS status changes or rules are triggered")));
    for (QCheckBox* box : {statusNotifications_, playSound_}) {
        connect(box, &QCheckBox::toggled, this, &SettingsView::saveSettings);
    }
    return box;
}

QWidget* SettingsView::monitoringBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("clock.arrow.circlepath"), QStringLiteral("Monitoring"),
                             QStringLiteral("monitoringBox"), content);
    refreshInterval_ = textField(QStringLiteral("refreshIntervalField"), QStringLiteral("Refresh Interval (seconds)"));
    refreshInterval_->setMaximumWidth(80);
    content->addWidget(row(
        {new QLabel(QStringLiteral("Refresh Interval:")), refreshInterval_, new QLabel(QStringLiteral("seconds"))}));
    refreshIntervalProblem_ = resultLabel(QStringLiteral("refreshIntervalProblem"));
    content->addWidget(refreshIntervalProblem_);
    content->addWidget(note(QStringLiteral("How often to check UPS status (minimum: 5 seconds)")));
    // Saved once the user is done typing: "1" on the way to "10" is not refused.
    connect(refreshInterval_, &QLineEdit::editingFinished, this, &SettingsView::saveSettings);
    return box;
}

QWidget* SettingsView::pushBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box =
        section(QStringLiteral("iphone"), QStringLiteral("Push Notifications"), QStringLiteral("pushBox"), content);
    enablePush_ = toggle(QStringLiteral("Enable Push Notifications"), QStringLiteral("enablePushToggle"));
    content->addWidget(enablePush_);
    connect(enablePush_, &QCheckBox::toggled, this, [this] {
        saveSettings();
        updateVisibility();
    });

    pushDetails_ = new QWidget;
    pushDetails_->setObjectName(QStringLiteral("pushDetails"));
    auto* details = new QVBoxLayout(pushDetails_);
    details->setContentsMargins(0, 4, 0, 0);
    details->setSpacing(8);
    content->addWidget(pushDetails_);

    QColor wash = toneColour(Tone::Blue);
    wash.setAlphaF(0.12);
    auto* about = new TintedBox(wash);
    about->setObjectName(QStringLiteral("aboutPushService"));
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(row({symbolLabel(QStringLiteral("info.circle"), toneColour(Tone::Blue), 16),
                                subheading(QStringLiteral("About Tolvex"))}));
    aboutLayout->addWidget(note(QStringLiteral("Tolvex is a simple push notification service.")));
    aboutLayout->addWidget(
        row({link(QStringLiteral("Download from App Store"), BuildInfo::pushAppLink(), QStringLiteral("pushAppLink")),
             link(QStringLiteral("API Documentation"), BuildInfo::pushDocsLink(), QStringLiteral("pushDocsLink"))}));
    details->addWidget(about);

    details->addWidget(subheading(QStringLiteral("Configuration")));
    token_ = textField(QStringLiteral("tokenField"), QStringLiteral("Token"), QStringLiteral("Token"));
    showToken_ = revealButton(token_, QStringLiteral("token"), QStringLiteral("showTokenButton"));
    auto* tokenRow = new QHBoxLayout;
    tokenRow->addWidget(new QLabel(QStringLiteral("Token")));
    tokenRow->addWidget(token_, 1);
    tokenRow->addWidget(showToken_);
    details->addLayout(tokenRow);
    target_ = textField(QStringLiteral("targetField"), QStringLiteral("Group ID or Device ID"),
                        QStringLiteral("Group ID or Device ID"));
    details->addWidget(target_);
    details->addWidget(
        note(QStringLiteral("Enter either a group ID or device ID - the API automatically handles both")));

    details->addWidget(subheading(QStringLiteral("Optional Fields")));
    iconUrl_ = textField(QStringLiteral("iconUrlField"), QStringLiteral("Icon URL (optional)"),
                         QStringLiteral("Icon URL (optional)"));
    groupType_ = textField(QStringLiteral("groupTypeField"), QStringLiteral("Group Type (optional)"),
                           QStringLiteral("Group Type (optional)"));
    details->addWidget(iconUrl_);
    details->addWidget(groupType_);
    details->addWidget(note(QStringLiteral("Icon URL: Custom icon for notifications\nGroup Type: Thread/group "
                                           "identifier for organizing notifications")));
    // Plain texts without side effects: saved as they are typed, so nothing is lost on closing.
    for (QLineEdit* field : {token_, target_, iconUrl_, groupType_}) {
        connect(field, &QLineEdit::textEdited, this, &SettingsView::saveSettings);
    }

    details->addWidget(subheading(QStringLiteral("Event Notifications")));
    notifyPowerFailure_ = toggle(QStringLiteral("Notify on Power Failure"), QStringLiteral("notifyPowerFailureToggle"));
    notifyPowerRestored_ =
        toggle(QStringLiteral("Notify on Power Restored"), QStringLiteral("notifyPowerRestoredToggle"));
    notifyLowBattery_ = toggle(QStringLiteral("Notify on Low Battery"), QStringLiteral("notifyLowBatteryToggle"));
    notifyDisconnect_ = toggle(QStringLiteral("Notify on Server Disconnect"), QStringLiteral("notifyDisconnectToggle"));
    notifyReconnect_ = toggle(QStringLiteral("Notify on Server Reconnect"), QStringLiteral("notifyReconnectToggle"));
    for (QCheckBox* box :
         {notifyPowerFailure_, notifyPowerRestored_, notifyLowBattery_, notifyDisconnect_, notifyReconnect_}) {
        details->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &SettingsView::saveSettings);
    }

    sendTest_ =
        new QPushButton(SymbolIcons::icon(QStringLiteral("paperplane.fill")), QStringLiteral("Send Test Notification"));
    sendTest_->setObjectName(QStringLiteral("sendTestButton"));
    testProgress_ = busyBar(QStringLiteral("Sending test notification"), QStringLiteral("testProgress"));
    details->addWidget(row({sendTest_, testProgress_}));
    testResult_ = resultLabel(QStringLiteral("testResultLabel"));
    details->addWidget(testResult_);
    connect(sendTest_, &QPushButton::clicked, this,
            [this] { detach(sendTestNotification(), QStringLiteral("Test notification")); });
    return box;
}

QWidget* SettingsView::shutdownRulesBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box =
        section(QStringLiteral("power"), QStringLiteral("Shutdown Rules"), QStringLiteral("shutdownRulesBox"), content);
    content->addWidget(subheading(QStringLiteral("Automatic Shutdown")));
    content->addWidget(new QLabel(QStringLiteral("Configure automatic %1 shutdown based on battery level, runtime, "
                                                 "or UPS status")
                                      .arg(PlatformTexts::computer())));
    content->addWidget(note(QStringLiteral("Create rules to automatically shutdown, sleep, or run scripts when "
                                           "battery reaches critical levels.")));
    auto* configure = new QPushButton(QStringLiteral("Configure Shutdown Rules"));
    configure->setObjectName(QStringLiteral("configureRulesButton"));
    configure->setIcon(SymbolIcons::icon(QStringLiteral("arrow.right")));
    configure->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    content->addWidget(row({configure}));
    connect(configure, &QPushButton::clicked, this, [this] {
        if (services_.openWindow) {
            services_.openWindow(QStringLiteral("rules"));
        }
    });
    return box;
}

QWidget* SettingsView::heartbeatBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("waveform.path.ecg"), QStringLiteral("Heartbeat Monitoring"),
                             QStringLiteral("heartbeatBox"), content);
    enableHeartbeat_ = toggle(QStringLiteral("Enable Heartbeat Monitoring"), QStringLiteral("enableHeartbeatToggle"));
    content->addWidget(enableHeartbeat_);
    content->addWidget(note(QStringLiteral("Send periodic HTTP GET requests to a URL for health monitoring (e.g., "
                                           "status.example.com, uptime monitoring services)")));
    heartbeatDetails_ = new QWidget;
    heartbeatDetails_->setObjectName(QStringLiteral("heartbeatDetails"));
    auto* details = new QVBoxLayout(heartbeatDetails_);
    details->setContentsMargins(0, 4, 0, 0);
    details->addWidget(subheading(QStringLiteral("Configuration")));
    heartbeatUrl_ = textField(QStringLiteral("heartbeatUrlField"), QStringLiteral("Heartbeat URL"),
                              QStringLiteral("Heartbeat URL"));
    details->addWidget(heartbeatUrl_);
    heartbeatUrlProblem_ = resultLabel(QStringLiteral("heartbeatUrlProblem"));
    details->addWidget(heartbeatUrlProblem_);
    heartbeatInterval_ =
        textField(QStringLiteral("heartbeatIntervalField"), QStringLiteral("Heartbeat Interval (minutes)"));
    heartbeatInterval_->setMaximumWidth(80);
    details->addWidget(
        row({new QLabel(QStringLiteral("Interval")), heartbeatInterval_, new QLabel(QStringLiteral("minutes"))}));
    heartbeatIntervalProblem_ = resultLabel(QStringLiteral("heartbeatIntervalProblem"));
    details->addWidget(heartbeatIntervalProblem_);
    content->addWidget(heartbeatDetails_);

    const auto saveAndApply = [this] {
        saveSettings();
        applyHeartbeatSettings();
    };
    connect(enableHeartbeat_, &QCheckBox::toggled, this, [this, saveAndApply] {
        saveAndApply();
        updateVisibility();
    });
    // A heartbeat restarts on each save: only once the user is done typing the address.
    connect(heartbeatUrl_, &QLineEdit::editingFinished, this, [this, saveAndApply] {
        saveAndApply();
        updateVisibility();
    });
    connect(heartbeatInterval_, &QLineEdit::editingFinished, this, saveAndApply);
    return box;
}

QWidget* SettingsView::powerControlBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("powerplug"), QStringLiteral("System Power Control"),
                             QStringLiteral("powerControlBox"), content);
    auto* ready = new QLabel(QStringLiteral("Shutdown System Ready"));
    ready->setAccessibleName(ready->text());
    content->addWidget(row({symbolLabel(QStringLiteral("checkmark.circle.fill"), toneColour(Tone::Green), 16), ready}));
    content->addWidget(note(QStringLiteral("Using %1 for system power control").arg(PlatformTexts::powerService())));
    auto* test = new QPushButton(SymbolIcons::icon(QStringLiteral("testtube.2")), QStringLiteral("Test Shutdown"));
    test->setObjectName(QStringLiteral("testShutdownButton"));
    content->addWidget(row({test}));
    content->addWidget(note(QStringLiteral("Test the shutdown system (will prompt before actual shutdown)")));
    connect(test, &QPushButton::clicked, this,
            [this] { detach(services_.shutdownManager.testShutdown(), QStringLiteral("Shutdown test")); });
    return box;
}

QWidget* SettingsView::aboutBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box =
        section(QStringLiteral("info.circle"), QStringLiteral("About"), QStringLiteral("aboutBox"), content);
    auto* icon = new QLabel;
    icon->setPixmap(SymbolIcons::applicationIcon().pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("Orvik"));
    scaleFont(name, 1.3, true);
    auto* names = new QVBoxLayout;
    names->addWidget(name);
    auto* subtitle = new QLabel(QStringLiteral("Network UPS Tools Client"));
    makeSecondary(subtitle);
    names->addWidget(subtitle);
    auto* identity = new QHBoxLayout;
    identity->addWidget(icon);
    identity->addLayout(names);
    identity->addStretch();
    content->addLayout(identity);
    auto* version = new QLabel(QStringLiteral("Version ") + BuildInfo::version());
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* build = new QLabel(QStringLiteral("Build ") + BuildInfo::buildNumber());
    build->setObjectName(QStringLiteral("buildLabel"));
    content->addWidget(row({version, build}));
    auto* text = new QLabel(QStringLiteral("Monitor your UPS status, configure shutdown rules, and receive "
                                           "notifications when power events occur."));
    text->setWordWrap(true);
    content->addWidget(text);
    const QUrl website = BuildInfo::website();
    auto* made = new QLabel(QStringLiteral("Made with"));
    auto* by = new QLabel(website.isEmpty() ? QStringLiteral("by the Orvik developers")
                                            : QStringLiteral("by the creators of"));
    content->addWidget(row({made, symbolLabel(QStringLiteral("heart.fill"), toneColour(Tone::Red), 14), by,
                            link(website.host(), website, QStringLiteral("websiteLink"))}));
    return box;
}

QWidget* SettingsView::advancedBox()
{
    QVBoxLayout* content = nullptr;
    QGroupBox* box = section(QStringLiteral("wrench.and.screwdriver"), QStringLiteral("Advanced"),
                             QStringLiteral("advancedBox"), content);
    auto* reset = new QPushButton(SymbolIcons::tinted(QStringLiteral("arrow.counterclockwise"), toneColour(Tone::Red)),
                                  QStringLiteral("Reset All Settings"));
    reset->setObjectName(QStringLiteral("resetButton"));
    QPalette palette = reset->palette();
    palette.setColor(QPalette::ButtonText, toneColour(Tone::Red));
    reset->setPalette(palette);
    content->addWidget(row({reset}));
    content->addWidget(note(QStringLiteral("This will reset all settings to their default values. Your servers and "
                                           "rules will not be affected.")));
    connect(reset, &QPushButton::clicked, this, &SettingsView::resetAllSettings);

    content->addWidget(divider());
    content->addWidget(subheading(QStringLiteral("Debug Log Submission")));
    content->addWidget(note(QStringLiteral("Submit diagnostic information to help troubleshoot issues. Includes app "
                                           "version, server configurations (passwords redacted), and NUT server "
                                           "responses.")));
    debugEmail_ = textField(QStringLiteral("debugEmailField"), QStringLiteral("Your email address"),
                            QStringLiteral("Your email address"));
    content->addWidget(debugEmail_);
    auto* concernLabel = new QLabel(QStringLiteral("What issue are you experiencing?"));
    content->addWidget(concernLabel);
    debugConcern_ = new QPlainTextEdit;
    debugConcern_->setObjectName(QStringLiteral("debugConcernEditor"));
    debugConcern_->setAccessibleName(concernLabel->text());
    debugConcern_->setPlaceholderText(QStringLiteral("Please describe the problem you're facing"));
    debugConcern_->setTabChangesFocus(true);
    // Breaking a line anywhere makes Qt measure a pasted blob without spaces over and over (a
    // minute for a megabyte); breaking at words only keeps it under a second.
    debugConcern_->setWordWrapMode(QTextOption::WordWrap);
    debugConcern_->setFixedHeight(90);
    concernLabel->setBuddy(debugConcern_);
    content->addWidget(debugConcern_);

    submitDebug_ =
        new QPushButton(SymbolIcons::icon(QStringLiteral("paperplane.fill")), QStringLiteral("Submit Debug Log"));
    submitDebug_->setObjectName(QStringLiteral("submitDebugButton"));
    submitDebug_->setDefault(true);
    saveReport_ = new QPushButton(QStringLiteral("Save Report…"));
    saveReport_->setObjectName(QStringLiteral("saveReportButton"));
    saveReport_->setToolTip(QStringLiteral("Save the same report to a file, to attach to a bug report"));
    submitProgress_ = busyBar(QStringLiteral("Submitting debug log"), QStringLiteral("submitProgress"));
    content->addWidget(row({submitDebug_, saveReport_, submitProgress_}));
    debugResult_ = resultLabel(QStringLiteral("debugResultLabel"));
    content->addWidget(debugResult_);

    connect(debugEmail_, &QLineEdit::textChanged, this, &SettingsView::updateSubmitButton);
    connect(debugConcern_, &QPlainTextEdit::textChanged, this, &SettingsView::updateSubmitButton);
    connect(submitDebug_, &QPushButton::clicked, this,
            [this] { detach(submitDebugInfo(), QStringLiteral("Debug log submission")); });
    connect(saveReport_, &QPushButton::clicked, this,
            [this] { detach(saveReport(), QStringLiteral("Saving report")); });
    return box;
}

// --- The record ----------------------------------------------------------------------------------

AppSettings* SettingsView::record() const
{
    const QList<AppSettings*> all = services_.context.fetch<AppSettings>();
    return all.isEmpty() ? nullptr : all.first();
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
    if (!record()) {
        services_.context.insert(new AppSettings);
        try {
            services_.context.save();
        } catch (const StoreError& error) {
            logLine(QStringLiteral("Failed to save new AppSettings: ") + error.localizedDescription());
        }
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
    const SettingsForms::SaveOutcome outcome = SettingsForms::applyFields(fields_, *settings, services_.clock.now());
    if (outcome.refreshIntervalRefused) {
        refreshInterval_->setText(fields_.refreshInterval);
    }
    if (outcome.heartbeatIntervalIgnored) {
        heartbeatInterval_->setText(QString::number(settings->heartbeatIntervalMinutes()));
    }
    auto refusal = [](bool refused, const QString& range) {
        return refused ? std::optional(SettingsForms::ResultText::failure(QStringLiteral("✗ ") + range)) : std::nullopt;
    };
    showResult(refreshIntervalProblem_, refusal(outcome.refreshIntervalRefused, SettingsForms::refreshIntervalRange));
    showResult(heartbeatIntervalProblem_,
               refusal(outcome.heartbeatIntervalIgnored, SettingsForms::heartbeatIntervalRange));
    try {
        services_.context.save();
    } catch (const StoreError& error) {
        logLine(QStringLiteral("Failed to save settings: ") + error.localizedDescription());
    }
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
        try {
            services_.context.save();
        } catch (const StoreError&) {
            // The reset shows what the record holds either way; a later save writes it.
        }
    }
    loadSettings();
}

void SettingsView::showFields()
{
    const QList<QWidget*> controls{launchAtLogin_,
                                   showDockIcon_,
                                   statusNotifications_,
                                   playSound_,
                                   refreshInterval_,
                                   enablePush_,
                                   token_,
                                   target_,
                                   iconUrl_,
                                   groupType_,
                                   notifyPowerFailure_,
                                   notifyPowerRestored_,
                                   notifyLowBattery_,
                                   notifyDisconnect_,
                                   notifyReconnect_,
                                   enableHeartbeat_,
                                   heartbeatUrl_,
                                   heartbeatInterval_};
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(size_t(controls.size()));
    for (QWidget* control : controls) {
        blockers.emplace_back(control);
    }
    launchAtLogin_->setChecked(fields_.launchAtLogin);
    showDockIcon_->setChecked(fields_.showDockIcon);
    statusNotifications_->setChecked(fields_.showStatusChangeNotifications);
    playSound_->setChecked(fields_.playSoundOnTrigger);
    refreshInterval_->setText(fields_.refreshInterval);
    enablePush_->setChecked(fields_.enableTolvexPush);
    token_->setText(fields_.tolvexToken);
    target_->setText(fields_.tolvexTargetId);
    iconUrl_->setText(fields_.tolvexIconUrl);
    groupType_->setText(fields_.tolvexGroupType);
    notifyPowerFailure_->setChecked(fields_.notifyOnPowerFailure);
    notifyPowerRestored_->setChecked(fields_.notifyOnPowerRestored);
    notifyLowBattery_->setChecked(fields_.notifyOnLowBattery);
    notifyDisconnect_->setChecked(fields_.notifyOnServerDisconnect);
    notifyReconnect_->setChecked(fields_.notifyOnServerReconnect);
    enableHeartbeat_->setChecked(fields_.enableHeartbeat);
    heartbeatUrl_->setText(fields_.heartbeatURL);
    heartbeatInterval_->setText(fields_.heartbeatIntervalMinutes);
    blockers.clear();
    updateVisibility();
}

void SettingsView::readFields()
{
    fields_.launchAtLogin = launchAtLogin_->isChecked();
    fields_.showDockIcon = showDockIcon_->isChecked();
    fields_.showStatusChangeNotifications = statusNotifications_->isChecked();
    fields_.playSoundOnTrigger = playSound_->isChecked();
    fields_.refreshInterval = refreshInterval_->text();
    fields_.enableTolvexPush = enablePush_->isChecked();
    fields_.tolvexToken = token_->text();
    fields_.tolvexTargetId = target_->text();
    fields_.tolvexIconUrl = iconUrl_->text();
    fields_.tolvexGroupType = groupType_->text();
    fields_.notifyOnPowerFailure = notifyPowerFailure_->isChecked();
    fields_.notifyOnPowerRestored = notifyPowerRestored_->isChecked();
    fields_.notifyOnLowBattery = notifyLowBattery_->isChecked();
    fields_.notifyOnServerDisconnect = notifyDisconnect_->isChecked();
    fields_.notifyOnServerReconnect = notifyReconnect_->isChecked();
    fields_.enableHeartbeat = enableHeartbeat_->isChecked();
    fields_.heartbeatURL = heartbeatUrl_->text();
    fields_.heartbeatIntervalMinutes = heartbeatInterval_->text();
}

void SettingsView::updateVisibility()
{
    pushDetails_->setVisible(enablePush_->isChecked());
    heartbeatDetails_->setVisible(enableHeartbeat_->isChecked());
    // An address the heartbeat cannot use is said here, not only in the log.
    const QString url = heartbeatUrl_->text();
    const bool unusable = !url.isEmpty() && !HeartbeatManager::isUsableUrl(url);
    showResult(heartbeatUrlProblem_, unusable ? std::optional(SettingsForms::ResultText::failure(QStringLiteral(
                                                    "✗ Not an http or https address: no heartbeat is sent")))
                                              : std::nullopt);
}

// --- Actions -------------------------------------------------------------------------------------

QCoro::Task<void> SettingsView::sendTestNotification()
{
    if (isTestingNotification_) {
        co_return;
    }
    QPointer<SettingsView> self(this);
    readFields();
    isTestingNotification_ = true;
    setTestNotificationResult(std::nullopt);
    updateProgress();
    const std::optional<QString> title = QStringLiteral("🧪 Orvik Test Notification");
    const std::optional<QString> groupType =
        fields_.tolvexGroupType.isEmpty() ? SettingsForms::testGroupType : fields_.tolvexGroupType;
    const std::optional<QString> iconUrl =
        SettingsForms::testNotificationIconUrl(fields_.tolvexIconUrl, services_.push.baseURL());
    const QString token = fields_.tolvexToken;
    const QString target = fields_.tolvexTargetId;
    const QString message = QStringLiteral("Your push notification setup is working correctly! You'll receive "
                                           "alerts when your UPS status changes.");
    SettingsForms::ResultText result;
    try {
        co_await services_.push.sendNotification(token, target, title, message, groupType, iconUrl);
        result = SettingsForms::ResultText::success(QStringLiteral("✓ Test notification sent successfully!"));
    } catch (const Error& error) {
        result = SettingsForms::ResultText::failure(QStringLiteral("✗ Failed: ") + error.localizedDescription());
    }
    if (!self) {
        co_return;
    }
    setTestNotificationResult(result);
    isTestingNotification_ = false;
    updateProgress();
}

QCoro::Task<void> SettingsView::submitDebugInfo()
{
    if (!SettingsForms::canSubmitDebugLog(debugEmail_->text(), debugConcern_->toPlainText(), isSubmittingDebug_)) {
        co_return;
    }
    QPointer<SettingsView> self(this);
    const int submission = ++submission_;
    const QString email = debugEmail_->text();
    const QString concern = debugConcern_->toPlainText();
    isSubmittingDebug_ = true;
    setDebugSubmitResult(SettingsForms::ResultText::success(QStringLiteral("Capturing debug information...")));
    updateProgress();
    const QString report = co_await services_.debugLog.generateDebugLog();
    if (!self) {
        co_return;
    }
    setDebugSubmitResult(SettingsForms::ResultText::success(QStringLiteral("Submitting to server...")));
    std::optional<QString> confirmation;
    QString failure;
    try {
        confirmation = co_await services_.debugLog.submitDebugLog(email, concern, report);
    } catch (const Error& error) {
        failure = error.localizedDescription();
    }
    if (!self) {
        co_return;
    }
    isSubmittingDebug_ = false;
    updateProgress();
    if (!confirmation) {
        setDebugSubmitResult(SettingsForms::ResultText::failure(QStringLiteral("✗ Submission failed: ") + failure));
        co_return;
    }
    setDebugSubmitResult(SettingsForms::ResultText::success(QStringLiteral("✓ ") + *confirmation));
    co_await services_.clock.sleep(3s, this);
    if (self && submission_ == submission) {
        debugEmail_->clear();
        debugConcern_->clear();
    }
}

QCoro::Task<void> SettingsView::saveReport()
{
    if (isSubmittingDebug_) {
        co_return;
    }
    const QString path = chooseReportFile_ ? chooseReportFile_() : QString();
    if (path.isEmpty()) {
        co_return;
    }
    QPointer<SettingsView> self(this);
    ++submission_;
    isSubmittingDebug_ = true;
    setDebugSubmitResult(SettingsForms::ResultText::success(QStringLiteral("Capturing debug information...")));
    updateProgress();
    const QString report = co_await services_.debugLog.generateDebugLog();
    if (!self) {
        co_return;
    }
    QSaveFile file(path);
    const QByteArray text = report.toUtf8();
    // A report names the user's servers and settings: it is the user's alone.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(owner) &&
                       file.write(text) == text.size() && file.commit() && QFile::setPermissions(path, owner);
    isSubmittingDebug_ = false;
    updateProgress();
    setDebugSubmitResult(saved ? SettingsForms::ResultText::success(QStringLiteral("✓ Report saved to ") + path)
                               : SettingsForms::ResultText::failure(QStringLiteral("✗ Could not save the report: ") +
                                                                    file.errorString()));
}

void SettingsView::setTestNotificationResult(const std::optional<SettingsForms::ResultText>& result)
{
    showResult(testResult_, result);
}

void SettingsView::setDebugSubmitResult(const std::optional<SettingsForms::ResultText>& result)
{
    showResult(debugResult_, result);
}

void SettingsView::updateProgress()
{
    // The progress indicator takes the symbol's place while the work runs.
    sendTest_->setIcon(isTestingNotification_ ? QIcon() : SymbolIcons::icon(QStringLiteral("paperplane.fill")));
    testProgress_->setVisible(isTestingNotification_);
    sendTest_->setEnabled(!isTestingNotification_);
    submitDebug_->setIcon(isSubmittingDebug_ ? QIcon() : SymbolIcons::icon(QStringLiteral("paperplane.fill")));
    submitProgress_->setVisible(isSubmittingDebug_);
    saveReport_->setEnabled(!isSubmittingDebug_);
    updateSubmitButton();
}

void SettingsView::updateSubmitButton()
{
    submitDebug_->setEnabled(
        SettingsForms::canSubmitDebugLog(debugEmail_->text(), debugConcern_->toPlainText(), isSubmittingDebug_));
}

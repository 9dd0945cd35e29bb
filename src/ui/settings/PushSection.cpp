/*
 * Builds the push settings and sends a trial notification from them. The checkbox at the top shows
 * or hides a details panel that holds everything else; edits in either leave as edited(), and
 * readFields gives out the current values. sendTestNotification uses readFields too, so it tries
 * what is on screen rather than what is stored. It runs as a coroutine: isTesting_ admits one run
 * at a time, and the section may be destroyed while the send is awaited.
 */
#include "ui/settings/PushSection.h"

#include "core/BuildInfo.h"
#include "core/Detach.h"
#include "services/TolvexPushManager.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PushSection)
};
} // namespace

using namespace SettingsParts;

PushSection::PushSection(TolvexPushManager& push)
    : SettingsSection(QStringLiteral("iphone"), Text::tr("Push Notifications"), QStringLiteral("pushBox")), push_(push)
{
    enablePush_ = toggle(Text::tr("Enable Push Notifications"), QStringLiteral("enablePushToggle"));
    content()->addWidget(enablePush_);
    // details_ is created only below; the lambda reads the member when the box is toggled, so the
    // box must not be toggled before the panel exists.
    connect(enablePush_, &QCheckBox::toggled, this, [this](bool on) {
        Q_EMIT edited();
        details_->setVisible(on);
    });

    details_ = new QWidget;
    details_->setObjectName(QStringLiteral("pushDetails"));
    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 4, 0, 0);
    details->setSpacing(8);
    details_->hide();
    content()->addWidget(details_);
    details->addWidget(aboutService());

    details->addWidget(subheading(Text::tr("Configuration")));
    token_ = textField(QStringLiteral("tokenField"), Text::tr("Token"), Text::tr("Token"));
    auto* tokenRow = new QHBoxLayout;
    tokenRow->addWidget(new PlainLabel(Text::tr("Token")));
    tokenRow->addWidget(token_, 1);
    tokenRow->addWidget(revealButton(token_, Text::tr("token"), QStringLiteral("showTokenButton")));
    details->addLayout(tokenRow);
    target_ =
        textField(QStringLiteral("targetField"), Text::tr("Group ID or Device ID"), Text::tr("Group ID or Device ID"));
    details->addWidget(target_);
    details->addWidget(note(Text::tr("Enter either a group ID or device ID - the API automatically handles both")));

    details->addWidget(subheading(Text::tr("Optional Fields")));
    iconUrl_ =
        textField(QStringLiteral("iconUrlField"), Text::tr("Icon URL (optional)"), Text::tr("Icon URL (optional)"));
    groupType_ = textField(QStringLiteral("groupTypeField"), Text::tr("Group Type (optional)"),
                           Text::tr("Group Type (optional)"));
    details->addWidget(iconUrl_);
    details->addWidget(groupType_);
    details->addWidget(note(Text::tr("Icon URL: Custom icon for notifications\nGroup Type: Thread/group "
                                     "identifier for organizing notifications")));
    // Plain texts without side effects: saved as they are typed, so nothing is lost on closing.
    for (QLineEdit* field : {token_, target_, iconUrl_, groupType_}) {
        // textEdited comes from the user's typing, not from setText, so filling the fields in
        // setFields is not taken for an edit.
        connect(field, &QLineEdit::textEdited, this, &SettingsSection::edited);
    }

    details->addWidget(subheading(Text::tr("Event Notifications")));
    notifyPowerFailure_ = toggle(Text::tr("Notify on Power Failure"), QStringLiteral("notifyPowerFailureToggle"));
    notifyPowerRestored_ = toggle(Text::tr("Notify on Power Restored"), QStringLiteral("notifyPowerRestoredToggle"));
    notifyLowBattery_ = toggle(Text::tr("Notify on Low Battery"), QStringLiteral("notifyLowBatteryToggle"));
    notifyDisconnect_ = toggle(Text::tr("Notify on Server Disconnect"), QStringLiteral("notifyDisconnectToggle"));
    notifyReconnect_ = toggle(Text::tr("Notify on Server Reconnect"), QStringLiteral("notifyReconnectToggle"));
    notifyForcedShutdown_ = toggle(Text::tr("Notify on Forced Shutdown"), QStringLiteral("notifyForcedShutdownToggle"));
    // This list sets the order on screen, which differs from the order of creation: forced
    // shutdown comes before the two server events. A new box belongs here as well as in setFields
    // and readFields, or it is neither laid out nor announced.
    for (QCheckBox* box : {notifyPowerFailure_, notifyPowerRestored_, notifyLowBattery_, notifyForcedShutdown_,
                           notifyDisconnect_, notifyReconnect_}) {
        details->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &SettingsSection::edited);
    }

    sendTest_ = new QPushButton(Text::tr("Send Test Notification"));
    sendTest_->setObjectName(QStringLiteral("sendTestButton"));
    testProgress_ = busyBar(Text::tr("Sending test notification"), QStringLiteral("testProgress"));
    details->addWidget(row({sendTest_, testProgress_}));
    testResult_ = resultLabel(QStringLiteral("testResultLabel"));
    details->addWidget(testResult_);
    // The click handler cannot await the coroutine, so detach takes the task; an Error from the
    // send is shown in the result line by the coroutine itself.
    connect(sendTest_, &QPushButton::clicked, this,
            [this] { detach(sendTestNotification(), QStringLiteral("Test notification")); });
    // Needs the button and the bar to exist already; gives the button its first icon and puts both
    // in the idle state.
    setTesting(false);
}

QWidget* PushSection::aboutService()
{
    QColor wash = toneColour(Tone::Blue);
    wash.setAlphaF(0.12);
    auto* about = new TintedBox(wash);
    about->setObjectName(QStringLiteral("aboutPushService"));
    auto* layout = new QVBoxLayout(about);
    layout->addWidget(row({symbolLabel(QStringLiteral("info.circle"), toneColour(Tone::Blue), 16),
                           subheading(Text::tr("About Tolvex"))}));
    layout->addWidget(note(Text::tr("Tolvex is a simple push notification service.")));
    layout->addWidget(
        row({link(Text::tr("Download from App Store"), BuildInfo::pushAppLink(), QStringLiteral("pushAppLink")),
             link(Text::tr("API Documentation"), BuildInfo::pushDocsLink(), QStringLiteral("pushDocsLink"))}));
    // Created without a parent: the details panel becomes its owner when the constructor adds it
    // to the panel's layout.
    return about;
}

void PushSection::setFields(const SettingsForms::Fields& fields)
{
    enablePush_->setChecked(fields.enableTolvexPush);
    token_->setText(fields.tolvexToken);
    target_->setText(fields.tolvexTargetId);
    iconUrl_->setText(fields.tolvexIconUrl);
    groupType_->setText(fields.tolvexGroupType);
    notifyPowerFailure_->setChecked(fields.notifyOnPowerFailure);
    notifyPowerRestored_->setChecked(fields.notifyOnPowerRestored);
    notifyLowBattery_->setChecked(fields.notifyOnLowBattery);
    notifyDisconnect_->setChecked(fields.notifyOnServerDisconnect);
    notifyReconnect_->setChecked(fields.notifyOnServerReconnect);
    notifyForcedShutdown_->setChecked(fields.notifyOnForcedShutdown);
    // Set directly because the toggled handler does not run when the box keeps its value or its
    // signals are held back.
    details_->setVisible(fields.enableTolvexPush);
}

void PushSection::readFields(SettingsForms::Fields& fields) const
{
    fields.enableTolvexPush = enablePush_->isChecked();
    fields.tolvexToken = token_->text();
    fields.tolvexTargetId = target_->text();
    fields.tolvexIconUrl = iconUrl_->text();
    fields.tolvexGroupType = groupType_->text();
    fields.notifyOnPowerFailure = notifyPowerFailure_->isChecked();
    fields.notifyOnPowerRestored = notifyPowerRestored_->isChecked();
    fields.notifyOnLowBattery = notifyLowBattery_->isChecked();
    fields.notifyOnServerDisconnect = notifyDisconnect_->isChecked();
    fields.notifyOnServerReconnect = notifyReconnect_->isChecked();
    fields.notifyOnForcedShutdown = notifyForcedShutdown_->isChecked();
}

QCoro::Task<void> PushSection::sendTestNotification()
{
    // No suspension lies between this check and setTesting(true), so a second call made during a
    // send ends here.
    if (isTesting_) {
        co_return;
    }
    // Kept in the coroutine frame, so it is still readable after the section is destroyed, and is
    // null from then on.
    QPointer<PushSection> self(this);
    // A snapshot taken before the wait: typing during the send does not change what is sent.
    SettingsForms::Fields fields;
    readFields(fields);
    setTesting(true);
    showResult(testResult_, std::nullopt);
    const std::optional<QString> title = Text::tr("🧪 Orvik Test Notification");
    // An empty group type is replaced by the default for tests; "ups" typed into the field is sent
    // as "ups".
    const std::optional<QString> groupType =
        fields.tolvexGroupType.isEmpty() ? SettingsForms::testGroupType : fields.tolvexGroupType;
    const std::optional<QString> iconUrl =
        SettingsForms::testNotificationIconUrl(fields.tolvexIconUrl, push_.baseURL());
    const QString message = Text::tr("Your push notification setup is working correctly! You'll receive "
                                     "alerts when your UPS status changes.");
    SettingsForms::ResultText result;
    try {
        // The title, message and other arguments are locals of the coroutine, so they stay alive
        // across the suspension even if the section does not.
        co_await push_.sendNotification(fields.tolvexToken, fields.tolvexTargetId, title, message, groupType, iconUrl);
        result = SettingsForms::ResultText::success(Text::tr("✓ Test notification sent successfully!"));
    } catch (const Error& error) {
        result = SettingsForms::ResultText::failure(Text::tr("✗ Failed: ") + error.localizedDescription());
    }
    // No member may be touched between the wait and this check; the result is held in a local
    // because testResult_ may be gone with the section.
    if (!self) {
        co_return;
    }
    showResult(testResult_, result);
    setTesting(false);
}

void PushSection::setTesting(bool testing)
{
    // The flag, icon, bar and enabled state change together here, so the guard in
    // sendTestNotification and the look of the button agree.
    isTesting_ = testing;
    // The progress indicator takes the symbol's place while the work runs.
    sendTest_->setIcon(testing ? QIcon() : SymbolIcons::icon(QStringLiteral("paperplane.fill")));
    testProgress_->setVisible(testing);
    sendTest_->setEnabled(!testing);
}

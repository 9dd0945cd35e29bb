/*
 * Shows the stored alert channels as a list and lets the user add, edit, remove and test them. The
 * section keeps no copy of the channels: stored() reads them anew from the settings record, and
 * saveList() writes them and rebuilds the rows through reload(). Secrets go to the keyring, apart
 * from the record. Row numbers double as indexes into the stored list, so the rows must keep its
 * order. Dialogs open without blocking and report back through signals, while a test runs as a
 * coroutine that checks whether the section still exists.
 */
#include "ui/settings/ChannelsSection.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "ui/ChannelForms.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChannelsSection)
};
} // namespace

using namespace SettingsParts;

ChannelsSection::ChannelsSection(ModelContext& context, KeychainManager& keychain, Clock& clock,
                                 ChannelEditor::Tester tester)
    : SettingsSection(QStringLiteral("bell.fill"), Text::tr("Alert Channels"), QStringLiteral("channelsBox")),
      context_(context), keychain_(keychain), clock_(clock), tester_(std::move(tester))
{
    content()->addWidget(note(Text::tr("Power events also go to these: ntfy, Gotify, any webhook (Home "
                                       "Assistant, Discord, Slack...) and e-mail. Tokens and passwords are "
                                       "kept in the keyring.")));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("channelList"));
    list_->setAccessibleName(Text::tr("Alert channels"));
    list_->setMinimumHeight(70);
    list_->setMaximumHeight(130);
    content()->addWidget(list_);

    add_ = new QToolButton;
    add_->setObjectName(QStringLiteral("addChannelButton"));
    add_->setText(Text::tr("Add Channel"));
    add_->setAccessibleName(Text::tr("Add Channel"));
    add_->setIcon(SymbolIcons::icon(QStringLiteral("plus")));
    add_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add_->setPopupMode(QToolButton::InstantPopup);
    // The button is made the menu's parent because setMenu() does not take ownership.
    auto* kinds = new QMenu(add_);
    kinds->setObjectName(QStringLiteral("addChannelMenu"));
    for (AlertChannel::Kind kind : {AlertChannel::Kind::ntfy, AlertChannel::Kind::gotify, AlertChannel::Kind::webhook,
                                    AlertChannel::Kind::email}) {
        QAction* action = kinds->addAction(AlertChannel::kindLabel(kind) + QStringLiteral("…"));
        action->setObjectName(QStringLiteral("add_") + AlertChannel::kindKey(kind));
        // kind is captured by value, as the loop variable is gone by the time an entry is picked.
        connect(action, &QAction::triggered, this, [this, kind] { addChannel(kind); });
    }
    add_->setMenu(kinds);
    edit_ = new QPushButton(Text::tr("Edit…"));
    edit_->setObjectName(QStringLiteral("editChannelButton"));
    remove_ = new QPushButton(Text::tr("Remove…"));
    remove_->setObjectName(QStringLiteral("removeChannelButton"));
    test_ = new QPushButton(Text::tr("Send Test"));
    test_->setObjectName(QStringLiteral("testChannelButton"));
    test_->setIcon(SymbolIcons::icon(QStringLiteral("paperplane.fill")));
    testProgress_ = busyBar(Text::tr("Sending a test"), QStringLiteral("channelsTestProgress"));
    content()->addWidget(row({add_, edit_, remove_, test_, testProgress_}));
    result_ = resultLabel(QStringLiteral("channelsResult"));
    content()->addWidget(result_);

    connect(edit_, &QPushButton::clicked, this, &ChannelsSection::editSelected);
    connect(remove_, &QPushButton::clicked, this, &ChannelsSection::removeSelected);
    connect(test_, &QPushButton::clicked, this, [this] { detach(testSelected(), QStringLiteral("Channel test")); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &ChannelsSection::editSelected);
    connect(list_, &QListWidget::currentRowChanged, this, &ChannelsSection::updateButtons);
    // Comes last, since filling the list runs updateButtons(), which needs the edit, remove and
    // test buttons to exist.
    reload();
}

// The fields passed in are ignored: the channels come from the context, so new settings mean just
// building the rows again.
void ChannelsSection::setFields(const SettingsForms::Fields&)
{
    reload();
}

QList<AlertChannel> ChannelsSection::stored() const
{
    return channelsOf(context_.settingsRecord());
}

// Gives nothing when no row is chosen (currentRow() is -1) or when the stored list has become too
// short for the row on screen.
std::optional<AlertChannel> ChannelsSection::selected() const
{
    const QList<AlertChannel> channels = stored();
    const int index = list_->currentRow();
    return index >= 0 && index < channels.size() ? std::optional(channels.at(index)) : std::nullopt;
}

void ChannelsSection::reload()
{
    const int row = list_->currentRow();
    list_->clear();
    for (const AlertChannel& channel : stored()) {
        auto* item = new QListWidgetItem(channel.name + QStringLiteral("\n") + ChannelForms::summary(channel));
        item->setIcon(SymbolIcons::icon(channel.kind == AlertChannel::Kind::email ? QStringLiteral("paperplane.fill")
                                                                                  : QStringLiteral("bell.fill")));
        // A disabled channel is dimmed but its row stays selectable, so it can still be edited,
        // removed and tested.
        if (!channel.enabled) {
            item->setForeground(palette().color(QPalette::PlaceholderText));
        }
        list_->addItem(item);
    }
    list_->setVisible(list_->count() > 0);
    // Keeps the choice near where it was. When the last of three rows is removed, row is 2 and
    // count() is 2, so min(2, 1) picks row 1. On the first fill row is -1 and is raised to 0. An
    // empty list gives -1, no choice.
    list_->setCurrentRow(std::min(std::max(row, 0), list_->count() - 1));
    updateButtons();
}

void ChannelsSection::updateButtons()
{
    const bool chosen = list_->currentRow() >= 0;
    edit_->setEnabled(chosen);
    remove_->setEnabled(chosen);
    // One test runs at a time, whichever channel is chosen; editing and removing stay possible
    // meanwhile.
    test_->setEnabled(chosen && !testing_);
}

void ChannelsSection::say(const std::optional<SettingsForms::ResultText>& result)
{
    showResult(result_, result);
}

// open() returns at once, so the outcome arrives through accepted, where the channel and secret
// are read while the editor still exists; it deletes itself after closing. The result label is
// cleared only when store() succeeds, as a failure has just put its message there.
ChannelEditor* ChannelsSection::openEditor(const AlertChannel& channel, const AlertChannelSecret& secret)
{
    auto* editor = new ChannelEditor(channel, secret, tester_, window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor] {
        if (store(editor->channel(), editor->secret())) {
            say(std::nullopt);
        }
    });
    editor->open();
    return editor;
}

ChannelEditor* ChannelsSection::addChannel(AlertChannel::Kind kind)
{
    // The new channel is a draft: this section adds it to the list and the keyring only once the
    // editor is accepted.
    return openEditor(AlertChannel::make(kind, AlertChannel::kindLabel(kind)), {});
}

ChannelEditor* ChannelsSection::editSelected()
{
    const std::optional<AlertChannel> channel = selected();
    if (!channel) {
        return nullptr;
    }
    return openEditor(*channel, storedSecret(keychain_, *channel));
}

// The secret goes first and the record second: if the keyring refuses, the stored list is
// unchanged and no channel is saved without the secret it needs. An empty secret deletes the
// account's entry, so a token the user has cleared does not stay behind.
bool ChannelsSection::store(const AlertChannel& channel, const AlertChannelSecret& secret)
{
    try {
        if (secret.isEmpty()) {
            keychain_.deleteCredentials(channel.secretAccount());
        } else {
            keychain_.saveCredentials(std::nullopt, QString::fromUtf8(secret.toJson()), channel.secretAccount(),
                                      Text::tr("Orvik: alert channel %1").arg(channel.name));
        }
    } catch (const KeychainError& error) {
        say(SettingsForms::ResultText::failure(
            Text::tr("✗ The keyring did not take the channel's secret, so \"%1\" was not saved: %2")
                .arg(channel.name, error.localizedDescription())));
        return false;
    }
    saveList(ChannelForms::withChannel(stored(), channel));
    return true;
}

void ChannelsSection::saveList(const QList<AlertChannel>& channels)
{
    AppSettings* settings = context_.currentSettings();
    // With no channels left the setting becomes no value at all, not an empty JSON list.
    settings->setAlertChannels(channels.isEmpty() ? std::nullopt : std::optional(channelsToJson(channels)));
    settings->setModifiedAt(clock_.now());
    context_.saveLoggingFailure(clock_.now());
    reload();
}

QWidget* ChannelsSection::removeSelected()
{
    const std::optional<AlertChannel> channel = selected();
    if (!channel) {
        return nullptr;
    }
    auto* question =
        new QMessageBox(QMessageBox::Warning, Text::tr("Remove Channel"),
                        Text::tr("Remove the channel \"%1\"?").arg(channel->name), QMessageBox::NoButton, window());
    question->setInformativeText(Text::tr("Its settings and its secret in the keyring are deleted, and so are "
                                          "the alerts it has not delivered yet."));
    question->setObjectName(QStringLiteral("removeChannelQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* cancel = question->addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* confirm = question->addButton(Text::tr("Remove"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmRemoveChannelButton"));
    question->setDefaultButton(cancel);
    // The id is captured, not the row: the question does not block, and the rows may change before
    // it is answered.
    connect(confirm, &QPushButton::clicked, this, [this, id = channel->id] { remove(id); });
    question->open();
    return question;
}

// Unlike in store(), a keyring failure is reported but does not stop the work: the record goes
// either way. The message outlasts saveList(), because reload() does not touch the result label.
void ChannelsSection::remove(const QUuid& id)
{
    for (const AlertChannel& channel : stored()) {
        if (channel.id == id) {
            try {
                keychain_.deleteCredentials(channel.secretAccount());
            } catch (const KeychainError& error) {
                say(SettingsForms::ResultText::failure(
                    Text::tr("✗ The channel was removed, but its secret stays in the keyring: ") +
                    error.localizedDescription()));
            }
        }
    }
    saveList(ChannelForms::withoutChannel(stored(), id));
}

QCoro::Task<void> ChannelsSection::testSelected()
{
    const std::optional<AlertChannel> channel = selected();
    // An empty tester_ would throw when called, and a second run would share the flag and progress
    // bar of the first.
    if (!channel || testing_ || !tester_) {
        co_return;
    }
    QPointer<ChannelsSection> self(this);
    testing_ = true;
    testProgress_->show();
    say(std::nullopt);
    updateButtons();
    // The test uses what is stored, not what an open editor shows. Channel and secret are locals
    // of the coroutine, so they outlive the await whatever happens to the selection.
    const AlertChannelSecret secret = storedSecret(keychain_, *channel);
    // The task made first: its arguments must not be temporaries of the await.
    QCoro::Task<AlertAnswer> test = tester_(*channel, secret);
    const AlertAnswer answer = co_await std::move(test);
    if (!self) {
        co_return;
    }
    testing_ = false;
    testProgress_->hide();
    SettingsForms::ResultText result = ChannelForms::testResult(answer);
    // The name goes in front because another row may be chosen by the time the answer comes.
    result.text = channel->name + QStringLiteral(": ") + result.text;
    say(result);
    updateButtons();
}

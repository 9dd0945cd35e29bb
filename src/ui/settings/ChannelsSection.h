#pragma once

#include "ui/ChannelEditor.h"
#include "ui/settings/SettingsSection.h"

#include <QCoroTask>
#include <QPointer>

class Clock;
class KeychainManager;
class ModelContext;
class QListWidget;
class QPushButton;
class QToolButton;

// "Alert Channels": the places alerts go besides the desktop and the push service (ntfy, Gotify,
// webhooks, e-mail). Each change is saved at once: the channel in the settings record, its
// secret in the keyring (a channel whose secret the keyring does not take is not saved).
class ChannelsSection : public SettingsSection
{
    Q_OBJECT
public:
    ChannelsSection(ModelContext& context, KeychainManager& keychain, Clock& clock, ChannelEditor::Tester tester);

    // The records may have changed while the window was hidden.
    void reload();
    ChannelEditor* addChannel(AlertChannel::Kind kind);
    ChannelEditor* editSelected();
    QWidget* removeSelected();
    QCoro::Task<void> testSelected();

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QList<AlertChannel> stored() const;
    std::optional<AlertChannel> selected() const;
    ChannelEditor* openEditor(const AlertChannel& channel, const AlertChannelSecret& secret);
    // Saves `channel` (and its secret) in place of the stored one; false, and said, when it could not.
    bool store(const AlertChannel& channel, const AlertChannelSecret& secret);
    void remove(const QUuid& id);
    void saveList(const QList<AlertChannel>& channels);
    void updateButtons();
    void say(const std::optional<SettingsForms::ResultText>& result);

    ModelContext& context_;
    KeychainManager& keychain_;
    Clock& clock_;
    ChannelEditor::Tester tester_;
    bool testing_ = false;
    QListWidget* list_;
    QToolButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* test_;
    QProgressBar* testProgress_;
    QLabel* result_;
};

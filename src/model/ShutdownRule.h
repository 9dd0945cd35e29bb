/*
 * Holds one rule's stored settings together with the in-memory record of how long its condition
 * has been true. Stored fields are changed through Record::assign, which emits changed() only for
 * a real difference, and that marks the rule for saving. The running state has a wall-clock start
 * and a monotonic start, which are set together and cleared together, and it reports through its
 * own signal. The link to the server is two-sided, so it is changed from the rule and mirrored in
 * the server's list.
 */
#pragma once

#include "model/Enumerations.h"
#include "model/Record.h"

#include <chrono>
#include <optional>
#include <QDateTime>
#include <QPointer>

// Only pointers to the server are needed here. NUTServer.h declares this class in the same way, so
// neither header includes the other; the members that use the server are defined in Records.cpp,
// where both types are complete.
class NUTServer;

// An automation rule of one server: when its condition has held for its hold time, its action runs.
class ShutdownRule : public Record
{
    Q_OBJECT
public:
    ShutdownRule(QString name, ShutdownConditionType conditionType, ShutdownAction action,
                 ComparisonOperator comparisonOperator);
    ShutdownRule(RestoreTag, QUuid id);
    ~ShutdownRule() override;

    QString name() const { return name_; }
    void setName(const QString& value) { assign(name_, value); }
    // The owning server; a rule without one is unassigned and never evaluated.
    NUTServer* server() const;
    // Updates both servers' lists as well as this rule; null leaves the rule unassigned.
    void setServer(NUTServer* server);
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(const bool& value) { assign(isEnabled_, value); }
    ShutdownConditionType conditionType() const { return conditionType_; }
    void setConditionType(const ShutdownConditionType& value) { assign(conditionType_, value); }
    ComparisonOperator comparisonOperator() const { return comparisonOperator_; }
    void setComparisonOperator(const ComparisonOperator& value) { assign(comparisonOperator_, value); }
    // Absent is not the same as 0: it is stored as NULL and comes back as absent.
    std::optional<double> thresholdValue() const { return thresholdValue_; }
    void setThresholdValue(const std::optional<double>& value) { assign(thresholdValue_, value); }
    std::optional<double> secondaryThresholdValue() const { return secondaryThresholdValue_; }
    void setSecondaryThresholdValue(const std::optional<double>& value) { assign(secondaryThresholdValue_, value); }
    ShutdownAction action() const { return action_; }
    void setAction(const ShutdownAction& value) { assign(action_, value); }
    int delaySeconds() const { return delaySeconds_; }
    void setDelaySeconds(const int& value) { assign(delaySeconds_, value); }
    std::optional<QString> scriptPath() const { return scriptPath_; }
    void setScriptPath(const std::optional<QString>& value) { assign(scriptPath_, value); }
    bool showNotification() const { return showNotification_; }
    void setShowNotification(const bool& value) { assign(showNotification_, value); }
    std::optional<QString> notificationMessage() const { return notificationMessage_; }
    void setNotificationMessage(const std::optional<QString>& value) { assign(notificationMessage_, value); }
    int minimumDuration() const { return minimumDuration_; }
    void setMinimumDuration(const int& value) { assign(minimumDuration_, value); }
    QDateTime createdAt() const { return createdAt_; }
    void setCreatedAt(const QDateTime& value) { assign(createdAt_, value); }
    QDateTime modifiedAt() const { return modifiedAt_; }
    // The other setters do not touch this time, so whoever edits a rule must set it too.
    void setModifiedAt(const QDateTime& value) { assign(modifiedAt_, value); }
    std::optional<QDateTime> lastTriggeredAt() const { return lastTriggeredAt_; }
    // Goes through assign, so unlike the condition's start it counts as a change to be saved.
    void setLastTriggeredAt(const std::optional<QDateTime>& value) { assign(lastTriggeredAt_, value); }
    // In memory only, never stored: the start of the current unbroken run of true evaluations.
    // It has its own signal, so that the bookkeeping of every tick does not count as an unsaved edit.
    std::optional<QDateTime> conditionMetSince() const { return conditionMetSince_; }
    void setConditionMetSince(const std::optional<QDateTime>& value)
    {
        // Done before the comparison and the signal, so a slot that sees no start never finds a
        // leftover monotonic time.
        if (!value) {
            conditionMetMonotonic_.reset();
        }
        // Compared by hand because assign would emit changed() and mark the rule as edited.
        if (conditionMetSince_ != value) {
            conditionMetSince_ = value;
            Q_EMIT conditionMetSinceChanged();
        }
    }
    // The same start on the monotonic clock (Clock::monotonic), which the hold time is measured
    // on; cleared with conditionMetSince.
    std::optional<std::chrono::milliseconds> conditionMetMonotonic() const { return conditionMetMonotonic_; }
    // Begins a run with both clocks. Calling it again with the same `since` replaces the monotonic
    // start without a signal.
    void setConditionMet(const QDateTime& since, std::chrono::milliseconds monotonic)
    {
        setConditionMetSince(since);
        conditionMetMonotonic_ = monotonic;
    }

Q_SIGNALS:
    void conditionMetSinceChanged();

private:
    QString name_;
    // Becomes null by itself when the server is destroyed, so the rule's destructor can test it
    // whichever of the two goes first.
    QPointer<NUTServer> server_;
    bool isEnabled_ = true;
    // This default, like those of the operator and the action, matters only for a restored rule;
    // the other constructor replaces all three.
    ShutdownConditionType conditionType_ = ShutdownConditionType::batteryCharge;
    ComparisonOperator comparisonOperator_ = ComparisonOperator::lessThan;
    std::optional<double> thresholdValue_;
    std::optional<double> secondaryThresholdValue_;
    ShutdownAction action_ = ShutdownAction::notifyOnly;
    int delaySeconds_ = 60;
    std::optional<QString> scriptPath_;
    bool showNotification_ = true;
    std::optional<QString> notificationMessage_;
    int minimumDuration_ = 30;
    QDateTime createdAt_;
    QDateTime modifiedAt_;
    std::optional<QDateTime> lastTriggeredAt_;
    std::optional<QDateTime> conditionMetSince_;
    std::optional<std::chrono::milliseconds> conditionMetMonotonic_;
};

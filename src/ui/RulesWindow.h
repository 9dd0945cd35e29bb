#pragma once

#include "ui/RuleEditor.h"
#include "ui/Widgets.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class BatchedRows;
class Clock;
class ModelContext;
class MonitorView;
class NUTServer;
class QPushButton;
class QVBoxLayout;
class ShutdownRule;

// "Shutdown Rules": the rules grouped by server, with test, enable/disable, edit and delete.
class RulesWindow : public QWidget
{
    Q_OBJECT
public:
    RulesWindow(ModelContext& context, MonitorView& monitor, Clock& clock, QWidget* parent = nullptr);

    // Opens the sheet, for a new rule when `rule` is null.
    RuleEditor* openEditor(ShutdownRule* rule);
    RuleEditor* editor() const { return editor_; }
    // Tests the rule against its server's latest status; the answer shows for 8 seconds.
    void testRule(ShutdownRule* rule);
    void rebuild();

private:
    struct TestResult
    {
        bool passed = false;
        QString text;
        int generation = 0;
        bool operator==(const TestResult&) const = default;
    };
    // All a rule's row shows: a row is built again only when this changes.
    struct ShownRule
    {
        QString name;
        bool enabled = true;
        QString summary;
        int holdSeconds = 0;
        bool notifies = false;
        QString lastRun;
        std::optional<TestResult> test;
        bool testable = false;
        bool operator==(const ShownRule&) const = default;
    };
    ShownRule shownRule(const ShutdownRule& rule, bool testable) const;
    void scheduleRebuild();
    QWidget* rowWidget(ShutdownRule* rule, bool testable);
    QWidget* sectionHeader(const QString& title);

    ModelContext& context_;
    MonitorView& monitor_;
    Clock& clock_;
    QPushButton* addButton_;
    BatchedRows* rows_;
    QPointer<RuleEditor> editor_;
    QHash<QUuid, TestResult> testResults_;
    QHash<QUuid, ShownRule> shownRules_; // what each row on screen shows
    int testGeneration_ = 0;
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};

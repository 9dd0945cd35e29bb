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
    };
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
    int testGeneration_ = 0;
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};

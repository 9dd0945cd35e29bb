/*
 * Shows the shutdown rules as a list grouped by server, and lets the user test, switch, edit,
 * delete and add them. Changes to records and test results lead to scheduleRebuild(), and
 * rebuild() then fetches the records anew. For each rule it compares a ShownRule snapshot with the
 * one kept in shownRules_, so that only rows with a difference are marked for building. Row
 * buttons change the record and save it through the context, leaving the display to the next
 * rebuild. Test answers live in testResults_ by rule id, outside the records, and a detached task
 * removes them after a while.
 */
#include "ui/RulesWindow.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "monitor/MonitorAccess.h"
#include "rules/RuleEvaluation.h"
#include "ui/RuleEditor.h"
#include "ui/RuleForms.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <chrono>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RulesWindow)
};
} // namespace

namespace {

// A small symbol and a caption, for the third line of a row.
QLabel* caption(const QString& symbol, const QString& text, const QString& objectName)
{
    // Created without a parent; the layout it is added to hands it to the row's frame.
    auto* label = new IconLabel(symbol, QPalette().color(QPalette::PlaceholderText), 13, text);
    label->setObjectName(objectName);
    makeSecondary(label, 0.85);
    label->setContentsMargins(17, 0, 8, 0);
    return label;
}

} // namespace

RulesWindow::RulesWindow(ModelContext& context, MonitorView& monitor, Clock& clock, QWidget* parent)
    : QWidget(parent), context_(context), monitor_(monitor), clock_(clock)
{
    const ListPage page = buildListPage(this, Text::tr("Shutdown Rules"), Text::tr("Add Rule..."),
                                        QStringLiteral("addRuleButton"), QStringLiteral("ruleList"));
    // rebuild() uses both pointers, so they must be set before its first call at the end of the
    // constructor.
    rows_ = page.rows;
    addButton_ = page.addButton;
    connect(addButton_, &QPushButton::clicked, this, [this] { openEditor(nullptr); });

    connect(&context_, &ModelContext::recordsChanged, this, &RulesWindow::scheduleRebuild);
    rebuild();
}

void RulesWindow::scheduleRebuild()
{
    // Signals come here instead of to rebuild(), so a burst of record changes goes through the one
    // CoalescedCall.
    rebuilds_.request();
}

QWidget* RulesWindow::sectionHeader(const QString& title)
{
    auto* label = new PlainLabel(title);
    label->setObjectName(QStringLiteral("sectionHeader"));
    label->setTextFormat(Qt::PlainText);
    scaleFont(label, 1.05, true);
    return label;
}

void RulesWindow::rebuild()
{
    const QList<NUTServer*> servers = context_.fetch<NUTServer>();
    // The order is by name and case-sensitive, so "Zeta" comes before "alpha". It reaches the
    // screen only for unassigned rules; server sections keep the order of shutdownRules().
    const QList<ShutdownRule*> rules = context_.fetch<ShutdownRule>(
        {}, [](const ShutdownRule& a, const ShutdownRule& b) { return QString::compare(a.name(), b.name()) < 0; });
    addButton_->setEnabled(!servers.isEmpty());
    for (NUTServer* server : servers) {
        // rebuild() runs again and again over the same records. Without UniqueConnection each run
        // would add another connection, and one change would ask for many rebuilds. Qt needs a
        // member function for this check, so a lambda cannot take its place.
        connect(server, &Record::changed, this, &RulesWindow::scheduleRebuild, Qt::UniqueConnection);
    }
    for (ShutdownRule* rule : rules) {
        // A rule that runs gets a new "Last:" time; an edit anywhere shows at once.
        connect(rule, &Record::changed, this, &RulesWindow::scheduleRebuild, Qt::UniqueConnection);
    }
    if (servers.isEmpty()) {
        // The panel replaces the rows, so the snapshots are forgotten as well. Otherwise a rule
        // unchanged since then would later count as already on screen.
        shownRules_.clear();
        rows_->showAlone(emptyStatePanel(QStringLiteral("server.rack"), Text::tr("No Servers"),
                                         Text::tr("Add a server first before creating rules")));
        return;
    }
    // Reached only when there is a server, so the button offered here can open an editor that has
    // one to choose.
    if (rules.isEmpty()) {
        auto* add = new QPushButton(Text::tr("Add Rule..."));
        add->setObjectName(QStringLiteral("emptyAddRuleButton"));
        connect(add, &QPushButton::clicked, this, [this] { openEditor(nullptr); });
        shownRules_.clear();
        rows_->showAlone(emptyStatePanel(QStringLiteral("list.bullet.clipboard"), Text::tr("No Rules"),
                                         Text::tr("Add a shutdown rule to automate actions based on UPS status"), add));
        return;
    }
    // Only the rows that show something new are built again.
    QList<BatchedRows::KeyedRow> rows;
    // Filled from nothing on each run and swapped in at the end, which drops the snapshots of
    // deleted rules.
    QHash<QUuid, ShownRule> shown;
    const auto addSection = [&](const QString& title, const QList<ShutdownRule*>& sectionRules, bool testable) {
        // The prefix keeps a section's key apart from the rule ids used as keys for the rows.
        rows << BatchedRows::KeyedRow{QStringLiteral("section ") + title, false,
                                      [this, title] { return sectionHeader(title); }};
        for (ShutdownRule* rule : sectionRules) {
            const ShownRule look = shownRule(*rule, testable);
            const auto before = shownRules_.constFind(rule->id());
            // The flag is true for a rule with no snapshot or a different one. The builder holds a
            // QPointer because the rule may be deleted before it is called; an empty widget then
            // takes the row's place.
            rows << BatchedRows::KeyedRow{rule->idText(), before == shownRules_.cend() || *before != look,
                                          [this, record = QPointer<ShutdownRule>(rule), testable]() -> QWidget* {
                                              return record ? rowWidget(record, testable) : new QWidget;
                                          }};
            shown.insert(rule->id(), look);
        }
    };
    for (NUTServer* server : servers) {
        const QList<ShutdownRule*> own = server->shutdownRules();
        // A server without rules gets no header.
        if (!own.isEmpty()) {
            addSection(server->name(), own, true);
        }
    }
    QList<ShutdownRule*> unassigned;
    for (ShutdownRule* rule : rules) {
        if (!rule->server()) {
            unassigned << rule;
        }
    }
    if (!unassigned.isEmpty()) {
        // Without a server there is no status to test against, so these rows get no test button.
        addSection(Text::tr("Unassigned Rules"), unassigned, false);
    }
    rows_->update(rows);
    shownRules_ = shown;
}

RulesWindow::ShownRule RulesWindow::shownRule(const ShutdownRule& rule, bool testable) const
{
    const std::optional<QDateTime> last = rule.lastTriggeredAt();
    const auto test = testResults_.constFind(rule.id());
    // The values are matched to the fields of ShownRule by position, so both must keep the same
    // order. The time is compared as text: 125 and 170 seconds both read "2m ago" and do not cause
    // a new row.
    return {rule.name(),
            rule.isEnabled(),
            ruleSummary(rule),
            rule.minimumDuration(),
            rule.showNotification(),
            last ? RuleForms::relativeTimeText(*last, clock_.now()) : QString(),
            test == testResults_.cend() ? std::nullopt : std::optional<TestResult>(*test),
            testable};
}

QWidget* RulesWindow::rowWidget(ShutdownRule* rule, bool testable)
{
    // Whatever the row displays must also be in shownRule(), or a change to it would leave the old
    // row standing.
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ruleRow"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAccessibleName(rule->name());
    auto* layout = new QHBoxLayout(frame);
    auto* text = new QVBoxLayout;
    auto* headline = new QHBoxLayout;
    auto* name = new PlainLabel(rule->name());
    name->setObjectName(QStringLiteral("ruleName"));
    // The name is the user's own text; as plain text, markup typed into it is shown and not
    // interpreted.
    name->setTextFormat(Qt::PlainText);
    scaleFont(name, 1.1, true);
    headline->addWidget(name);
    if (!rule->isEnabled()) {
        auto* disabled =
            new BadgeLabel(Text::tr("Disabled"), QColor(0, 0, 0, 20), palette().color(QPalette::PlaceholderText));
        disabled->setObjectName(QStringLiteral("disabledBadge"));
        scaleFont(disabled, 0.85);
        headline->addWidget(disabled);
    }
    headline->addStretch();
    text->addLayout(headline);
    auto* summary = new PlainLabel(ruleSummary(*rule));
    summary->setObjectName(QStringLiteral("ruleSummary"));
    summary->setTextFormat(Qt::PlainText);
    makeSecondary(summary, 0.92);
    text->addWidget(summary);
    auto* captions = new QHBoxLayout;
    captions->addWidget(caption(QStringLiteral("timer"), Text::tr("%1s hold").arg(rule->minimumDuration()),
                                QStringLiteral("ruleHold")));
    if (rule->showNotification()) {
        captions->addWidget(caption(QStringLiteral("bell.fill"), Text::tr("Notify"), QStringLiteral("ruleNotify")));
    }
    if (const std::optional<QDateTime> last = rule->lastTriggeredAt()) {
        captions->addWidget(caption(QStringLiteral("clock.arrow.circlepath"),
                                    Text::tr("Last: ") + RuleForms::relativeTimeText(*last, clock_.now()),
                                    QStringLiteral("ruleLast")));
    }
    captions->addStretch();
    text->addLayout(captions);
    // The entry exists only while a test answer is being shown, so the box vanishes with the first
    // rebuild after its removal.
    const auto result = testResults_.constFind(rule->id());
    if (result != testResults_.cend()) {
        const QColor colour = toneColour(result->passed ? Tone::Green : Tone::Orange);
        // A copy is made faint for the background, so the symbol keeps the full colour.
        QColor tint = colour;
        tint.setAlphaF(0.12);
        auto* box = new TintedBox(tint);
        box->setObjectName(QStringLiteral("testResultBox"));
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(6, 3, 6, 3);
        boxLayout->addWidget(
            symbolLabel(result->passed ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill"),
                        colour, 14));
        auto* label = new PlainLabel(result->text);
        label->setObjectName(QStringLiteral("testResult"));
        label->setWordWrap(true);
        boxLayout->addWidget(label, 1);
        text->addWidget(box);
    }
    // Joining the nested layouts to the frame's layout makes the frame the parent of the labels
    // added above; until then they have none. The stretch of 1 pushes the buttons to the right
    // edge.
    layout->addLayout(text, 1);

    // The handlers below hold this guarded pointer, since the rule can be deleted while its row is
    // still on screen. They check it on each click.
    QPointer<ShutdownRule> record(rule);
    if (testable) {
        QToolButton* test = iconButton(QStringLiteral("play.circle.fill"), Tone::Blue,
                                       Text::tr("Test rule against current UPS data"), QStringLiteral("testButton"));
        connect(test, &QToolButton::clicked, this, [this, record] {
            if (record) {
                testRule(record);
            }
        });
        layout->addWidget(test);
    }
    const bool enabled = rule->isEnabled();
    QToolButton* toggle = enabled ? iconButton(QStringLiteral("pause.circle.fill"), Tone::Orange,
                                               Text::tr("Disable this rule"), QStringLiteral("toggleButton"))
                                  : iconButton(QStringLiteral("play.circle.fill"), Tone::Green,
                                               Text::tr("Enable this rule"), QStringLiteral("toggleButton"));
    connect(toggle, &QToolButton::clicked, this, [this, record] {
        if (!record) {
            return;
        }
        // Reads the state at the time of the click, not the value of enabled from when the row was
        // built, which may be out of date.
        record->setIsEnabled(!record->isEnabled());
        record->setModifiedAt(clock_.now());
        context_.saveOrLog(QStringLiteral("ERROR: Failed to toggle rule: "));
    });
    QToolButton* edit = iconButton(QStringLiteral("pencil.circle.fill"), Tone::Blue, Text::tr("Edit rule"),
                                   QStringLiteral("editButton"));
    connect(edit, &QToolButton::clicked, this, [this, record] {
        if (record) {
            openEditor(record);
        }
    });
    QToolButton* remove = iconButton(QStringLiteral("trash.circle.fill"), Tone::Red, Text::tr("Delete this rule"),
                                     QStringLiteral("deleteButton"));
    connect(remove, &QToolButton::clicked, this, [this, record] {
        if (!record) {
            return;
        }
        // The row is not removed here; it goes when a rebuild no longer finds the rule among the
        // records.
        context_.deleteRecord(record);
        context_.saveOrLog(QStringLiteral("ERROR: Failed to delete rule: "));
    });
    for (QToolButton* button : {toggle, edit, remove}) {
        layout->addWidget(button);
    }
    return frame;
}

void RulesWindow::testRule(ShutdownRule* rule)
{
    NUTServer* server = rule->server();
    // Guards direct callers, as rows without a server have no test button.
    if (!server) {
        return;
    }
    const QHash<QUuid, UPSStatus>& statuses = monitor_.currentStatuses();
    const auto found = statuses.constFind(server->id());
    // A server without an entry gives an absent status, which RuleForms::testRule() answers with
    // its "No data" text.
    const std::optional<UPSStatus> status = found == statuses.cend() ? std::nullopt : std::optional<UPSStatus>(*found);
    const auto [passed, text] = RuleForms::testRule(*rule, server->name(), status);
    // One counter serves all rules and starts at 1 here, so no test has generation 0, the value of
    // a default TestResult. As part of the comparison in ShownRule, it also makes a repeated test
    // with the same answer count as new.
    const int generation = ++testGeneration_;
    const QUuid id = rule->id();
    testResults_.insert(id, {passed, text, generation});
    scheduleRebuild();
    // The answer goes away 8 seconds later, unless a newer test of the rule replaced it.
    detach(
        [](QPointer<RulesWindow> self, Clock& clock, QUuid id, int generation) -> QCoro::Task<void> {
            // The task outlives the lambda, so what it needs is passed as parameters, which the
            // coroutine keeps, and not as captures, which would be gone after the wait. The clock
            // is held by reference and must outlive the task.
            co_await clock.sleep(std::chrono::seconds(8), self.data());
            // The window may have closed during the wait, so self is checked first. If a rule is
            // tested with generation 4 and again 5 seconds later with 5, the first task finds 5
            // and leaves the answer, and the second removes it 8 seconds after its own test.
            if (self && self->testResults_.value(id).generation == generation) {
                self->testResults_.remove(id);
                self->scheduleRebuild();
            }
        }(this, clock_, id, generation),
        QStringLiteral("Clearing a rule test"));
}

RuleEditor* RulesWindow::openEditor(ShutdownRule* rule)
{
    // At most one sheet is open: an earlier one is closed before its pointer is replaced.
    if (editor_) {
        editor_->close();
    }
    editor_ = new RuleEditor(rule, context_, clock_, this);
    // The sheet deletes itself on closing, and editor_ then becomes null by itself because it is a
    // QPointer. Callers should not keep the returned pointer beyond that.
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), since changing the modality of a visible window has no effect until it is
    // hidden and shown again. show() returns at once, so the caller does not wait for the sheet to
    // close.
    editor_->setWindowModality(Qt::WindowModal);
    editor_->show();
    return editor_;
}

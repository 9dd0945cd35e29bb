/*
 * Draws the list of UPS records and carries out what its buttons ask for. Changes of records and
 * monitor signals go to scheduleRebuild(), and rebuild() then reads all records, groups them by
 * server, works out the look of each row and header, and hands the rows to BatchedRows with a flag
 * for those that differ from the last pass. Buttons change nothing on screen themselves: they call
 * the monitor's commands, the keychain or the context, and the resulting change signals bring the
 * list up to date. Rows can outlive their records for a moment, so callbacks hold a QPointer or an
 * id and check it before use.
 */
#include "ui/ServersWindow.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"
#include "ui/LocalUpsDialog.h"
#include "ui/ServerEditor.h"
#include "ui/ServerForms.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    // Adds a static tr() with the context "ServersWindow", which the free functions and lambdas
    // here can call too. Renaming the context would cut the texts off from their existing
    // translations.
    Q_DECLARE_TR_FUNCTIONS(ServersWindow)
};
} // namespace

namespace {

// Keeps "no twin" apart from a twin with a name: an absent twin stays an absent name, so
// ServerForms::row() can tell the two cases apart.
std::optional<QString> nutTwinName(const std::optional<LocalNutTwin>& twin)
{
    if (!twin) {
        return std::nullopt;
    }
    return twin->upsName;
}

// The label is returned without a parent; the layout it is added to takes it over. The object name
// is what finds this badge among the widgets of a row.
QLabel* badge(const QString& text, const QColor& background, const QColor& foreground, const QString& objectName)
{
    auto* label = new BadgeLabel(text, background, foreground);
    label->setObjectName(objectName);
    return label;
}

} // namespace

// Builds the fixed part of the page once, connects the signals that make the list stale, and fills
// the list right away. The NUT set-up hooks arrive later through setNutSetup(), so the first
// rebuild has to work without them.
ServersWindow::ServersWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands,
                             KeychainManager& keychain, Clock& clock, QWidget* parent)
    : QWidget(parent), context_(context), clock_(clock), monitor_(monitor), commands_(commands), keychain_(keychain)
{
    const ListPage page = buildListPage(this, Text::tr("NUT Servers"), Text::tr("Add Server..."),
                                        QStringLiteral("addServerButton"), QStringLiteral("serverList"));
    rows_ = page.rows;
    connect(page.addButton, &QPushButton::clicked, this, [this] { openEditor(nullptr); });
    auto* addLocal = new QPushButton(SymbolIcons::icon(QStringLiteral("plus")), Text::tr("Add This Computer's UPS..."));
    addLocal->setObjectName(QStringLiteral("addLocalUpsButton"));
    connect(addLocal, &QPushButton::clicked, this, [this] { openLocalUpsDialog(nullptr); });
    // Inserting at the index of an existing button puts the new one in front of it. After both
    // insertions the order is: set up NUT, add this computer's UPS, add a server.
    page.header->insertWidget(page.header->indexOf(page.addButton), addLocal);
    nutSetupButton_ = new QPushButton(Text::tr("Set Up NUT for This UPS..."));
    nutSetupButton_->setObjectName(QStringLiteral("setUpNutButton"));
    nutSetupButton_->hide(); // until a USB UPS is found
    connect(nutSetupButton_, &QPushButton::clicked, this, [this] { openNutSetup(); });
    page.header->insertWidget(page.header->indexOf(addLocal), nutSetupButton_);

    // Four sources can make a row stale: the records themselves, the live statuses, the age of the
    // data, and the list of UPSes a server reports. All go through the same request, so none of
    // them rebuilds the list on its own.
    connect(&context_, &ModelContext::recordsChanged, this, &ServersWindow::scheduleRebuild);
    connect(&monitor_, &MonitorView::currentStatusesChanged, this, &ServersWindow::scheduleRebuild);
    connect(&monitor_, &MonitorView::freshnessChanged, this, &ServersWindow::scheduleRebuild);
    connect(&monitor_, &MonitorView::serverUpsesChanged, this, &ServersWindow::scheduleRebuild);
    // Called directly rather than scheduled, so the page already has its content when the
    // constructor returns.
    rebuild();
}

// Signals tend to come in bursts, for instance when a whole group is enabled. The request goes
// through a CoalescedCall so that such a burst need not cost one rebuild per signal.
void ServersWindow::scheduleRebuild()
{
    rebuilds_.request();
}

void ServersWindow::rebuild()
{
    // The comparison is case-sensitive and goes by character code, so "Zeta" comes before "alpha".
    // This is the order in which the records are handed to the grouping.
    const QList<NUTServer*> servers = context_.fetch<NUTServer>(
        {}, [](const NUTServer& a, const NUTServer& b) { return QString::compare(a.name(), b.name()) < 0; });
    if (servers.isEmpty()) {
        shownRows_.clear();
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        auto* addLocal = new QPushButton(Text::tr("Add This Computer's UPS..."));
        addLocal->setObjectName(QStringLiteral("emptyAddLocalUpsButton"));
        connect(addLocal, &QPushButton::clicked, this, [this] { openLocalUpsDialog(nullptr); });
        auto* add = new QPushButton(Text::tr("Add Server..."));
        add->setObjectName(QStringLiteral("emptyAddServerButton"));
        connect(add, &QPushButton::clicked, this, [this] { openEditor(nullptr); });
        // The hook is tested before it is called because it may not be set yet: the constructor
        // already runs a rebuild before anyone can call setNutSetup(). The extra button appears
        // only when the hook reports at least one device.
        if (nutSetup_.detect && !nutSetup_.detect().isEmpty()) {
            auto* setUpNut = new QPushButton(Text::tr("Set Up NUT for This UPS..."));
            setUpNut->setObjectName(QStringLiteral("emptySetUpNutButton"));
            connect(setUpNut, &QPushButton::clicked, this, [this] { openNutSetup(); });
            row->addWidget(setUpNut);
        }
        row->addWidget(addLocal);
        row->addWidget(add);
        rows_->showAlone(emptyStatePanel(QStringLiteral("server.rack"), Text::tr("No Servers"),
                                         Text::tr("Add a NUT server, or the UPS plugged into this %1, to start "
                                                  "monitoring your UPS")
                                             .arg(PlatformWords::computer()),
                                         buttons));
        // The one thing to do here: Space or Return adds a server.
        add->setDefault(true);
        add->setFocus();
        return;
    }
    // Only the rows that show something new are built again.
    const QHash<QUuid, UPSStatus>& statuses = monitor_.currentStatuses();
    // Worked out once for the whole list; each row below only looks up its id in the three sets.
    const NutSetupOffers offers = nutSetupOffers(servers);
    // The grouping gets plain values and ids instead of record pointers, which is why each id is
    // turned back into a record further down.
    QList<ServerGroups::Member> members;
    for (const NUTServer* server : servers) {
        members.append(
            {server->id(), server->host(), server->port(), server->upsName(), server->isUPower(), server->isEnabled()});
    }
    // The callback lets the grouping ask which UPSes the monitor knows at a host and port. Those
    // that no record watches come back as the group's newUpses and become offers in its header.
    const QList<ServerGroups::Group> groups = ServerGroups::group(
        members, [this](const QString& host, int port) { return monitor_.serverUpses(host, port); });
    QList<BatchedRows::KeyedRow> rows;
    QHash<QUuid, ShownRow> shown;
    QHash<QString, ShownGroup> shownGroups;
    for (const ServerGroups::Group& group : groups) {
        if (group.hasHeader()) {
            // The look is copied into the builder below, so the header can be built without the
            // local groups list, which ends with this function.
            const ShownGroup look{group, ServerGroups::summary(members, group)};
            const auto before = shownGroups_.constFind(group.title);
            // The prefix keeps the keys of headers apart from those of records, which are the id
            // texts, as both kinds share one list. A header counts as changed when its title was
            // not shown before or when its group or summary differs.
            rows << BatchedRows::KeyedRow{QStringLiteral("group ") + group.title,
                                          before == shownGroups_.cend() || *before != look,
                                          [this, look]() -> QWidget* { return groupHeader(look); }};
            shownGroups.insert(group.title, look);
        }
        for (const QUuid& id : group.members) {
            // The id is looked up again, and an id without a record simply gets no row.
            NUTServer* server = context_.server(id);
            if (!server) {
                continue;
            }
            const auto found = statuses.constFind(id);
            // A record the monitor has no status for yet still gets a row; the missing status is
            // passed on as nullopt, not as a default status.
            const std::optional<UPSStatus> status =
                found == statuses.cend() ? std::nullopt : std::optional<UPSStatus>(*found);
            // The look decides whether a row is built again, so whatever a row displays must be
            // reflected in it. If the charge text of one record changes, its look no longer equals
            // the stored one and only that row is replaced. Something shown by rowWidget() but
            // left out here would stay stale on screen.
            const ShownRow look{
                server->name(),
                ServerForms::row({server->host(), server->port(), server->upsName(), server->isEnabled(),
                                  server->powersThisComputer(), monitor_.loginProblem(id),
                                  monitor_.connectionSecurity(id), monitor_.connectionProblem(id), server->isUPower(),
                                  nutTwinName(monitor_.localNutTwin(id))},
                                 status, monitor_.freshness(id)),
                group.hasHeader(),
                offers.setUp.contains(id),
                offers.undo.contains(id),
                offers.repair.contains(id)};
            const auto before = shownRows_.constFind(id);
            // The builder owns a copy of the look and only a weak pointer to the record, because
            // it is called by BatchedRows and not here.
            rows << BatchedRows::KeyedRow{server->idText(), before == shownRows_.cend() || *before != look,
                                          [this, record = QPointer<NUTServer>(server), look]() -> QWidget* {
                                              // A record deleted before its row is built gives an
                                              // empty widget, so the builder still returns
                                              // something to place.
                                              return record ? rowWidget(record, look) : new QWidget;
                                          }};
            shown.insert(id, look);
            // Edits of a record (name, enabled) show at once.
            connect(server, &Record::changed, this, &ServersWindow::scheduleRebuild, Qt::UniqueConnection);
        }
    }
    rows_->update(rows);
    // Remembered after the update as the base of the next comparison. The hash is replaced as a
    // whole, so entries of records that have gone do not linger.
    shownRows_ = shown;
    shownGroups_ = shownGroups;
}

// Lays out the title line with the summary and the group's buttons, then one line per UPS that
// could be added. It reads only the look it is given, so comparing looks is enough to know when a
// header is out of date.
QWidget* ServersWindow::groupHeader(const ShownGroup& shown)
{
    const ServerGroups::Group& group = shown.group;
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("serverGroup"));
    frame->setAccessibleName(group.title);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 8, 4, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(symbolLabel(QStringLiteral("server.rack"), palette().color(QPalette::PlaceholderText), 18));
    auto* title = new PlainLabel(group.title);
    title->setObjectName(QStringLiteral("groupTitle"));
    // Names and descriptions come from the user or from a server, so they are shown as plain text;
    // with Qt's automatic format, markup in them would be interpreted.
    title->setTextFormat(Qt::PlainText);
    scaleFont(title, 1.05, true);
    top->addWidget(title);
    auto* summary = new PlainLabel(shown.summary);
    summary->setObjectName(QStringLiteral("groupSummary"));
    summary->setTextFormat(Qt::PlainText);
    makeSecondary(summary, 0.9);
    // The stretch gives the summary all spare width and so pushes the buttons to the far end.
    top->addWidget(summary, 1);
    // A header can stand over a single record. Buttons for the whole group would then only repeat
    // those of the row.
    if (group.members.size() > 1) {
        // One enabled member is enough to turn the button into "Disable All". With one of three
        // enabled, a click disables that one and leaves the other two alone; only when all three
        // are off does the button enable them.
        const bool enable = !group.anyEnabled;
        auto* toggle = new QPushButton(enable ? Text::tr("Enable All") : Text::tr("Disable All"));
        toggle->setObjectName(QStringLiteral("groupToggleButton"));
        toggle->setToolTip(enable ? Text::tr("Start monitoring every UPS of %1").arg(group.title)
                                  : Text::tr("Stop monitoring every UPS of %1").arg(group.title));
        connect(toggle, &QPushButton::clicked, this,
                [this, members = group.members, enable] { setGroupEnabled(members, enable); });
        auto* remove = new QPushButton(Text::tr("Remove All"));
        remove->setObjectName(QStringLiteral("groupRemoveButton"));
        remove->setToolTip(Text::tr("Delete the records of every UPS of %1").arg(group.title));
        connect(remove, &QPushButton::clicked, this,
                [this, members = group.members, title = group.title] { askToRemoveGroup(members, title); });
        top->addWidget(toggle);
        top->addWidget(remove);
    }
    layout->addLayout(top);
    // The map holds the UPS name as key and its description as value.
    for (auto it = group.newUpses.cbegin(); it != group.newUpses.cend(); ++it) {
        auto* offer = new QHBoxLayout;
        const QString text = ServerGroups::offerText(group.title, it.key(), it.value());
        auto* label = new PlainLabel(QStringLiteral("✨ ") + text);
        label->setObjectName(QStringLiteral("newUpsOffer"));
        // The accessible name leaves out the decorative symbol, so a screen reader speaks only the
        // sentence.
        label->setAccessibleName(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, toneColour(Tone::Blue));
        label->setPalette(colours);
        auto* add = new QPushButton(Text::tr("Add"));
        add->setObjectName(QStringLiteral("addNewUpsButton"));
        add->setAccessibleName(Text::tr("Add %1").arg(it.key()));
        connect(add, &QPushButton::clicked, this,
                [this, source = group.members.first(), ups = it.key(), description = it.value()] {
                    addFoundUps(source, ups, description);
                });
        offer->addWidget(label, 1);
        offer->addWidget(add);
        layout->addLayout(offer);
    }
    return frame;
}

// Ids without a record are skipped, and so are records already in the wanted state, so no needless
// command is sent. Each command runs detached: a failure of one does not stop the others.
void ServersWindow::setGroupEnabled(const QList<QUuid>& members, bool enabled)
{
    for (const QUuid& id : members) {
        if (NUTServer* server = context_.server(id); server && server->isEnabled() != enabled) {
            detach(commands_.setServerEnabled(server, enabled), QStringLiteral("Enabling or disabling a server"));
        }
    }
}

// Does not block: open() returns at once, and the removal runs only from the click on the
// destructive button. The members are copied into that click, as the header that asked may be
// rebuilt while the question is open.
QMessageBox* ServersWindow::askToRemoveGroup(const QList<QUuid>& members, const QString& title)
{
    // Several records go at once, with their rules and history: asked first, and Cancel is
    // what Return does.
    auto* question = new QMessageBox(QMessageBox::Warning, Text::tr("Remove All UPSes"),
                                     Text::tr("Remove All UPSes of %1?").arg(title), QMessageBox::NoButton, this);
    // The count goes in first and the title last, so a title that happens to contain a marker such
    // as "%1" is not filled in by mistake.
    question->setInformativeText(Text::tr("The %1 records of %2 are deleted, with their shutdown rules and "
                                          "their history. The server itself is not changed.")
                                     .arg(members.size())
                                     .arg(title));
    question->setObjectName(QStringLiteral("removeGroupQuestion"));
    // The box deletes itself when closed, so the returned pointer is good only until then.
    question->setAttribute(Qt::WA_DeleteOnClose);
    // As the only button with the reject role, Cancel is also what Escape triggers.
    QPushButton* cancel = question->addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* remove = question->addButton(Text::tr("Remove All"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmRemoveAllButton"));
    question->setDefaultButton(cancel);
    connect(remove, &QPushButton::clicked, this, [this, members] { removeGroup(members); });
    question->open();
    return question;
}

// Looks each id up afresh, as a record may have gone while the question was open. The records go
// one by one, so a shared keyring item survives until the last of them: with three sharing it, the
// first two deletions keep it and the third removes it.
void ServersWindow::removeGroup(const QList<QUuid>& members)
{
    for (const QUuid& id : members) {
        if (NUTServer* server = context_.server(id)) {
            deleteServer(server);
        }
    }
}

// Returns null when the source record no longer exists. Otherwise the new record is returned at
// once, while the command that adds it may still be running.
NUTServer* ServersWindow::addFoundUps(const QUuid& source, const QString& upsName, const QString& description)
{
    const NUTServer* from = context_.server(source);
    if (!from) {
        return nullptr;
    }
    // The names in use are collected so that the new record can be given one that does not clash
    // with them.
    QStringList taken;
    for (const NUTServer* other : context_.fetch<NUTServer>()) {
        taken << other->name();
    }
    // The naming helper works on a whole table of UPSes, so the single new one is wrapped in a
    // table of its own.
    UPSTable device;
    device.insert(upsName, description);
    const QList<ServerForms::WholeServerRecord> named =
        ServerForms::wholeServerRecords(device, QStringList(upsName), taken);
    // If the helper returns nothing, the UPS name itself serves as the record's name.
    auto* server =
        new NUTServer(named.isEmpty() ? upsName : named.first().recordName, from->host(), from->port(), upsName);
    server->setCreatedAt(clock_.now());
    server->setModifiedAt(clock_.now());
    // The new record talks to the same host and port, so it takes over how that server is
    // verified; otherwise its connection could be treated differently from that of its siblings.
    server->setTlsMode(from->tlsMode());
    server->setTlsCAFile(from->tlsCAFile());
    server->setTlsPinnedSHA256(from->tlsPinnedSHA256());
    server->setTlsWasOffered(from->tlsWasOffered());
    // The same login as the server's other records: their keyring item, shared.
    server->setCredentialsAccount(from->keyringAccount());
    logLine(QStringLiteral("Adding the new UPS %1 of %2:%3").arg(upsName, from->host()).arg(from->port()));
    detach(commands_.addServer(server), QStringLiteral("Adding a server"));
    return server;
}

// Builds one row from its look: the tone dot, a text column with notes and readings, and the
// action buttons. The look supplies texts and tones ready-made, while the record is needed for the
// name, the state and the actions.
QWidget* ServersWindow::rowWidget(NUTServer* server, const ShownRow& look)
{
    const ServerForms::Row& row = look.row;
    const bool grouped = look.grouped;
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("serverRow"));
    frame->setAccessibleName(server->name());
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(frame);
    QLabel* dot = dotLabel(toneColour(row.dot), 12);
    // The tone is also kept as a number, so it can be read from the widget without comparing
    // colours.
    dot->setProperty("tone", int(row.dot));
    layout->addWidget(dot, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    auto* headline = new QHBoxLayout;
    auto* name = new PlainLabel(server->name());
    name->setObjectName(QStringLiteral("serverName"));
    name->setTextFormat(Qt::PlainText);
    // With the Ignored policy the label's own width does not count, so a very long name cannot
    // force the window wider.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    scaleFont(name, 1.15, true);
    headline->addWidget(name, 1);
    if (row.disabledBadge) {
        headline->addWidget(badge(Text::tr("Disabled"), QColor(0, 0, 0, 20), palette().color(QPalette::PlaceholderText),
                                  QStringLiteral("disabledBadge")));
    }
    if (row.powersBadge) {
        QColor wash = toneColour(Tone::Blue);
        // An alpha of 0.15 turns the solid blue into a faint background, on which the text in full
        // blue stays readable.
        wash.setAlphaF(0.15);
        QLabel* powers = badge(Text::tr("Powers this %1").arg(PlatformWords::computer()), wash, toneColour(Tone::Blue),
                               QStringLiteral("powersBadge"));
        powers->setAccessibleName(powers->text());
        headline->addWidget(powers);
    }
    text->addLayout(headline);
    auto* address = new PlainLabel(row.address);
    address->setObjectName(QStringLiteral("serverAddress"));
    address->setTextFormat(Qt::PlainText);
    address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    makeSecondary(address, 0.9);
    text->addWidget(address);
    // A line of its own, in a tone: the server's words may be long.
    const auto addNote = [&](const QString& line, const QString& objectName, Tone tone) {
        auto* note = new PlainLabel(line);
        note->setObjectName(objectName);
        note->setAccessibleName(line);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        QPalette colours = note->palette();
        colours.setColor(QPalette::WindowText, toneColour(tone));
        note->setPalette(colours);
        text->addWidget(note);
    };
    if (row.loginProblem) {
        // The plain consequence first; the server's terms, for whoever sets the server up, under it.
        addNote(Text::tr("⚠️ The server will not wait for this %1 before cutting the power.")
                    .arg(PlatformWords::computer()),
                QStringLiteral("loginProblem"), Tone::Orange);
        auto* details = new PlainLabel(Text::tr("Details: ") + *row.loginProblem);
        details->setObjectName(QStringLiteral("loginProblemDetails"));
        details->setTextFormat(Qt::PlainText);
        details->setWordWrap(true);
        makeSecondary(details, 0.85);
        text->addWidget(details);
    }
    if (row.connectionProblem) {
        addNote(QStringLiteral("⚠️ ") + *row.connectionProblem, QStringLiteral("connectionProblem"), Tone::Red);
    }
    if (row.security) {
        addNote(*row.security, QStringLiteral("securityNote"), row.securityTone);
    }
    if (row.nutTwinNote) {
        addNote(*row.nutTwinNote, QStringLiteral("nutTwinNote"), Tone::Blue);
        auto* switchButton = new QPushButton(Text::tr("Switch to the NUT Server"));
        switchButton->setObjectName(QStringLiteral("switchToNutButton"));
        switchButton->setToolTip(Text::tr("Watch this UPS through the NUT server from now on; its rules and "
                                          "history stay"));
        // The button can still be clicked after its record is deleted and before the row is
        // replaced. The weak pointer is null by then, and the click does nothing.
        QPointer<NUTServer> record(server);
        connect(switchButton, &QPushButton::clicked, this, [this, record] {
            if (record) {
                detach(commands_.switchToLocalNut(record), QStringLiteral("Switching to the NUT server"));
            }
        });
        text->addWidget(switchButton, 0, Qt::AlignLeft);
    }
    addNutSetupButtons(text, server, look);
    // Each reading is optional and adds its widgets only when present; the stretch at the end
    // keeps them together at the start of the line.
    if (row.hasDetails) {
        auto* details = new QHBoxLayout;
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        if (row.charge) {
            details->addWidget(symbolLabel(QStringLiteral("battery.100"), secondary, 14));
            auto* charge = new PlainLabel(*row.charge);
            charge->setObjectName(QStringLiteral("serverCharge"));
            details->addWidget(charge);
        }
        if (row.runtime) {
            details->addWidget(symbolLabel(QStringLiteral("clock"), secondary, 14));
            auto* runtime = new PlainLabel(*row.runtime);
            runtime->setObjectName(QStringLiteral("serverRuntime"));
            details->addWidget(runtime);
        }
        if (row.badge) {
            QLabel* state = badge(*row.badge, toneColour(row.badgeTone), Qt::white, QStringLiteral("statusBadge"));
            state->setProperty("tone", int(row.badgeTone));
            details->addWidget(state);
        }
        if (row.updated) {
            auto* updated = new PlainLabel(*row.updated);
            updated->setObjectName(QStringLiteral("serverUpdated"));
            makeSecondary(updated, 0.85);
            details->addWidget(updated);
        }
        details->addStretch();
        text->addLayout(details);
    }
    layout->addLayout(text, 1);

    const bool enabled = server->isEnabled();
    // Both variants carry the same object name, so the button is found by one name whatever the
    // state.
    QToolButton* toggle =
        enabled ? iconButton(QStringLiteral("pause.circle.fill"), Tone::Orange,
                             Text::tr("Disable monitoring for this server"), QStringLiteral("toggleButton"))
                : iconButton(QStringLiteral("play.circle.fill"), Tone::Green,
                             Text::tr("Enable monitoring for this server"), QStringLiteral("toggleButton"));
    QPointer<NUTServer> record(server);
    // The state is captured when the row is built, so a click does what the icon promised even if
    // the record has changed since.
    connect(toggle, &QToolButton::clicked, this, [this, record, enabled] {
        if (record) {
            detach(commands_.setServerEnabled(record, !enabled), QStringLiteral("Enabling or disabling a server"));
        }
    });
    QToolButton* edit = iconButton(QStringLiteral("pencil.circle.fill"), Tone::Blue,
                                   Text::tr("Edit server configuration"), QStringLiteral("editButton"));
    connect(edit, &QToolButton::clicked, this, [this, record] {
        // UPower records are edited in the local UPS dialog, the others in the server editor. A
        // deleted record fails both tests.
        if (record && record->isUPower()) {
            openLocalUpsDialog(record);
        } else if (record) {
            openEditor(record);
        }
    });
    QToolButton* remove = iconButton(QStringLiteral("trash.circle.fill"), Tone::Red, Text::tr("Delete this server"),
                                     QStringLiteral("deleteButton"));
    connect(remove, &QToolButton::clicked, this, [this, record] {
        if (record) {
            deleteServer(record);
        }
    });
    QToolButton* controls =
        iconButton(QStringLiteral("slider.horizontal.3"), Tone::Indigo, Text::tr("UPS controls: commands and settings"),
                   QStringLiteral("controlsButton"));
    // The signal needs only the id, so this button works without a pointer to the record.
    const QUuid id = server->id();
    connect(controls, &QToolButton::clicked, this, [this, id] { Q_EMIT controlsRequested(id); });
    controls->setVisible(!server->isUPower()); // UPower offers no commands or settings of the UPS
    for (QToolButton* button : {controls, toggle, edit, remove}) {
        layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    if (!grouped) {
        return frame;
    }
    // Under its server's header, set in.
    auto* indented = new QWidget;
    auto* indent = new QHBoxLayout(indented);
    indent->setContentsMargins(24, 0, 0, 0);
    indent->addWidget(frame);
    return indented;
}

// A null record means adding a device. A dialog still open is closed and replaced, so at most one
// is tracked at a time.
LocalUpsDialog* ServersWindow::openLocalUpsDialog(NUTServer* record)
{
    if (localDialog_) {
        localDialog_->close();
        // Asked for in addition to the delete-on-close attribute, so the old dialog goes even if
        // it refuses to close. Qt deletes an object only once, however often this is called.
        localDialog_->deleteLater();
    }
    localDialog_ = new LocalUpsDialog(record, monitor_.powerDevices(), context_, commands_, clock_, this);
    localDialog_->setAttribute(Qt::WA_DeleteOnClose);
    localDialog_->setWindowModality(Qt::WindowModal);
    // The user may find that a NUT server is what they need; the dialog then hands over to the
    // editor for a new server.
    connect(localDialog_, &LocalUpsDialog::nutServerWanted, this, [this] { openEditor(nullptr); });
    localDialog_->show();
    return localDialog_;
}

// Replaces an open editor in the same way as openLocalUpsDialog(), so unsaved input in the old one
// is not carried over.
ServerEditor* ServersWindow::openEditor(NUTServer* server)
{
    if (editor_) {
        editor_->close();
        editor_->deleteLater();
    }
    editor_ = new ServerEditor(server, context_, commands_, keychain_, clock_, this);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->setWindowModality(Qt::WindowModal);
    editor_->show();
    return editor_;
}

// The order matters: the monitor is told first, then the keyring is dealt with, and the record is
// deleted and saved last. The id, the account and the sharing check all need the record, so they
// must be read before it goes.
void ServersWindow::deleteServer(NUTServer* server)
{
    const QUuid id = server->id();
    commands_.removeServer(id);
    // The server's password goes with its last record: a keyring item nobody can see any more is
    // a leak, and one the server's other UPSes still use is not.
    const QString account = server->keyringAccount();
    const bool shared = context_.keyringItemShared(*server);
    // A keychain failure is only logged. The record is deleted all the same, so a locked or broken
    // keyring cannot keep a server in the list.
    try {
        if (!shared) {
            keychain_.deleteCredentials(account);
        }
    } catch (const KeychainError& error) {
        logLine(QStringLiteral("ERROR: Failed to delete credentials of server: ") + error.localizedDescription());
    }
    context_.deleteRecord(server);
    context_.saveOrLog(QStringLiteral("ERROR: Failed to delete server: "));
}

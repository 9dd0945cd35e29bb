#pragma once

#include "nut/UpsControlsConnection.h"

#include <functional>
#include <memory>
#include <QHash>
#include <QPointer>
#include <QWidget>

class NUTServer;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// "UPS Controls" of one server: its UPS's instant commands, grouped, and its writable settings
// with an editor fitted to each type, on a connection of their own. Each request shows its state
// as it goes (sending, accepted, succeeded, failed with the server's reason, timed out); a changed
// setting is read back. Commands that cut the power ask first. Without credentials, or once the
// server refuses the user, the controls are disabled and say why and what grants the right.
class UpsControlsWindow : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        // "Add credentials...": the server editor.
        std::function<void()> editServer;
        // Asks before a command that cuts the power; true to go on. A dialog unless a test says.
        std::function<bool(QMessageBox& question)> confirm;
    };

    // `connection`: to the server's UPS, with the server's credentials from the keyring, if it has any.
    UpsControlsWindow(const NUTServer& server, std::unique_ptr<UpsControlsConnection> connection, Options options,
                      QWidget* parent = nullptr);
    ~UpsControlsWindow() override;

    // The question asked before `command` runs on the UPS `ups` of `serverName`.
    static std::unique_ptr<QMessageBox> confirmation(const QString& command, const QString& description,
                                                     const QString& ups, const QString& serverName);
    // True once the lists are in (or loading failed).
    bool isLoaded() const { return loaded_; }

    // A long list is shown a page at a time; a page's rows are made a few per turn of the event loop.
    static constexpr int rowsPerPage = 50;
    static constexpr int rowsPerTurn = 10;

private:
    QCoro::Task<void> load();

    // One list's pages: the rows of the page shown, and where it is.
    struct ListPages
    {
        QString what; // "commands"
        int count = 0;
        // Adds the row of entry `index`, with what heads it when it is the first on its page.
        std::function<void(QVBoxLayout* into, int index, bool firstOnPage)> addRow;
        QVBoxLayout* box = nullptr;
        QWidget* rows = nullptr;
        QLabel* position = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        int page = 0;
        int generation = 0; // a page asked for while another is being made replaces it
    };

    QCoro::Task<void> showLists(ControlListing<UpsCommand> commands, ControlListing<WritableVariable> variables);
    void addPager(ListPages& pages, QVBoxLayout* box);
    QCoro::Task<void> showPage(ListPages& pages, int page);
    QWidget* commandRow(const UpsCommand& command);
    QWidget* settingRow(const WritableVariable& variable);
    QCoro::Task<void> run(UpsCommand command);
    QCoro::Task<void> apply(WritableVariable variable, QString value);
    void showOutcome(QLabel* state, const ControlOutcome& outcome);
    void refuse(ControlRequest::Kind kind, const QString& why);

    QString serverName_;
    QString upsName_;
    Options options_;
    std::unique_ptr<UpsControlsConnection> connection_;
    bool hasCredentials_ = false;
    bool loaded_ = false;
    QLabel* status_;
    QVBoxLayout* content_;
    QWidget* commandsBox_ = nullptr;
    QWidget* settingsBox_ = nullptr;
    QLabel* commandsNote_ = nullptr;
    QLabel* settingsNote_ = nullptr;
    QList<UpsCommand> commands_; // grouped
    QList<WritableVariable> variables_;
    ListPages commandPages_;
    ListPages settingPages_;
};

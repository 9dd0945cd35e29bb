#pragma once

#include "ui/Tone.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Small pieces the windows share.

// A symbol of the project's set in one colour, `size` pixels square.
QLabel* symbolLabel(const QString& symbol, const QColor& colour, int size);
// A round dot of a colour (the state of a server or UPS).
QLabel* dotLabel(const QColor& colour, int size = 10);
void scaleFont(QWidget* widget, double factor, bool bold = false);
// Dimmed text, for captions and secondary lines.
void makeSecondary(QWidget* widget, double fontFactor = 1.0);
// A thin horizontal line between groups.
QWidget* divider();
// The panel shown in place of an empty list ("emptyState"): a large symbol, a title, a line of
// text and, when given, a button (or a row of them) under them.
QWidget* emptyStatePanel(const QString& symbol, const QString& title, const QString& text, QWidget* action = nullptr);
// `content` in a frameless vertical scroll area: a dialog's sections, so that its buttons stay on
// screen however tall the sections grow.
QWidget* scrollingPane(QWidget* content, const QString& objectName);
// Resizes a window to `preferred`, no larger than the screen it is on leaves room for.
void fitToScreen(QWidget* window, QSize preferred);
// Grows a window (never shrinks it) to the height its content asks for, as far as the screen allows.
void growToFit(QWidget* window);
// Removes and deletes every item of a layout, nested layouts and widgets included.
void clearLayout(QLayout* layout);
// A borderless button showing only a tinted symbol; `help` is its tooltip and accessible name.
QToolButton* iconButton(const QString& symbol, Tone tone, const QString& help, const QString& objectName);

// The eye button beside a secret field: shows or hides `secret`; its tooltip and accessible name
// say "Show <what>" or "Hide <what>".
QToolButton* revealButton(QLineEdit* secret, const QString& what, const QString& objectName);

// Many change signals in one turn of the loop become one call of `call` in the next: a window
// rebuilds once, however many records or statuses changed.
class CoalescedCall
{
public:
    CoalescedCall(QObject* owner, std::function<void()> call) : owner_(owner), call_(std::move(call)) {}
    void request();

private:
    QObject* owner_;
    std::function<void()> call_;
    bool pending_ = false;
};

// A frame filled with a colour, with rounded corners: pills, badges and tinted boxes. Painted
// directly, as style sheets on hundreds of rows cost more than the rows themselves.
class TintedBox : public QFrame
{
public:
    explicit TintedBox(const QColor& fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// A label that shows its text as it is, never as markup. Every label of the windows is one,
// except the few whose fixed text is markup: a text from a server, a file or the network read as
// markup could make Qt open a file ("<img src=...>") on the main thread.
class PlainLabel : public QLabel
{
public:
    explicit PlainLabel(const QString& text = {}, QWidget* parent = nullptr) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
    }
};

// A short text on a rounded coloured background ("Disabled", "Online").
class BadgeLabel : public QLabel
{
public:
    BadgeLabel(const QString& text, const QColor& fill, const QColor& textColour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// A label with a small tinted symbol before its text, in one widget.
class IconLabel : public QLabel
{
public:
    IconLabel(const QString& symbol, const QColor& symbolColour, int symbolSize, const QString& text,
              QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap symbol_;
    int symbolSize_;
};

// Fills a list's layout with rows built one batch per turn of the event loop: the first screenful
// shows at once, and a window of hundreds of rows never holds the loop for long. A new fill
// replaces one still under way.
class BatchedRows : public QObject
{
public:
    using RowFactory = std::function<QWidget*()>;

    // A row that a window can update in place: `key` names what it shows (a server's id), and
    // `changed` says whether what it shows differs from the row on screen.
    struct KeyedRow
    {
        QString key;
        bool changed = true;
        RowFactory make;
    };

    BatchedRows(QVBoxLayout* layout, int batchSize = 12);
    // Clears the layout, then adds the rows above a closing stretch.
    void fill(QList<RowFactory> rows);
    // Shows `rows` in their order. When the same keys are on screen in the same order, only the
    // changed rows are built again, each in its place; otherwise the list is filled anew.
    void update(const QList<KeyedRow>& rows);
    // One widget filling the whole list (an empty state).
    void showAlone(QWidget* widget);

private:
    void addBatch(int generation);

    QVBoxLayout* layout_;
    int batchSize_;
    int generation_ = 0;
    QList<RowFactory> pending_;
    QList<QPointer<QWidget>> shown_; // the rows built so far, in order
    QStringList shownKeys_;          // their keys, when they came from update()
};

// The frame of a list window: a heading with an add button beside it, over a scrolling list whose
// rows come in batches. The caller connects the button and fills the rows.
struct ListPage
{
    QPushButton* addButton;
    BatchedRows* rows;
    QHBoxLayout* header; // the heading and the add button, for more buttons beside it
};
ListPage buildListPage(QWidget* window, const QString& heading, const QString& addText, const QString& addObjectName,
                       const QString& listObjectName);

// A banner over a window's content saying that the configuration is not being saved, with a button
// that opens the folder of the configuration file (objectNames storeProblemBanner,
// openStoreFolderButton).
QWidget* storeProblemBanner(const QString& text, const QString& folder);

// `content` under the banner above; `content` itself when there is no problem to say.
QWidget* withStoreProblemBanner(QWidget* content, const std::optional<QString>& text, const QString& folder);

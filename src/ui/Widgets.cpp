/*
 * Builds the small widgets and page parts that the windows share: labels, buttons, banners, scroll
 * panes and list pages, and sizes windows to their screen. Most functions return a new widget
 * without a parent, which the caller places in a layout that takes it over. BatchedRows fills a
 * list over several turns of the event loop: fill and showAlone start a new generation, and a
 * batch still waiting from an older one drops out. Its update swaps single rows while the keys
 * stay the same and otherwise goes through fill.
 */
#include "ui/Widgets.h"

#include "ui/SymbolIcons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Widgets)
};
} // namespace

QLabel* symbolLabel(const QString& symbol, const QColor& colour, int size)
{
    auto* label = new PlainLabel;
    label->setPixmap(SymbolIcons::tinted(symbol, colour).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

QLabel* dotLabel(const QColor& colour, int size)
{
    // Drawn at twice the size with a device pixel ratio of 2, so it stays sharp on dense screens.
    // The painter still works in logical units: size 10 gives a pixmap of 20 by 20 and a circle
    // from 0.5 to 9.5.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    // Painting has to be over before the label takes its copy of the pixmap.
    painter.end();
    auto* label = new PlainLabel;
    label->setObjectName(QStringLiteral("statusDot"));
    label->setPixmap(pixmap);
    label->setFixedSize(size, size);
    // Leaves the colour readable from the widget, which otherwise holds it only as pixels.
    label->setProperty("colour", colour.name());
    return label;
}

void scaleFont(QWidget* widget, double factor, bool bold)
{
    QFont font = widget->font();
    // Scales the size the widget has now, so repeated calls add up: 10 points by 1.5 is 15, and by
    // 1.5 again 22.5. Bold is set outright, so false also clears it.
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget->setFont(font);
}

void makeSecondary(QWidget* widget, double fontFactor)
{
    scaleFont(widget, fontFactor);
    QPalette palette = widget->palette();
    // Borrows the placeholder colour of the widget's own palette, so the dimmer text suits a light
    // or dark theme without a fixed colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    widget->setPalette(palette);
}

QWidget* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* emptyStatePanel(const QString& symbol, const QString& title, const QString& text, QWidget* action)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("emptyState"));
    auto* layout = new QVBoxLayout(panel);
    // This stretch and the one at the end share the spare height, which keeps the panel's content
    // centred vertically.
    layout->addStretch();
    layout->addWidget(symbolLabel(symbol, QColor(0x8a, 0x8f, 0x94), 56), 0, Qt::AlignHCenter);
    auto* heading = new PlainLabel(title);
    heading->setObjectName(QStringLiteral("emptyTitle"));
    scaleFont(heading, 1.5, true);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    auto* line = new PlainLabel(text);
    line->setObjectName(QStringLiteral("emptyText"));
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    makeSecondary(line);
    layout->addWidget(line);
    if (action) {
        layout->addWidget(action, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return panel;
}

QWidget* scrollingPane(QWidget* content, const QString& objectName)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so long texts wrap. Without this, the missing
    // horizontal scroll bar would leave wide content cut off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

namespace {

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        // Without a screen there is nothing to fit into: the largest size a widget can have acts
        // as no limit.
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    // The frame and the panels take some of the available room.
    const QSize available = screen->availableGeometry().size();
    return {available.width() - 40, available.height() - 60};
}

// The height a scroll area's content asks for, beside what the area itself shows now.
int contentExcess(const QWidget* window)
{
    // Starting from 0, content that is shorter than its area cannot make the result negative. With
    // several areas the largest excess counts, not the sum.
    int excess = 0;
    for (const QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
        if (const QWidget* content = scroll->widget(); content && scroll->isVisible()) {
            // Wrapped text needs more height the narrower it is, so it is asked for its height at
            // the width it really has.
            const int wanted = content->hasHeightForWidth() ? content->heightForWidth(scroll->viewport()->width())
                                                            : content->sizeHint().height();
            excess = std::max(excess, wanted - scroll->viewport()->height());
        }
    }
    return excess;
}

} // namespace

void fitToScreen(QWidget* window, QSize preferred)
{
    // Width and height are limited separately: 900 by 1200 in a room of 1880 by 980 becomes 900 by
    // 980.
    window->resize(preferred.boundedTo(roomOnScreen(window)));
}

void growToFit(QWidget* window)
{
    // Brings pending layout changes into effect first, since the excess is measured from the
    // current viewport sizes. The window must have a layout.
    window->layout()->activate();
    const int wanted = window->height() + contentExcess(window);
    const int height = std::min(wanted, roomOnScreen(window).height());
    // Grows, never shrinks. A window 500 high with an excess of 80 goes to 580, or to 540 if the
    // screen has room for no more.
    if (height > window->height()) {
        window->resize(window->width(), height);
    }
}

void clearLayout(QLayout* layout)
{
    // takeAt hands the item over to this loop, which has to delete it. Widgets are deleted at
    // once, not later, so no pointer to a row may be used after this call.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            delete widget;
        } else if (QLayout* inner = item->layout()) {
            // An inner layout is its own layout item: it is emptied here, and the delete below
            // then removes the layout itself.
            clearLayout(inner);
        }
        delete item;
    }
}

QToolButton* iconButton(const QString& symbol, Tone tone, const QString& help, const QString& objectName)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIcon(SymbolIcons::tinted(symbol, toneColour(tone)));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(help);
    // The button has no text, so the help also serves as its name for screen readers.
    button->setAccessibleName(help);
    return button;
}

QToolButton* revealButton(QLineEdit* secret, const QString& what, const QString& objectName)
{
    secret->setEchoMode(QLineEdit::Password);
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setCheckable(true);
    // Brings the field, icon and help in line with the button: checked means the secret is
    // readable and the button offers to hide it. The lambda keeps a plain pointer to the field,
    // which must exist as long as the button can be toggled.
    const auto show = [secret, button, what] {
        const bool visible = button->isChecked();
        secret->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
        button->setIcon(SymbolIcons::icon(visible ? QStringLiteral("eye.slash.fill") : QStringLiteral("eye.fill")));
        const QString help = (visible ? Text::tr("Hide %1") : Text::tr("Show %1")).arg(what);
        button->setToolTip(help);
        button->setAccessibleName(help);
    };
    QObject::connect(button, &QToolButton::toggled, button, show);
    // No toggle has happened yet, so the first icon and help are set by a direct call.
    show();
    return button;
}

void CoalescedCall::request()
{
    // Requests made before the timer fires join the one already waiting: five in a row lead to one
    // call.
    if (pending_) {
        return;
    }
    pending_ = true;
    QTimer::singleShot(0, owner_, [this] {
        // Cleared before the call, so that a request made from within it schedules another round
        // instead of being lost. The timer is tied to owner_, but the lambda uses this object,
        // which must therefore last as long as owner_.
        pending_ = false;
        call_();
    });
}

TintedBox::TintedBox(const QColor& fill, QWidget* parent) : QFrame(parent), fill_(fill) {}

namespace {

void paintRounded(QWidget* widget, const QColor& fill)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(widget->rect()), 4, 4);
}

} // namespace

void TintedBox::paintEvent(QPaintEvent* event)
{
    // The fill goes first, as the frame's own painting has to end up on top of it.
    paintRounded(this, fill_);
    QFrame::paintEvent(event);
}

BadgeLabel::BadgeLabel(const QString& text, const QColor& fill, const QColor& textColour, QWidget* parent)
    : QLabel(parent), fill_(fill)
{
    // Markup characters in the text are shown as they are, not interpreted.
    setTextFormat(Qt::PlainText);
    setText(text);
    setContentsMargins(6, 1, 6, 1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, textColour);
    setPalette(palette);
    // Keeps a layout from stretching the badge, which would stretch its coloured fill too.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BadgeLabel::paintEvent(QPaintEvent* event)
{
    paintRounded(this, fill_);
    QLabel::paintEvent(event);
}

IconLabel::IconLabel(const QString& symbol, const QColor& symbolColour, int symbolSize, const QString& text,
                     QWidget* parent)
    : QLabel(parent), symbol_(SymbolIcons::tinted(symbol, symbolColour).pixmap(symbolSize, symbolSize)),
      symbolSize_(symbolSize)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    // Keeps the left side free for the symbol painted in paintEvent: a symbol of 16 moves the text
    // 20 pixels in.
    setContentsMargins(symbolSize + 4, 0, 0, 0);
}

void IconLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Centred on the label's height: a symbol of 16 in a label 24 high starts at 4.
    painter.drawPixmap(0, (height() - symbolSize_) / 2, symbol_);
}

// The layout must already belong to a widget, which becomes the parent of this object and so ends
// its life and its pending timers.
BatchedRows::BatchedRows(QVBoxLayout* layout, int batchSize)
    : QObject(layout->parentWidget()), layout_(layout), batchSize_(batchSize)
{}

void BatchedRows::fill(QList<RowFactory> rows)
{
    ++generation_;
    clearLayout(layout_);
    shown_.clear();
    shownKeys_.clear();
    // The stretch stays the last item and keeps a short list at the top. addBatch relies on it
    // when it inserts rows.
    layout_->addStretch();
    pending_ = std::move(rows);
    // The first batch is built within this call, so the list is not empty when fill returns.
    addBatch(generation_);
}

void BatchedRows::update(const QList<KeyedRow>& rows)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const KeyedRow& row : rows) {
        keys << row.key;
    }
    const bool allThere =
        std::all_of(shown_.cbegin(), shown_.cend(), [](const QPointer<QWidget>& row) { return !row.isNull(); });
    // Rows are matched by position, so replacing single ones needs the same keys in the same order
    // and each row built and still alive. With a, b, c shown and b changed, only b is made anew;
    // a, c, b rebuilds the list. No rows at all also goes through fill, which clears away a widget
    // put there by showAlone.
    if (keys.isEmpty() || keys != shownKeys_ || !pending_.isEmpty() || shown_.size() != rows.size() || !allThere) {
        QList<RowFactory> factories;
        factories.reserve(rows.size());
        for (const KeyedRow& row : rows) {
            factories << row.make;
        }
        fill(std::move(factories));
        // Set after fill, which clears the keys.
        shownKeys_ = keys;
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].changed) {
            continue;
        }
        QWidget* stale = shown_[i];
        QWidget* fresh = rows[i].make();
        // replaceWidget returns the old layout item, which now belongs to the caller. Deleting it
        // leaves the old widget alone, so that is deleted separately.
        delete layout_->replaceWidget(stale, fresh);
        delete stale;
        shown_[i] = fresh;
        // In its place among its siblings too: tests and screen readers walk the rows in child order.
        if (i + 1 < shown_.size()) {
            fresh->stackUnder(shown_[i + 1]);
        } else {
            fresh->raise();
        }
    }
}

void BatchedRows::showAlone(QWidget* widget)
{
    // Stops a batch still waiting on the timer from adding rows beside this widget. With the keys
    // cleared as well, the next update builds its rows from scratch.
    ++generation_;
    pending_.clear();
    clearLayout(layout_);
    shown_.clear();
    shownKeys_.clear();
    layout_->addWidget(widget, 1);
}

namespace {
// How long a later batch of rows may hold the event loop.
constexpr qint64 laterBatchMs = 25;
} // namespace

void BatchedRows::addBatch(int generation)
{
    if (generation != generation_) {
        return; // a newer fill took over
    }
    // The first screenful at once; after it, as many rows as fit in a short slice of the loop's
    // time: every batch lays out the whole list again, so fewer, larger batches finish sooner.
    const bool firstBatch = shown_.isEmpty();
    QElapsedTimer slice;
    slice.start();
    // Rows added to a shown list are each laid out at once, and again when the list makes room
    // for them; added to a hidden one, they are laid out once, as the list shows them all. Hidden
    // and shown again within this turn, the list is never painted without them.
    QWidget* list = layout_->parentWidget();
    const bool listShown = list && list->isVisible();
    // Hiding the list takes the focus from a row inside it, so the focused widget is remembered
    // and given the focus again afterwards. Focus elsewhere in the window is left alone.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && (!list || !list->isAncestorOf(focused))) {
        focused = nullptr;
    }
    if (listShown) {
        list->hide();
    }
    // Runs however the function is left, so the list cannot stay hidden.
    const auto showAgain = qScopeGuard([&] {
        if (listShown) {
            list->show();
            if (focused) {
                focused->setFocus();
            }
        }
    });
    for (int built = 0; !pending_.isEmpty(); ++built) {
        // With a batch size of 10, the first batch ends at 10 rows. A later one also makes at
        // least 10, then goes on until 25 ms have passed, checking the time between rows, so a
        // slow row can overrun it.
        if (built >= batchSize_ && (firstBatch || slice.elapsed() >= laterBatchMs)) {
            break;
        }
        QWidget* row = pending_.takeFirst()();
        // Inserts before the stretch at the end: with only the stretch there, count is 1 and the
        // first row goes to index 0.
        layout_->insertWidget(layout_->count() - 1, row);
        shown_ << row;
    }
    if (!pending_.isEmpty()) {
        // Going back to the event loop lets it handle input and painting between batches. The
        // generation travels along, so the batch can tell whether its list is still wanted.
        QTimer::singleShot(0, this, [this, generation] { addBatch(generation); });
    }
}

ListPage buildListPage(QWidget* window, const QString& heading, const QString& addText, const QString& addObjectName,
                       const QString& listObjectName)
{
    auto* layout = new QVBoxLayout(window);
    auto* header = new QHBoxLayout;
    auto* title = new PlainLabel(heading);
    title->setObjectName(QStringLiteral("windowHeading"));
    scaleFont(title, 1.4, true);
    header->addWidget(title, 1);
    auto* add = new QPushButton(SymbolIcons::icon(QStringLiteral("plus")), addText);
    add->setObjectName(addObjectName);
    header->addWidget(add);
    layout->addLayout(header);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(listObjectName);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    // The layout is given its widget first, because BatchedRows takes its parent from it.
    auto* rows = new BatchedRows(new QVBoxLayout(list));
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    return {add, rows, header};
}

QWidget* storeProblemBanner(const QString& text, const QString& folder)
{
    QColor fill = toneColour(Tone::Red);
    fill.setAlphaF(0.15);
    auto* banner = new TintedBox(fill);
    banner->setObjectName(QStringLiteral("storeProblemBanner"));
    auto* row = new QHBoxLayout(banner);
    row->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), toneColour(Tone::Red), 18));
    auto* label = new PlainLabel(text);
    label->setObjectName(QStringLiteral("storeProblemText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(label, 1);
    // Without a folder the banner is text alone.
    if (!folder.isEmpty()) {
        auto* open = new QPushButton(Text::tr("Open Folder"));
        open->setObjectName(QStringLiteral("openStoreFolderButton"));
        open->setToolTip(folder);
        QObject::connect(open, &QPushButton::clicked, open,
                         [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
        row->addWidget(open);
    }
    return banner;
}

QWidget* withStoreProblemBanner(QWidget* content, const std::optional<QString>& text, const QString& folder)
{
    if (!text) {
        // With no problem to report the content comes back unwrapped, so callers have to place the
        // returned widget, not the one they passed in.
        return content;
    }
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the banner gets this margin; the content below still reaches the edges of the page.
    auto* margin = new QVBoxLayout;
    margin->setContentsMargins(12, 12, 12, 0);
    margin->addWidget(storeProblemBanner(*text, folder));
    column->addLayout(margin);
    column->addWidget(content, 1);
    return page;
}

/*
 * Gives the settings sections their common frame and their building blocks. The constructor lays
 * out a heading and leaves the space below it to the subclass; showFields fills a section through
 * its setFields without the widgets reporting edits. The SettingsParts helpers return widgets
 * without a parent, so the layout a caller adds them to has to give them an owner. showResult and
 * showRefusal then update the labels made by resultLabel.
 */
#include "ui/settings/SettingsSection.h"

#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

SettingsSection::SettingsSection(const QString& symbol, const QString& title, const QString& objectName,
                                 QWidget* parent)
    : QGroupBox(parent), content_(new QVBoxLayout(this))
{
    setObjectName(objectName);
    setAccessibleName(title);
    content_->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(symbolLabel(symbol, toneColour(Tone::Blue), 18));
    auto* heading = new PlainLabel(title);
    scaleFont(heading, 1.1, true);
    header->addWidget(heading);
    header->addStretch();
    content_->addLayout(header);
}

// setChecked and setText would otherwise emit signals as if the user had made an edit, and
// handlers would apply or report the values just loaded. findChildren searches nested panels too.
// The blockers last until the function returns, so setFields has to do itself whatever a blocked
// handler would have done.
void SettingsSection::showFields(const SettingsForms::Fields& fields)
{
    std::vector<QSignalBlocker> blockers;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        blockers.emplace_back(button);
    }
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        blockers.emplace_back(field);
    }
    for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) {
        blockers.emplace_back(box);
    }
    setFields(fields);
}

namespace SettingsParts {

QCheckBox* toggle(const QString& text, const QString& objectName)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(objectName);
    return box;
}

QLineEdit* textField(const QString& objectName, const QString& accessibleName, const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setPlaceholderText(placeholder);
    return field;
}

QLabel* note(const QString& text, const QString& objectName)
{
    auto* label = new PlainLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    makeSecondary(label, 0.9);
    return label;
}

QLabel* subheading(const QString& text)
{
    auto* label = new PlainLabel(text);
    scaleFont(label, 1.0, true);
    return label;
}

QLabel* link(const QString& text, const QUrl& url, const QString& objectName)
{
    if (url.isEmpty()) {
        return nullptr;
    }
    // The two-argument arg replaces both markers in one pass; with two calls in a row, a "%20" in
    // the encoded address would be taken for a marker. The text is escaped because it goes into
    // HTML.
    auto* label =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded), text.toHtmlEscaped()));
    label->setObjectName(objectName);
    label->setAccessibleName(text);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

QProgressBar* busyBar(const QString& accessibleName, const QString& objectName)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(objectName);
    bar->setAccessibleName(accessibleName);
    // Equal limits of 0 make Qt show a busy indicator instead of a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(60);
    // An explicitly hidden widget stays hidden when its parent is shown, until it is made visible
    // itself.
    bar->hide();
    return bar;
}

QLabel* resultLabel(const QString& objectName)
{
    auto* label = new PlainLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}

void showResult(QLabel* label, const std::optional<SettingsForms::ResultText>& result)
{
    const QString text = result ? result->text : QString();
    // Without a result the label is hidden and its text emptied, so an earlier message leaves no
    // trace; the red chosen below is then not seen.
    label->setVisible(result.has_value());
    label->setText(text);
    label->setAccessibleName(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColour(result && result->ok ? Tone::Green : Tone::Red));
    label->setPalette(palette);
}

void showRefusal(QLineEdit* field, QLabel* problem, bool refused, const QString& stored, const QString& range)
{
    // An accepted value stays as typed, and only the old message goes.
    if (refused) {
        field->setText(stored);
    }
    showResult(problem, refused ? std::optional(SettingsForms::ResultText::failure(QStringLiteral("✗ ") + range))
                                : std::nullopt);
}

QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        // Lets callers pass a helper's null result, such as that of link, straight in.
        if (widget) {
            layout->addWidget(widget);
        }
    }
    if (stretch) {
        layout->addStretch();
    }
    return holder;
}

} // namespace SettingsParts

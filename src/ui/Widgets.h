#pragma once

#include "ui/Tone.h"

#include <QColor>
#include <QString>

class QLabel;
class QLayout;
class QToolButton;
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
// The panel shown in place of an empty list: a large symbol, a title and a line of text.
QWidget* emptyStatePanel(const QString& symbol, const QString& title, const QString& text);
// Removes and deletes every item of a layout, nested layouts and widgets included.
void clearLayout(QLayout* layout);
// A borderless button showing only a tinted symbol; `help` is its tooltip and accessible name.
QToolButton* iconButton(const QString& symbol, Tone tone, const QString& help, const QString& objectName);

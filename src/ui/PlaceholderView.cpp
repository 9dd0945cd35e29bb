/*
 * Centres the given title in a label at one and a half times the label's own font size, so 10 pt
 * becomes 15 pt.
 */
#include "ui/PlaceholderView.h"

#include "ui/Widgets.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderView::PlaceholderView(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new PlainLabel(title, this);
    label->setObjectName(QStringLiteral("placeholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    layout->addWidget(label);
}

#pragma once

#include <QWidget>

// The content of a window whose own view is not built yet: its title, centred.
class PlaceholderView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderView(const QString& title, QWidget* parent = nullptr);
};

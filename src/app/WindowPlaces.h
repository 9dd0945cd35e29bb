#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>

class QWidget;

// Where each kind of window was last, and how large: a window opens there again. Kept in a small
// file of its own beside the store, never in the store (a place is not a setting worth a migration).
class WindowPlaces : public QObject
{
    Q_OBJECT
public:
    // `file` empty: nothing is remembered, every window opens at its default size, centred.
    explicit WindowPlaces(QString file, QObject* parent = nullptr);

    // Sizes and places `window` as it was last closed, or at `preferred` (grown to what its
    // content asks for) in the middle of the screen; either way it fits the screen. Its size and
    // place are written when it is closed.
    void place(QWidget* window, const QString& identifier, QSize preferred);

    // Other choices a window remembers beside its place ("history/range"); invalid when none.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString file_;
};

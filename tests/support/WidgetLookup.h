#pragma once

#include <QString>
#include <QWidget>

// The widget of a window by its objectName, as the tests drive windows; a missing one is said in
// the test's output (and the null pointer then fails the test where it is used).
template <typename T>
T* child(const QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qWarning("no child %s", name);
    }
    return found;
}

#pragma once

#include <QObject>

// The set-up helper run the way Orvik runs it: through the real pkexec, which asks python-dbusmock's
// polkitd about the action Orvik's policy names for the helper; allowed, dismissed, not authorised.
class PkexecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pkexecAnswersInWords();
};

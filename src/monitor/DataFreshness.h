#pragma once

#include <QDateTime>
#include <QString>

// Whether a server's status is what its UPS says now.
enum class DataState {
    Live,    // fresh from a connected client
    Stale,   // the client is connected, but its updates have failed for over two poll periods
    Offline, // no connected client; the status is the last one it had
};

struct Freshness
{
    DataState state = DataState::Live;
    QDateTime since; // when the status stopped being live: the time of the last fresh data
    QString reason;  // why, for a status that is not live
};

#pragma once

#include <functional>

// Runs `onTermination` on the event loop's thread when the process gets SIGINT or SIGTERM.
// The signal handler itself only writes a byte to a pipe; everything else happens in the loop.
// Call it once the application object exists.
void handleTerminationSignals(std::function<void(int signalNumber)> onTermination);

/*
 * Carries SIGINT and SIGTERM out of the signal handler through a pipe: the handler writes the
 * signal number as one byte, and a notifier on the read end hands it to the callback. The handlers
 * are installed last, once the pipe they write to exists.
 */
#include "core/TerminationSignals.h"

#include <csignal>
#include <fcntl.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

namespace {
int wakePipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    const char byte = char(signalNumber);
    [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
}
} // namespace

void handleTerminationSignals(std::function<void(int signalNumber)> onTermination)
{
    if (wakePipe[0] < 0) {
        // When this fails no handler is installed, so both signals keep their earlier action.
        if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            return;
        }
    }
    // Owned by the application, so it goes when the application does.
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onTermination = std::move(onTermination)] {
        char byte = 0;
        // Empties the pipe; being non-blocking, the read fails and ends the loop once nothing is
        // left.
        while (::read(wakePipe[0], &byte, 1) == 1) {
            onTermination(int(byte));
        }
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

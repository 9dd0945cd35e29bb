/*
 * Asks the server for its UPS list over one connection, then reads the variables of the listed
 * UPSes one after another, each over a further connection. The first UPS whose serial matches ends
 * the search.
 */
#include "nut/SerialSearch.h"

#include "nut/NUTClient.h"

QCoro::Task<std::optional<QString>> findUpsBySerial(QString host, quint16 port, QString serial)
{
    UPSTable table;
    try {
        NUTClient lister(host, port, QString(), std::nullopt, std::nullopt);
        lister.setLogsConnectionStates(false);
        co_await lister.connectWithTimeout();
        table = co_await lister.listUPS();
        lister.disconnect();
    } catch (const NUTClientError&) {
        co_return std::nullopt; // no NUT server there, or one that says nothing
    }
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString name = it.key();
        try {
            NUTClient reader(host, port, name, std::nullopt, std::nullopt);
            reader.setLogsConnectionStates(false);
            co_await reader.connectWithTimeout();
            const VariableTable variables = co_await reader.listVariables();
            reader.disconnect();
            const QString found =
                variables.value(QStringLiteral("ups.serial"), variables.value(QStringLiteral("device.serial")));
            // Only the server's value is trimmed, so `serial` has to arrive without surrounding
            // spaces. The empty check keeps a UPS that reports no serial from matching an empty
            // one.
            if (!serial.isEmpty() && found.trimmed() == serial) {
                co_return name;
            }
        } catch (const NUTClientError&) {
            continue; // this UPS is not readable: the others may be
        }
    }
    co_return std::nullopt;
}

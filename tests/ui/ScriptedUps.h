/*
 * Makes a ScriptedNutServer answer as the server of one UPS, ups1, from a table of request
 * beginnings and fixed replies. A request goes down the table in order and gets the first reply
 * whose beginning fits, so the order of the entries is part of the script. Commands and changes
 * are first accepted with a tracking number, and their result is told only when GET TRACKING asks
 * for it. No state is kept, so a change made by a test does not alter later replies.
 */
#pragma once

#include "ScriptedNutServer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpSocket>

// A UPS with a beeper, a battery test and its load behind commands, and three settings of three
// types; the driver carries out everything but load.off, and the user may not change ups.id.
inline void scriptUps(ScriptedNutServer& server)
{
    // "GET TRACKING 2" must stand before "GET TRACKING", which fits it too and would report
    // success for load.off. The new battery.charge.low is fixed as well: GET VAR says 30 whatever
    // was set, while LIST RW goes on saying 20.
    const QList<QPair<QByteArray, QByteArray>> replies{
        {"LIST CMD", "BEGIN LIST CMD ups1\nCMD ups1 beeper.disable\nCMD ups1 load.off\n"
                     "CMD ups1 test.battery.start.quick\nEND LIST CMD ups1"},
        {"GET CMDDESC ups1 beeper.disable", "CMDDESC ups1 beeper.disable \"Disable the UPS beeper\""},
        {"GET CMDDESC ups1 load.off", "CMDDESC ups1 load.off \"Turn off the load immediately\""},
        {"GET CMDDESC ups1 test.battery.start.quick", "CMDDESC ups1 test.battery.start.quick \"Start a quick "
                                                      "battery test\""},
        {"LIST RW", "BEGIN LIST RW ups1\nRW ups1 battery.charge.low \"20\"\nRW ups1 input.sensitivity \"medium\"\n"
                    "RW ups1 ups.id \"rack\"\nEND LIST RW ups1"},
        {"GET TYPE ups1 battery.charge.low", "TYPE ups1 battery.charge.low RW RANGE"},
        {"GET TYPE ups1 input.sensitivity", "TYPE ups1 input.sensitivity RW ENUM"},
        {"GET TYPE ups1 ups.id", "TYPE ups1 ups.id RW STRING:8"},
        {"GET DESC ups1 battery.charge.low", "DESC ups1 battery.charge.low \"Remaining battery level when UPS "
                                             "switches to LB (percent)\""},
        {"GET DESC ups1 input.sensitivity", "DESC ups1 input.sensitivity \"Input power sensitivity\""},
        {"GET DESC ups1 ups.id", "DESC ups1 ups.id \"UPS system identifier\""},
        {"LIST RANGE", "BEGIN LIST RANGE ups1 battery.charge.low\nRANGE ups1 battery.charge.low \"10\" \"90\"\n"
                       "END LIST RANGE ups1 battery.charge.low"},
        {"LIST ENUM", "BEGIN LIST ENUM ups1 input.sensitivity\nENUM ups1 input.sensitivity \"low\"\n"
                      "ENUM ups1 input.sensitivity \"medium\"\nENUM ups1 input.sensitivity \"high\"\n"
                      "END LIST ENUM ups1 input.sensitivity"},
        {"SET TRACKING ON", "OK"},
        {"INSTCMD ups1 beeper.disable", "OK TRACKING 1"},
        {"INSTCMD ups1 load.off", "OK TRACKING 2"},
        {"INSTCMD ups1 test.battery.start.quick", "OK TRACKING 3"},
        {"SET VAR ups1 battery.charge.low", "OK TRACKING 4"},
        {"SET VAR ups1 ups.id", "ERR ACCESS-DENIED"},
        {"GET TRACKING 2", "ERR UNKNOWN"},
        {"GET TRACKING", "SUCCESS"},
        {"GET VAR ups1 ups.test.result", "VAR ups1 ups.test.result \"Done and passed\""},
        {"GET VAR ups1 battery.charge.low", "VAR ups1 battery.charge.low \"30\""},
    };
    // The table is captured by value because the handler is called after this function has
    // returned.
    server.respond([replies](QTcpSocket* peer, const QByteArray& line) {
        for (const auto& [start, reply] : replies) {
            if (line.startsWith(start)) {
                // The entries leave out their last line break, which is added here; without it the
                // client would wait for the rest of the line.
                peer->write(reply + '\n');
                return;
            }
        }
        // Requests not in the table are simply accepted. That includes setting input.sensitivity,
        // which therefore gets no tracking number.
        peer->write("OK\n");
    });
}

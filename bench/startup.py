#!/usr/bin/python3
"""Start-up as a NUT server and a desktop panel see it, from outside, without tracing.

A loopback listener stands in for the NUT server: it notes when the first bytes of a client's
first request arrive. Each program is launched RUNS times (10 by default) watching one server
on it: the tray (under Xvfb, with a python-dbusmock StatusNotifierWatcher that notes when the
item registers), `orvik --headless`, and NUT's upsmon as a secondary. Times are from just before
the launch (one fork and exec of this Python process, the same for all three) to the event, in
wall-clock time as the mocked watcher's log stamps it; printed are the median and the spread.

    startup.py ORVIK SOURCE_DIR [RUNS]
Run it on the private buses of tests/support/with-dbus-mocks (bench/startup does)."""
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import dbus

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 10
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from panel import start, start_watcher, start_xvfb, stop_all, wait_for  # noqa: E402


class FirstRequests:
    """A listener that keeps the arrival time of every connection's first bytes."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(64)
        self.port = self.server.getsockname()[1]
        self.arrivals = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            connection, _ = self.server.accept()
            threading.Thread(target=self._first_bytes, args=(connection,), daemon=True).start()

    def _first_bytes(self, connection):
        if connection.recv(1024):
            self.arrivals.append(time.time())
        while connection.recv(1024):  # unanswered: the client waits until it is stopped
            pass

    def first_after(self, moment):
        later = [arrival for arrival in self.arrivals if arrival >= moment]
        return min(later) if later else None


def registrations(log):
    with open(log) as lines:
        return [float(line.split()[0]) for line in lines if "RegisterStatusNotifierItem" in line]


def launch(command, env, listener, watcher_log=None, settle=1.5):
    """One launch: (seconds to the first request, seconds to the tray item or None)."""
    launched = time.time()
    process = start(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the first request", lambda: listener.first_after(launched), timeout=30)
    if watcher_log:
        wait_for("the tray item", lambda: [t for t in registrations(watcher_log) if t >= launched], timeout=30)
    time.sleep(settle)  # a clean stop, not one in the middle of start-up
    process.terminate()
    process.wait(timeout=10)
    request = listener.first_after(launched) - launched
    item = None
    if watcher_log:
        item = min(t for t in registrations(watcher_log) if t >= launched) - launched
    return request, item


def upsmon_config(work, port):
    conf = os.path.join(work, "upsmon.conf")
    with open(conf, "w") as out:
        out.write(f"MONITOR ups@127.0.0.1:{port} 1 monitor secret secondary\n"
                  "MINSUPPLIES 1\nSHUTDOWNCMD \"/bin/true\"\nPOLLFREQ 5\nPOLLFREQALERT 5\n"
                  f"POWERDOWNFLAG {work}/killpower\n")
    os.chmod(conf, 0o600)
    return dict(os.environ, NUT_CONFPATH=work, NUT_STATEPATH=work, NUT_ALTPIDPATH=work)


def summary(name, values):
    values = [v * 1000 for v in values]
    return f"{name:34}{statistics.median(values):10.1f}{min(values):10.1f}{max(values):10.1f}"


def main():
    work = tempfile.mkdtemp(prefix="orvik-startup.")
    listener = FirstRequests()
    bus = dbus.SessionBus()
    display = start_xvfb()
    watcher_log = os.path.join(work, "watcher.log")
    start_watcher(bus, watcher_log)
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, str(listener.port), "ups", "1"],
                   check=True, capture_output=True)
    env = dict(os.environ, XDG_DATA_HOME=data, HOME=work)
    tray_env = dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    upsmon_env = upsmon_config(work, listener.port)

    tray, headless, upsmon = [], [], []
    for _ in range(RUNS):  # in rounds, so that a slow spell of the machine weighs on all three
        tray.append(launch([ORVIK], tray_env, listener, watcher_log))
        headless.append(launch([ORVIK, "--headless"], env, listener))
        upsmon.append(launch(["/lib/nut/upsmon", "-F", "-p"], upsmon_env, listener, settle=0.5))

    print(f"Start-up, {RUNS} rounds of launches, watching one server (ms after launch):")
    print(f"{'':34}{'median':>10}{'min':>10}{'max':>10}")
    print(summary("orvik (tray): first request", [r for r, _ in tray]))
    print(summary("orvik (tray): tray item registered", [i for _, i in tray]))
    print(summary("orvik --headless: first request", [r for r, _ in headless]))
    print(summary("upsmon: first request", [r for r, _ in upsmon]))
    before = sum(1 for r, i in tray if r < i)
    print(f"The tray's first request came before its item in {before} of {RUNS} launches.")
    print("Targets: first request <= 40 ms, before the tray item.")


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()

#!/usr/bin/python3
"""The tray application's footprint beside the headless monitor's, from the same run.

Both watch 10 servers on the demo upsd (tools/demo-nut-server) and sit idle for SECONDS (120 by
default) after a 10 s warm-up; the tray runs under Xvfb with a StatusNotifierWatcher standing in
for the panel, so its icon and menu really exist. Printed per program: resident memory at the end
and at its peak, and CPU time over the idle spell as a percentage of one core.

    tray_footprint.py ORVIK SOURCE_DIR [SECONDS]
Run it on the private buses of tests/support/with-dbus-mocks (bench/tray-footprint does)."""
import os
import subprocess
import sys
import tempfile
import time

import dbus

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
IDLE = float(sys.argv[3]) if len(sys.argv) > 3 else 120.0
WARM_UP = 10.0
SERVERS = 10
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from panel import start, start_demo_ups, start_watcher, start_xvfb, stop_all, wait_for  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def memory_mb(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def measure(name, arguments, env, log_path):
    with open(log_path, "w") as log:
        process = start([ORVIK] + arguments, env=env, stdout=log, stderr=subprocess.STDOUT)
        wait_for(f"{name} to connect to its {SERVERS} servers",
                 lambda: open(log_path).read().count("Connected to NUT server") >= SERVERS, timeout=60)
        time.sleep(WARM_UP)
        cpu_before, wall_before = cpu_seconds(process.pid), time.monotonic()
        time.sleep(IDLE)
        cpu = (cpu_seconds(process.pid) - cpu_before) / (time.monotonic() - wall_before) * 100
        figures = (memory_mb(process.pid, "VmRSS"), memory_mb(process.pid, "VmHWM"), cpu)
        process.terminate()
        process.wait(timeout=10)
    return figures


def main():
    work = tempfile.mkdtemp(prefix="orvik-footprint.")
    bus = dbus.SessionBus()
    display = start_xvfb()
    start_watcher(bus, os.path.join(work, "watcher.log"))
    ups = start_demo_ups(SOURCE, os.getpid())
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, ups["port"], ups["ups"], str(SERVERS)],
                   check=True, capture_output=True)
    env = dict(os.environ, XDG_DATA_HOME=data, HOME=work)
    tray = measure("the tray", [], dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb"), os.path.join(work, "tray.log"))
    headless = measure("the headless monitor", ["--headless"], env, os.path.join(work, "headless.log"))
    subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "stop", ups["dir"]], capture_output=True)

    print(f"Footprint with {SERVERS} servers on the demo upsd, idle for {IDLE:.0f} s after {WARM_UP:.0f} s:")
    print(f"{'':22}{'RSS (MB)':>10}{'peak RSS (MB)':>15}{'CPU (% of one core)':>22}")
    for name, (rss, peak, cpu) in (("orvik (tray)", tray), ("orvik --headless", headless)):
        print(f"{name:22}{rss:10.1f}{peak:15.1f}{cpu:22.3f}")
    print("Targets for the tray: RSS <= 36 MB, CPU <= 0.15 %")


if __name__ == "__main__":
    try:
        main()
    finally:
        stop_all()

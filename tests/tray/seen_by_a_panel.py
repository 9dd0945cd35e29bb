#!/usr/bin/python3
"""Orvik's tray item as a desktop panel sees it.

Runs on the private session bus of tests/support/with-dbus-mocks (notifications, keyring) with an
X server of its own (Xvfb). A StatusNotifierWatcher from python-dbusmock stands in for the panel. The real orvik runs
against a real upsd watching the demo UPS, and python-dbusmock's UPower with a UPS of this computer; the test reads
the item's properties and its exported menu, follows a power change on upsd into the menu, and quits through the
menu: orvik must end and upsd must see its LOGOUT.

    seen_by_a_panel.py ORVIK SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

import dbus
import sqlite3
import time
import uuid

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from panel import (MENU, menu_labels, orvik_service, start, start_demo_ups, start_watcher,  # noqa: E402
                   start_xvfb, stop_all, wait_for)

ITEM = "org.kde.StatusNotifierItem"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def shown(layout):
    """The (id, label) of the items a panel draws: the hidden ones left out."""
    item_id, properties, children = layout
    if not bool(properties.get("visible", True)):
        return []
    found = [(int(item_id), str(properties.get("label", "")))]
    for child in children:
        found += shown(child)
    return found


def shown_labels(bus, service, path):
    menu = dbus.Interface(bus.get_object(service, path), MENU)
    revision, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    return shown(layout)


def goodbyes(upsd_dir):
    with open(os.path.join(upsd_dir, "upsd.log"), errors="replace") as log:
        return log.read().count("[OK Goodbye]")


def main():
    work = tempfile.mkdtemp(prefix="orvik-panel.")
    bus = dbus.SessionBus()
    display = start_xvfb()
    watcher = start_watcher(bus, os.path.join(work, "watcher.log"))

    # upsd logs each reply it writes: its "OK Goodbye" is the answer to a LOGOUT.
    values = start_demo_ups(SOURCE, os.getpid(), {"ORVIK_DEMO_UPSD_FLAGS": "-DD"})
    upsd_dir = values["dir"]
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, values["port"], values["ups"]],
                   check=True, capture_output=True)

    # A rule that shuts down 2 minutes after the power fails: its countdown leads the menu.
    store = sqlite3.connect(os.path.join(data, "Orvik", "Orvik.sqlite"))
    server_id = store.execute("SELECT id FROM NUTServer LIMIT 1").fetchone()[0]
    now = time.time()
    store.execute("INSERT INTO ShutdownRule(id, name, server, isEnabled, conditionType, comparisonOperator, "
                  "action, delaySeconds, showNotification, minimumDuration, createdAt, modifiedAt) "
                  "VALUES(?, 'Power Cut', ?, 1, 'On Battery', '<', 'Shutdown After Delay', 120, 1, 0, ?, ?)",
                  (str(uuid.uuid4()).upper(), server_id, now, now))
    # Beside it, the UPS of this computer as UPower reads it (python-dbusmock's UPower).
    start_upower_with_a_ups()
    store.execute("INSERT INTO NUTServer(id, name, host, port, upsName, powersThisComputer, isEnabled, createdAt, "
                  "modifiedAt, kind, upowerDevice) VALUES(?, 'Office UPS', '', 0, 'Model 1500', 1, 1, ?, ?, "
                  "'upower', 'AB12')", (str(uuid.uuid4()).upper(), now, now))
    store.commit()
    store.close()

    orvik_env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=data, HOME=work)
    if "ASAN_OPTIONS" in orvik_env:
        # Under the sanitizers: whole allocation stacks, so that what Qt's tray keeps at exit is
        # matched by its entry in tools/lsan.supp (a short stack ends inside Qt's libraries).
        orvik_env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    orvik_log = open(os.path.join(work, "orvik.log"), "w")
    orvik = start([ORVIK], env=orvik_env, stdout=orvik_log, stderr=subprocess.STDOUT)
    try:
        registered = wait_for("the item to register with the watcher",
                              lambda: watcher.GetMethodCalls("RegisterStatusNotifierItem"))
        service = str(registered[0][1][0])
        if service.startswith("/"):  # some items register their path; the sender is the service
            service = orvik_service(bus, orvik.pid)
        item = dbus.Interface(bus.get_object(service, "/StatusNotifierItem"), "org.freedesktop.DBus.Properties")

        def tooltip():
            return str(item.Get(ITEM, "ToolTip")[2])

        live_tooltip = "Demo UPS\nOnline, charging\nBattery: 100%, 30m 0s left"
        wait_for("the tooltip of a live UPS", lambda: tooltip() == live_tooltip)
        pixmaps = item.Get(ITEM, "IconPixmap")
        check(len(pixmaps) > 0 and any(int(w) >= 16 for w, h, _ in pixmaps), "the item has an icon pixmap")
        online_icon = [bytes(p[2]) for p in pixmaps]
        menu_path = str(item.Get(ITEM, "Menu"))

        online = wait_for("the online row", lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                                      if label.startswith("Demo UPS\n")])
        check(online[0] == "Demo UPS\nBattery: 100% (30m 0s)\nStatus: Online, charging\nLoad: 23%",
              f"the row of the online UPS, got {online[0]!r}")
        upower_row = wait_for("the row of this computer's UPS",
                              lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                       if label.startswith("Office UPS\n")])
        check(upower_row[0] == "Office UPS\nBattery: 87% (30m 0s)\nStatus: Online, charging",
              f"the row of the UPower UPS, got {upower_row[0]!r}")
        all_labels = [label for _, label in menu_labels(bus, service, menu_path)]
        for expected in ["Servers", "Show Status...", "History...", "Refresh Status", "Settings...", "Manage Servers...", "Manage Rules...",
                         "About Orvik", "Quit", "Demo UPS (Connected)", "Office UPS (Connected)", "Set as Tray Icon"]:
            check(expected in all_labels, f"the menu has {expected!r}")
        # Nothing that leads nowhere in a build without a website or an update source.
        for absent in ["Visit Website...", "Check for Updates...", "Submit Debug Log"]:
            check(absent not in all_labels, f"the menu has no {absent!r}")

        # The panel's Activate (a left click) opens the status window.
        check(not status_window_shown(display), "no status window before the click")
        dbus.Interface(bus.get_object(service, "/StatusNotifierItem"), ITEM).Activate(dbus.Int32(0), dbus.Int32(0))
        wait_for("the status window after Activate", lambda: status_window_shown(display))

        subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "set", upsd_dir,
                        "ups.status", "OB DISCHRG", "battery.charge", "64"], check=True)
        on_battery = wait_for("the row to follow the power change",
                              lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                       if label.startswith("Demo UPS\n") and "On battery" in label], timeout=30)
        check(on_battery[0] == "Demo UPS\nBattery: 64% (30m 0s)\nStatus: On battery, discharging\nLoad: 23%",
              f"the row on battery, got {on_battery[0]!r}")
        wait_for("the icon to change", lambda: [bytes(p[2]) for p in item.Get(ITEM, "IconPixmap")] != online_icon)
        wait_for("the tooltip on battery",
                 lambda: tooltip() == "Demo UPS\nOn battery, discharging\nBattery: 64%, 30m 0s left")

        # The rule's delayed shutdown: "Cancel Shutdown (m:ss)" first, its label counting down.
        def cancel_item():
            first = shown_labels(bus, service, menu_path)[1:2]
            return first[0] if first and first[0][1].startswith("Cancel Shutdown (") else None
        cancel_id, first_label = wait_for("the countdown in the menu", cancel_item, timeout=30)
        moved = wait_for("the countdown to move on",
                         lambda: (cancel_item() or (0, first_label))[1] != first_label and cancel_item(), timeout=5)
        print(f"the countdown in the menu: {first_label!r}, then {moved[1]!r}", flush=True)
        menu = dbus.Interface(bus.get_object(service, menu_path), MENU)
        menu.Event(cancel_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        wait_for("the countdown gone after Cancel", lambda: cancel_item() is None, timeout=5)

        before = goodbyes(upsd_dir)
        quit_id = [item_id for item_id, label in menu_labels(bus, service, menu_path) if label == "Quit"][0]
        menu = dbus.Interface(bus.get_object(service, menu_path), MENU)
        menu.Event(quit_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        try:
            code = orvik.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"orvik ends with 0 after Quit, got {code}")
        wait_for("upsd to see LOGOUT", lambda: goodbyes(upsd_dir) > before, timeout=5)
    finally:
        orvik_log.close()
        if failures:
            with open(os.path.join(work, "orvik.log")) as log:
                print("--- orvik's output ---\n" + log.read())
        subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "stop", upsd_dir], capture_output=True)


def start_upower_with_a_ups():
    start(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "upower"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["gdbus", "wait", "--system", "--timeout", "15", "org.freedesktop.UPower"], check=True)
    path = "/org/freedesktop/UPower/devices/ups_hiddev0"
    properties = ("{'Type': <uint32 3>, 'State': <uint32 1>, 'Percentage': <87.0>, 'TimeToEmpty': <int64 1800>, "
                  "'WarningLevel': <uint32 1>, 'IsPresent': <true>, 'Vendor': <'Maker'>, 'Model': <'Model 1500'>, "
                  "'Serial': <'AB12'>, 'NativePath': <'hiddev0'>}")
    subprocess.run(["gdbus", "call", "--system", "--dest", "org.freedesktop.UPower", "--object-path",
                    "/org/freedesktop/UPower", "--method", "org.freedesktop.DBus.Mock.AddObject", path,
                    "org.freedesktop.UPower.Device", properties, "@a(ssss) []"], check=True, capture_output=True)


def status_window_shown(display):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True).stdout
    return '"Orvik Status"' in tree


if __name__ == "__main__":
    code = 1
    try:
        main()
        code = 1 if failures else 0
    except AssertionError as error:
        print("FAIL:", error, flush=True)
    finally:
        stop_all()
    print("tray seen by a panel:", "ok" if code == 0 else "failed")
    sys.exit(code)

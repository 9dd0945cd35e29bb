#!/usr/bin/python3
"""Orvik's tray item as a desktop panel sees it.

Runs on the private session bus of tests/support/with-dbus-mocks (notifications, keyring) with an
X server of its own (Xvfb). A StatusNotifierWatcher from python-dbusmock stands in for the panel. The real orvik runs
against a real upsd watching the demo UPS; the test reads the item's properties and its exported
menu, follows a power change on upsd into the menu, and quits through the menu: orvik must end
and upsd must see its LOGOUT.

    seen_by_a_panel.py ORVIK SOURCE_DIR
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import dbus

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
processes = []
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def wait_for(what, probe, timeout=20.0):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except dbus.DBusException as error:
            last = error
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what} (last: {last!r})")


def start(command, **kwargs):
    process = subprocess.Popen(command, **kwargs)
    processes.append(process)
    return process


def start_xvfb():
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
          pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise AssertionError("Xvfb did not start")
    return ":" + display


def start_watcher(bus, log):
    start(["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher", WATCHER, "-l", log],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the watcher on the bus", lambda: bus.name_has_owner(WATCHER))
    mock = dbus.Interface(bus.get_object(WATCHER, "/StatusNotifierWatcher"), "org.freedesktop.DBus.Mock")
    mock.AddMethod(WATCHER, "RegisterStatusNotifierItem", "s", "", "")
    mock.AddMethod(WATCHER, "RegisterStatusNotifierHost", "s", "", "")
    mock.AddProperties(WATCHER, {
        "IsStatusNotifierHostRegistered": True,
        "ProtocolVersion": dbus.Int32(0),
        "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
    })
    return mock


def labels(layout):
    """Every item of a dbusmenu layout as (id, label), depth first."""
    item_id, properties, children = layout
    found = [(int(item_id), str(properties.get("label", "")))]
    for child in children:
        found += labels(child)
    return found


def menu_labels(bus, service, path):
    menu = dbus.Interface(bus.get_object(service, path), MENU)
    # Submenus are exported lazily: ask for each before reading the whole tree.
    revision, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    for item_id, _ in labels(layout):
        try:
            menu.AboutToShow(item_id)
        except dbus.DBusException:
            pass
    revision, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    return labels(layout)


def goodbyes(upsd_dir):
    with open(os.path.join(upsd_dir, "upsd.log"), errors="replace") as log:
        return log.read().count("[OK Goodbye]")


def main():
    work = tempfile.mkdtemp(prefix="orvik-panel.")
    bus = dbus.SessionBus()
    display = start_xvfb()
    watcher = start_watcher(bus, os.path.join(work, "watcher.log"))

    environment = dict(os.environ, ORVIK_DEMO_UPSD_FLAGS="-DD")
    server = subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "start", "--owner", str(os.getpid())],
                            check=True, capture_output=True, text=True, env=environment).stdout
    values = dict(line.split("=", 1) for line in server.splitlines() if "=" in line)
    upsd_dir = values["dir"]
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, values["port"], values["ups"]],
                   check=True, capture_output=True)

    orvik_env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=data, HOME=work)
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

        wait_for("the tooltip of a live UPS", lambda: tooltip() == "UPS Status")
        pixmaps = item.Get(ITEM, "IconPixmap")
        check(len(pixmaps) > 0 and any(int(w) >= 16 for w, h, _ in pixmaps), "the item has an icon pixmap")
        online_icon = [bytes(p[2]) for p in pixmaps]
        menu_path = str(item.Get(ITEM, "Menu"))

        online = wait_for("the online row", lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                                      if label.startswith("Demo UPS\n")])
        check(online[0] == "Demo UPS\nBattery: 100% (30m 0s)\nStatus: Online, Charging\nLoad: 23%",
              f"the row of the online UPS, got {online[0]!r}")
        all_labels = [label for _, label in menu_labels(bus, service, menu_path)]
        for expected in ["Servers", "Refresh Status", "Settings...", "Manage Servers...", "Manage Rules...",
                         "About Orvik", "Visit Website...", "Check for Updates...", "Quit",
                         "Demo UPS (Connected)", "Set as Menu Bar Icon"]:
            check(expected in all_labels, f"the menu has {expected!r}")

        subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "set", upsd_dir,
                        "ups.status", "OB DISCHRG", "battery.charge", "64"], check=True)
        on_battery = wait_for("the row to follow the power change",
                              lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                       if label.startswith("Demo UPS\n") and "On Battery" in label], timeout=30)
        check(on_battery[0] == "Demo UPS\nBattery: 64% (30m 0s)\nStatus: On Battery, Charging, Discharging\nLoad: 23%",
              f"the row on battery, got {on_battery[0]!r}")
        wait_for("the icon to change", lambda: [bytes(p[2]) for p in item.Get(ITEM, "IconPixmap")] != online_icon)
        check(tooltip() == "UPS Status", "the tooltip on battery")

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


def orvik_service(bus, pid):
    dbus_daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                 "org.freedesktop.DBus")
    for name in dbus_daemon.ListNames():
        if name.startswith(":") and dbus_daemon.GetConnectionUnixProcessID(name) == pid:
            return str(name)
    raise AssertionError("orvik has no connection on the bus")


if __name__ == "__main__":
    code = 1
    try:
        main()
        code = 1 if failures else 0
    except AssertionError as error:
        print("FAIL:", error, flush=True)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
    print("tray seen by a panel:", "ok" if code == 0 else "failed")
    sys.exit(code)

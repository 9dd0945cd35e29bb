#!/usr/bin/python3
"""Orvik driven as assistive technology drives it.

On the private buses of tests/support/with-dbus-mocks, with an X server of its own, a mocked panel
(so the tray exists) and the accessibility bus, the real orvik runs with accessibility on. The
test opens the servers window from the tray menu, adds a server through discovery against a real
upsd using only what a screen reader sees (roles, accessible names, actions), and reads the new
row back. Then it opens the settings window, finds its controls by role and name, and turns a
setting off through its action; the store says so. Last, the history window from the tray: its
controls by name, and Orvik's start in its event log.

    seen_by_assistive_technology.py ORVIK SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

import dbus

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from panel import start, start_demo_ups, start_watcher, start_xvfb, stop_all, wait_for  # noqa: E402

ITEM = "org.kde.StatusNotifierItem"


def walk(node, depth=0):
    """Every accessible below `node` (depth first), skipping ones that vanish while we look."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(root, role, name=None, starts=None):
    for node in walk(root):
        try:
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if starts is not None and not (node.name or "").startswith(starts):
                continue
            return node
        except Exception:
            continue
    return None


def orvik_application(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "orvik":
            return app
    return None


def click(node):
    node.queryAction().doAction(0)


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def menu_item(menu, label):
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
    return [int(c[0]) for c in layout[2] if str(c[1].get("label", "")) == label][0]


def stored_setting(data, column):
    store = os.path.join(data, "Orvik", "Orvik.sqlite")
    result = subprocess.run(["sqlite3", store, "SELECT %s FROM AppSettings" % column], capture_output=True, text=True)
    return result.stdout.strip()


# Every control of the settings window by role and accessible name (the push and heartbeat blocks
# are shown once their switches are on).
SETTINGS_CONTROLS = [
    ("check box", "Launch at Login"), ("check box", "Show in Task Bar"),
    ("check box", "Status Change Notifications"), ("check box", "Play Sound on Rule Trigger"),
    ("text", "Refresh Interval (seconds)"), ("check box", "Enable Push Notifications"),
    ("push button", "Configure Shutdown Rules"), ("check box", "Enable Heartbeat Monitoring"),
    ("push button", "Test Shutdown"), ("push button", "Reset All Settings"), ("text", "Your email address"),
    ("text", "What issue are you experiencing?"), ("push button", "Submit Debug Log"),
    ("push button", "Save Report…"),
]
SETTINGS_PUSH_CONTROLS = [
    ("password text", "Token"), ("check box", "Show token"), ("text", "Group ID or Device ID"),
    ("text", "Icon URL (optional)"), ("text", "Group Type (optional)"), ("check box", "Notify on Power Failure"),
    ("check box", "Notify on Server Reconnect"), ("push button", "Send Test Notification"),
]


def check_settings_window(app, menu, data):
    menu.Event(menu_item(menu, "Settings..."), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
    window = wait_for("the settings window", lambda: find(app, "frame", "Orvik Settings"))
    missing = [c for c in SETTINGS_CONTROLS if find(window, *c) is None]
    click(find(window, "check box", "Enable Push Notifications"))
    wait_for("the push block", lambda: find(window, "text", "Group ID or Device ID"))
    missing += [c for c in SETTINGS_PUSH_CONTROLS if find(window, *c) is None]
    if missing:
        print("FAIL: not reachable in the settings window:", missing)
        return False
    click(find(window, "check box", "Status Change Notifications"))
    wait_for("the setting stored", lambda: stored_setting(data, "showStatusChangeNotifications") == "0")
    return stored_setting(data, "enableTolvexPush") == "1"


def check_history_window(app, menu):
    menu.Event(menu_item(menu, "History..."), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
    window = wait_for("the history window", lambda: find(app, "frame", "Orvik History"))
    # A combo box reads as its choice (its label is a relation): the server added above, the period,
    # and the event filters.
    missing = [c for c in [("combo box", "Office UPS"), ("combo box", "24 hours"), ("combo box", "All servers"),
                           ("combo box", "All kinds"), ("push button", "Export CSV...")]
               if find(window, *c) is None]
    if missing:
        print("FAIL: not reachable in the history window:", missing)
        return False
    # Orvik's own start is in the event log within a second of it.
    return wait_for("the start in the event log", lambda: find(window, "table cell", "Orvik started")) is not None


def main():
    work = tempfile.mkdtemp(prefix="orvik-a11y.")
    bus = dbus.SessionBus()
    display = start_xvfb()
    watcher = start_watcher(bus, os.path.join(work, "watcher.log"))
    os.environ["DISPLAY"] = display
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stdout=subprocess.DEVNULL,
          stderr=subprocess.DEVNULL)
    wait_for("the accessibility bus", lambda: bus.name_has_owner("org.a11y.Bus"))
    import pyatspi  # after the bus is there: it connects on import

    ups = start_demo_ups(SOURCE, os.getpid())
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, ups["port"], ups["ups"], "0"],
                   check=True, capture_output=True)
    log = open(os.path.join(work, "orvik.log"), "w")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=data,
               HOME=os.environ.get("HOME", work))
    start([ORVIK], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        # Open the servers window from the tray, as a panel does.
        service = str(wait_for("the tray item", lambda: watcher.GetMethodCalls("RegisterStatusNotifierItem"))[0][1][0])
        item = dbus.Interface(bus.get_object(service, "/StatusNotifierItem"), "org.freedesktop.DBus.Properties")
        menu_path = str(item.Get(ITEM, "Menu"))
        menu = dbus.Interface(bus.get_object(service, menu_path), "com.canonical.dbusmenu")
        menu.Event(menu_item(menu, "Manage Servers..."), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))

        app = wait_for("orvik on the accessibility bus", lambda: orvik_application(pyatspi))
        window = wait_for("the servers window", lambda: find(app, "frame", "Servers"))
        click(wait_for("Add Server...", lambda: find(window, "push button", "Add Server...")))
        editor = wait_for("the editor", lambda: find(app, "dialog", "Add Server"))
        type_into(find(editor, "text", "Name"), "Office UPS")
        type_into(find(editor, "text", "Host"), "127.0.0.1")
        type_into(find(editor, "text", "Port"), ups["port"])
        # Only watched: a UPS that powers this computer would need a login first.
        powers = find(editor, "check box", "This UPS powers this computer")
        click(powers)
        wait_for("the box cleared", lambda: not powers.getState().contains(pyatspi.STATE_CHECKED))
        click(find(editor, "push button", "Test Connection"))
        wait_for("the connection test", lambda: find(editor, "label", starts="Found 1 UPS"), timeout=20)
        add = find(editor, "push button", "Add")
        wait_for("Add enabled", lambda: add.getState().contains(pyatspi.STATE_ENABLED))
        click(add)

        row_name = wait_for("the new row", lambda: find(window, "label", "Office UPS"), timeout=20)
        address = find(window, "label", "127.0.0.1:%s • %s" % (ups["port"], ups["ups"]))
        if row_name is None or address is None:
            print("FAIL: the row does not read back as typed")
            return False
        return check_settings_window(app, menu, data) and check_history_window(app, menu)
    finally:
        log.close()


if __name__ == "__main__":
    passed = False
    try:
        passed = main()
    except AssertionError as error:
        print("FAIL:", error, flush=True)
    finally:
        stop_all()
    print("orvik seen by assistive technology:", "ok" if passed else "failed")
    sys.exit(0 if passed else 1)

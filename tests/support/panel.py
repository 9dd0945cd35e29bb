"""A desktop panel for Orvik's tray, for tests and benchmarks: an X server of its own (Xvfb) and a
StatusNotifierWatcher from python-dbusmock on the current session bus, so that Qt's tray icon
registers its StatusNotifierItem as it would with a real panel.

Every process started here is kept in `processes` and stopped by `stop_all()`."""
import os
import signal
import subprocess
import time

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
processes = []


def wait_for(what, probe, timeout=20.0):
    """Calls probe() until it returns something true, and returns that; fails after `timeout` s."""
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


def stop_all():
    for process in reversed(processes):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    processes.clear()


def start_xvfb():
    """Starts Xvfb on a free display and returns its DISPLAY value."""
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
    """Serves a StatusNotifierWatcher with a registered host; returns its Mock interface."""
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


def start_demo_ups(source, owner_pid, extra_env=None):
    """Starts tools/demo-nut-server; returns its key=value lines as a dict (dir, port, ups, ...)."""
    env = dict(os.environ, **(extra_env or {}))
    output = subprocess.run([os.path.join(source, "tools/demo-nut-server"), "start", "--owner", str(owner_pid)],
                            check=True, capture_output=True, text=True, env=env).stdout
    return dict(line.split("=", 1) for line in output.splitlines() if "=" in line)


MENU = "com.canonical.dbusmenu"


def labels(layout):
    """Every item of a dbusmenu layout as (id, label), depth first."""
    item_id, properties, children = layout
    found = [(int(item_id), str(properties.get("label", "")))]
    for child in children:
        found += labels(child)
    return found


def menu_labels(bus, service, path):
    """The whole exported menu of `service` as (id, label)."""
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


def orvik_service(bus, pid):
    """The unique bus name of the process `pid`."""
    dbus_daemon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                 "org.freedesktop.DBus")
    for name in dbus_daemon.ListNames():
        if name.startswith(":") and dbus_daemon.GetConnectionUnixProcessID(name) == pid:
            return str(name)
    raise AssertionError("orvik has no connection on the bus")

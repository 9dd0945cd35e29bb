#!/usr/bin/python3
"""The real tray application in the user's language, as a desktop panel and the notification
daemon see it.

Runs on the private buses of tests/support/with-dbus-mocks with an X server of its own (Xvfb) and
python-dbusmock's StatusNotifierWatcher for the panel. Under LANG=de_DE.UTF-8 the real orvik,
watching the demo UPS on a real upsd, exports its menu in German and posts a power failure in
German; its usage is German too. Under a locale Orvik has no translation for, the menu is English.

    in_the_users_language.py ORVIK SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

import dbus

ORVIK, SOURCE = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from panel import (MENU, menu_labels, orvik_service, start, start_demo_ups, start_watcher, start_xvfb,  # noqa: E402
                   stop_all, wait_for)

ITEM = "org.kde.StatusNotifierItem"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def posted(bus):
    """The (title, body) of every notification posted so far."""
    daemon = dbus.Interface(bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                            "org.freedesktop.DBus.Mock")
    return [(str(args[3]), str(args[4])) for _, args in daemon.GetMethodCalls("Notify")]


def in_locale(locale, **more):
    """The environment with `locale` as the desktop's only language setting."""
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    environment.update(LANG=locale, **more)
    return environment


def run_orvik(bus, display, watcher, work, data, locale):
    """Starts orvik under `locale`, returns its D-Bus service, menu path and process."""
    environment = in_locale(locale, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=data, HOME=work)
    if "ASAN_OPTIONS" in environment:
        # Whole allocation stacks, so that what Qt's tray keeps at exit matches tools/lsan.supp.
        environment["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    before = len(watcher.GetMethodCalls("RegisterStatusNotifierItem"))
    log = open(os.path.join(work, f"orvik-{locale}.log"), "w")
    orvik = start([ORVIK], env=environment, stdout=log, stderr=subprocess.STDOUT)
    registered = wait_for("the item to register with the watcher",
                          lambda: watcher.GetMethodCalls("RegisterStatusNotifierItem")[before:])
    service = str(registered[0][1][0])
    if service.startswith("/"):
        service = orvik_service(bus, orvik.pid)
    item = dbus.Interface(bus.get_object(service, "/StatusNotifierItem"), "org.freedesktop.DBus.Properties")
    return service, str(item.Get(ITEM, "Menu")), orvik


def quit_orvik(bus, service, menu_path, orvik, quit_label):
    quit_id = [item_id for item_id, label in menu_labels(bus, service, menu_path) if label == quit_label]
    if not check(quit_id, f"the menu has {quit_label!r}"):
        orvik.terminate()
        return
    dbus.Interface(bus.get_object(service, menu_path), MENU).Event(
        quit_id[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
    try:
        check(orvik.wait(timeout=10) == 0, "orvik ends with 0 after its Quit")
    except subprocess.TimeoutExpired:
        check(False, "orvik ends after its Quit")


def main():
    work = tempfile.mkdtemp(prefix="orvik-language.")
    bus = dbus.SessionBus()
    display = start_xvfb()
    watcher = start_watcher(bus, os.path.join(work, "watcher.log"))
    values = start_demo_ups(SOURCE, os.getpid())
    upsd_dir = values["dir"]
    data = os.path.join(work, "data")
    subprocess.run([os.path.join(SOURCE, "tools/demo-store"), ORVIK, data, values["port"], values["ups"]],
                   check=True, capture_output=True)
    try:
        usage = subprocess.run([ORVIK, "--help"], env=in_locale("de_DE.UTF-8"),
                               capture_output=True, text=True).stdout
        check(usage.startswith("Aufruf: orvik") and "Überwachen ohne Infobereich und Fenster" in usage,
              f"the usage in German, got {usage[:200]!r}")

        service, menu_path, orvik = run_orvik(bus, display, watcher, work, data, "de_DE.UTF-8")
        row = wait_for("the row of the online UPS in German",
                       lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                if label.startswith("Demo UPS\n")])
        check(row[0] == "Demo UPS\nBatterie: 100% (30m 0s)\nStatus: Netzbetrieb, lädt\nLast: 23%",
              f"the row of the online UPS in German, got {row[0]!r}")
        german = [label for _, label in menu_labels(bus, service, menu_path)]
        for expected in ["Server", "Status anzeigen …", "Verlauf …", "Status aktualisieren", "Einstellungen …",
                         "Server verwalten …", "Regeln verwalten …", "Über Orvik", "Beenden",
                         "Demo UPS (verbunden)", "Als Infobereich-Symbol festlegen"]:
            check(expected in german, f"the German menu has {expected!r}")

        subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "set", upsd_dir, "ups.status", "OB DISCHRG"],
                       check=True)
        failure = wait_for("the power failure's notification",
                           lambda: [n for n in posted(bus) if n[0] == "⚠️ Stromausfall"], timeout=30)
        check(failure[0][1] == "Demo UPS läuft jetzt im Batteriebetrieb (100 % verbleibend)",
              f"the power failure's text in German, got {failure[0][1]!r}")
        quit_orvik(bus, service, menu_path, orvik, "Beenden")

        # No translation for the language: English, as the sources say it.
        service, menu_path, orvik = run_orvik(bus, display, watcher, work, data, "tlh_XX.UTF-8")
        english = wait_for("the menu in English",
                           lambda: [label for _, label in menu_labels(bus, service, menu_path)
                                    if label in ("Show Status...", "Quit")])
        check(sorted(english) == ["Quit", "Show Status..."], f"the English menu, got {english!r}")
        quit_orvik(bus, service, menu_path, orvik, "Quit")
    finally:
        if failures:
            for name in sorted(os.listdir(work)):
                if name.endswith(".log") and name.startswith("orvik"):
                    with open(os.path.join(work, name)) as log:
                        print(f"--- {name} ---\n" + log.read())
        subprocess.run([os.path.join(SOURCE, "tools/demo-nut-server"), "stop", upsd_dir], capture_output=True)


if __name__ == "__main__":
    code = 1
    try:
        main()
        code = 1 if failures else 0
    except AssertionError as error:
        print("FAIL:", error, flush=True)
    finally:
        stop_all()
    print("tray in the user's language:", "ok" if code == 0 else "failed")
    sys.exit(code)

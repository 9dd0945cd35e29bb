#!/usr/bin/env python3
"""tools/check-translations must find every fault a translation can have: each case below is one
message of a small German .ts file, checked alone, and the check must name the fault. A sound
message passes."""
import importlib.machinery
import importlib.util
import os
import sys
import tempfile

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
loader = importlib.machinery.SourceFileLoader("check_translations", os.path.join(ROOT, "tools", "check-translations"))
spec = importlib.util.spec_from_loader("check_translations", loader)
check = importlib.util.module_from_spec(spec)
loader.exec_module(check)

# (what it is, the <message> in context "Menu", a word the report must hold; None: no report)
CASES = [
    ("sound", "<source>Quit</source><translation>Beenden</translation>", None),
    ("unfinished", '<source>Quit</source><translation type="unfinished"></translation>', "unfinished"),
    ("obsolete", '<source>Quit</source><translation type="vanished">Beenden</translation>', "vanished"),
    ("empty", "<source>Quit</source><translation></translation>", "empty"),
    ("a placeholder lost", "<source>Battery %1 of %2</source><translation>Batterie %1</translation>",
     "placeholders"),
    ("a placeholder twice", "<source>%1 left</source><translation>%1 %1 übrig</translation>", "placeholders"),
    ("%n lost", '<source>%n servers</source><translation><numerusform>Ein Server</numerusform>'
     "<numerusform>%n Server</numerusform></translation>", "%n"),
    ("a plural form missing", '<source>%n servers</source><translation><numerusform>%n Server</numerusform>'
     "</translation>", "plural forms"),
    ("markup lost", "<source>&lt;b&gt;Note&lt;/b&gt;</source><translation>Hinweis</translation>", "markup"),
    ("a trailing space lost", "<source>Battery: </source><translation>Batterie:</translation>", "spaces"),
    ("the leading sign lost", "<source>✓ Saved</source><translation>Gespeichert</translation>", "symbol"),
]
NUMERUS = {"%n lost", "a plural form missing"}


def ts_file(folder, message, numerus, second=""):
    path = os.path.join(folder, "orvik_de.ts")
    attribute = ' numerus="yes"' if numerus else ""
    with open(path, "w") as file:
        file.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'
                   f"<context><name>Menu</name><message{attribute}>{message}</message>{second}</context></TS>\n")
    return path


def main():
    failed = []
    with tempfile.TemporaryDirectory() as folder:
        for what, message, word in CASES:
            problems = check.check_file(ts_file(folder, message, what in NUMERUS), None)
            if word is None and problems:
                failed.append(f"{what}: reported {problems}")
            if word is not None and not any(word in problem for problem in problems):
                failed.append(f"{what}: not reported (got {problems})")
        # Two accelerators on one letter in one window.
        problems = check.check_file(ts_file(folder, "<source>&amp;Server:</source><translation>&amp;Server:"
                                            "</translation>", False, "<message><source>&amp;Period:</source>"
                                            "<translation>&amp;Spanne:</translation></message>"), None)
        if not any("accelerator" in problem for problem in problems):
            failed.append(f"the same accelerator twice: not reported (got {problems})")
        # A text of the sources that the file lacks, and one it holds that the sources no longer have.
        problems = check.check_file(ts_file(folder, "<source>Quit</source><translation>Beenden</translation>",
                                            False), {("Menu", "Settings")})
        if not (any("missing" in problem for problem in problems) and
                any("no longer" in problem for problem in problems)):
            failed.append(f"a file out of date with the sources: not reported (got {problems})")
    for line in failed:
        print("FAIL:", line)
    print("translations check:", "fails on every fault" if not failed else "missed some")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

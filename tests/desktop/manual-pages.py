#!/usr/bin/python3
"""The manual pages describe the options the programs take: for orvik and orvik-probe, the options
their --help lists and those the page gives an entry of (.TP) are the same.

    manual-pages.py BUILD_DIR
"""
import os
import re
import subprocess
import sys

BUILD = sys.argv[1]
PROGRAMS = {
    "orvik": os.path.join(BUILD, "src", "app", "orvik"),
    "orvik-probe": os.path.join(BUILD, "src", "app", "orvik-probe"),
}
OPTION = re.compile(r"^--?[a-z][a-z-]*$")


def options_in(text):
    return {word for word in re.split(r"[\s,\"]+", text) if OPTION.match(word)}


def help_options(program):
    """The options at the start of each line of --help (the descriptions may name others)."""
    output = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in output.splitlines():
        head = re.match(r"^ +(-[a-z], )?--?[a-z][a-z-]*", line)
        if head:
            found |= options_in(head.group(0))
    return found


def page_options(page):
    """The options named on the line after each .TP: the heads of the page's option entries."""
    lines = open(page, encoding="utf-8").read().replace("\\-", "-").splitlines()
    found = set()
    for previous, line in zip(lines, lines[1:]):
        if previous == ".TP" and line.startswith(".B"):
            found |= options_in(line.split(" ", 1)[1])
    return found


failures = []
for name, program in PROGRAMS.items():
    in_help = help_options(program)
    in_page = page_options(os.path.join(BUILD, "data", "man", name + ".1"))
    if not in_help:
        failures.append(f"{name} --help lists no options")
    if in_help != in_page:
        failures.append(f"{name}: only in --help: {sorted(in_help - in_page)}; only in the page: {sorted(in_page - in_help)}")
    print(f"{name}: {len(in_help)} options in --help, {len(in_page)} in the manual page")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

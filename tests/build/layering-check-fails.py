#!/usr/bin/env python3
"""tools/check-layering must fail on every form a layering violation can take and still compile in:
each case below is written into a copy of src/, one at a time, and the check must exit 1 naming
the file it is in. The copy without any case must pass."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check-layering")

# (what it is, file to append to or create, text, the name the report must give)
CASES = [
    ("a Widgets path in angle brackets", "src/monitor/TrayChoice.h", "#include <QtWidgets/QWidget>\n",
     "src/monitor/TrayChoice.h"),
    ("a widget header by its class name", "src/monitor/TrayChoice.h", "#include <QComboBox>\n",
     "src/monitor/TrayChoice.h"),
    ("a lower-case widget header", "src/rules/RuleEvaluation.cpp", '#include "qwidget.h"\n',
     "src/rules/RuleEvaluation.cpp"),
    ("a folder above, through ../", "src/monitor/TrayChoice.h", '#include "../ui/StatusCards.h"\n',
     "src/monitor/TrayChoice.h"),
    ("a folder above, in angle brackets", "src/monitor/TrayChoice.h", "#include <app/AppServices.h>\n",
     "src/monitor/TrayChoice.h"),
    ("a .hpp file including a folder above", "src/nut/Extra.hpp", '#pragma once\n#include "ui/Widgets.h"\n',
     "src/nut/Extra.hpp"),
    ("platform used outside app", "src/model/Records.cpp", '#include "platform/LibsecretStore.h"\n',
     "src/model/Records.cpp"),
    ("links in src/CMakeLists.txt, through Qt:: and Qt6::", "src/CMakeLists.txt",
     "target_link_libraries(orvik_monitor PUBLIC orvik_ui Qt::Widgets Qt6::SvgWidgets)\n", "src/CMakeLists.txt"),
    ("a link through a variable", "src/rules/CMakeLists.txt",
     "set(ORVIK_MORE orvik_platform)\ntarget_link_libraries(orvik_rules PRIVATE ${ORVIK_MORE})\n",
     "src/rules/CMakeLists.txt"),
    ("Widgets through a variable", "src/services/CMakeLists.txt",
     "set(ORVIK_GUI Qt6::Widgets)\ntarget_link_libraries(orvik_services PRIVATE ${ORVIK_GUI})\n",
     "src/services/CMakeLists.txt"),
    ("an include folder above, then a bare include", "src/nut/CMakeLists.txt",
     "target_include_directories(orvik_nut PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../monitor)\n",
     "src/nut/CMakeLists.txt"),
    ("a header found through an added include folder", "src/nut/Extra.cpp", '#include "TrayChoice.h"\n',
     "src/nut/Extra.cpp"),
    ("a window that opens a NUT connection", "src/ui/Extra.cpp",
     '#include "nut/NUTClient.h"\nvoid open() { auto client = std::make_unique<NUTClient>("h", 1, "u"); }\n',
     "src/ui/Extra.cpp"),
    ("a window with a client of its own", "src/ui/Extra.cpp",
     '#include "nut/NUTClient.h"\nvoid open() { NUTClient client("h", 1, "u"); }\n', "src/ui/Extra.cpp"),
    ("a window with a controls connection of its own", "src/ui/Extra.cpp",
     '#include "nut/UpsControlsConnection.h"\n'
     'auto open() { return std::make_unique<UpsControlsConnection>("h", 1, "u"); }\n', "src/ui/Extra.cpp"),
    ("a window that opens a session", "src/ui/Extra.cpp",
     '#include "nut/NutSession.h"\nauto open() { return NutSession::create("h", 1, {}, {}, {}, {}); }\n',
     "src/ui/Extra.cpp"),
    ("an unknown folder", "src/extra/Thing.cpp", "int thing;\n", "src/extra"),
]


def run(tree):
    result = subprocess.run([sys.executable, CHECK, "--root", tree], capture_output=True, text=True, check=False)
    return result.returncode, result.stdout + result.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="orvik-layering.") as work:
        clean = os.path.join(work, "clean")
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(clean, "src"))
        code, output = run(clean)
        if code != 0:
            failures.append(f"the tree as it is: exit {code}\n{output}")
        for number, (what, path, text, named) in enumerate(CASES):
            tree = os.path.join(work, f"case{number}")
            shutil.copytree(os.path.join(clean, "src"), os.path.join(tree, "src"))
            if what == "a header found through an added include folder":
                with open(os.path.join(tree, "src/nut/CMakeLists.txt"), "a", encoding="utf-8") as cmake:
                    # Not a violation by itself: a folder of nut's own, which a header of monitor's shadows.
                    cmake.write("target_include_directories(orvik_nut PRIVATE ${CMAKE_SOURCE_DIR}/src/monitor)\n")
            target = os.path.join(tree, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "a", encoding="utf-8") as source:
                source.write(text)
            code, output = run(tree)
            verdict = "caught" if code == 1 and named in output else "MISSED"
            print(f"{verdict}: {what}")
            if verdict != "caught":
                failures.append(f"{what}: exit {code}, expected 1 naming {named}\n{output}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(CASES) + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks that every file under src/ includes only what its layer may use.

The core (a subsystem folder without its ui/ part) is shared by the window and by tavo, so it
must build without widgets: no widget or browser header, nothing from a ui/ folder, the shell
or the browser wrapper. A subsystem's screens (src/X/ui/) reach the window only through the
shared pieces in src/ui/, never through src/shell/ or another subsystem's screens. The shared
pieces serve every screen, so they include neither a screen nor the shell. The tavo command
links the core alone, so it includes no widget header either.

Usage: layer_rules.py [SRC_DIR] [--qt-include QT_INCLUDE_DIR]
Prints one line per broken rule (file, line, include, rule) and exits 1 if there is any.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

CLI_FOLDER = "cli"

# Qt modules whose headers need a widget application or the embedded browser.
WIDGET_MODULES = ("QtWidgets", "QtWebEngineWidgets", "QtWebEngineCore", "QtWebEngineQuick",
                  "QtWebChannel", "QtOpenGLWidgets", "QtPrintSupport", "QtSvgWidgets")


def widget_class_headers(qt_include):
    """Class headers such as <QLabel> that the widget modules install."""
    names = set()
    for module in WIDGET_MODULES:
        folder = os.path.join(qt_include, module) if qt_include else ""
        if folder and os.path.isdir(folder):
            names.update(n for n in os.listdir(folder) if n.startswith("Q") and "." not in n)
    # Known without a Qt installation at hand, so the check works on a machine without widgets.
    names.update({"QWidget", "QApplication", "QDialog", "QMainWindow", "QLabel", "QPushButton",
                  "QMessageBox", "QTextEdit", "QLineEdit", "QFileDialog", "QLayout",
                  "QVBoxLayout", "QHBoxLayout", "QAbstractButton", "QScrollArea", "QFrame"})
    # Headers Qt's widget modules share with QtCore/QtGui are not widgets.
    core_gui = set()
    for module in ("QtCore", "QtGui"):
        folder = os.path.join(qt_include, module) if qt_include else ""
        if folder and os.path.isdir(folder):
            core_gui.update(os.listdir(folder))
    return names - core_gui


def is_widget_header(name, widget_classes):
    first = name.split("/")[0]
    if first in WIDGET_MODULES:
        return True
    if name.startswith(("QWebEngine", "QtWebEngine")):
        return True
    return "/" not in name and name in widget_classes


def layer_of(src, path):
    """('core', X), ('screen', X) for src/X/ui/, ('shared-ui', None), ('shell'|'browser'|'cli', None) or None."""
    rel = os.path.relpath(path, src).replace(os.sep, "/")
    parts = rel.split("/")
    if len(parts) < 2 or parts[0] == "..":
        return None
    top = parts[0]
    if top == "ui":
        return ("shared-ui", None)
    if top in ("shell", "browser", CLI_FOLDER):
        return (top, None)
    if len(parts) >= 3 and parts[1] == "ui":
        return ("screen", top)
    return ("core", top)


def resolve(src, including_file, name):
    """Where a quoted include lands: beside the file first, then from src/."""
    for base in (os.path.dirname(including_file), src):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return os.path.normpath(os.path.join(src, name))


def broken_rule(file_layer, target_layer, name, widget_classes, quoted):
    kind, sub = file_layer
    if not quoted:
        if kind in ("core", CLI_FOLDER) and is_widget_header(name, widget_classes):
            return "widget header in code built without widgets"
        return None
    if target_layer is None:
        return None
    target_kind, target_sub = target_layer
    if kind in ("core", CLI_FOLDER) and target_kind in ("screen", "shared-ui", "shell", "browser"):
        return f"window header ({target_kind}) in code built without widgets"
    if kind == "screen" and target_kind == "shell":
        return "a screen reaches the window only through ui/shell.h"
    if kind == "screen" and target_kind == "screen" and target_sub != sub:
        return f"a screen of {sub} includes a screen of {target_sub}"
    if kind == "shared-ui" and target_kind == "screen":
        return f"a piece shared by every screen includes a screen of {target_sub}"
    if kind == "shared-ui" and target_kind == "shell":
        return "a piece shared by every screen includes the shell"
    return None


def findings(src, qt_include=None):
    widget_classes = widget_class_headers(qt_include)
    found = []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for file_name in sorted(files):
            if not file_name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(folder, file_name)
            file_layer = layer_of(src, path)
            if file_layer is None or file_layer[0] in ("shell", "browser"):
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted = match.group(1) == '"'
                    name = match.group(2).strip()
                    target = layer_of(src, resolve(src, path, name)) if quoted else None
                    rule = broken_rule(file_layer, target, name, widget_classes, quoted)
                    if rule:
                        rel = os.path.relpath(path, src).replace(os.sep, "/")
                        closing = '"' if quoted else ">"
                        found.append(f"src/{rel}:{number}: #include {match.group(1)}{name}"
                                     f"{closing}: {rule}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("src", nargs="?", default=os.path.join(here, "..", "..", "src"))
    parser.add_argument("--qt-include", default=None)
    args = parser.parse_args()
    found = findings(os.path.abspath(args.src), args.qt_include)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) break the layer rules", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The layer check over small source trees: each wrong include is named, each allowed one passes."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import layer_rules  # noqa: E402

# Headers every tree has, so quoted includes resolve to real files as in src/.
TREE = ["site/page.h", "editor/paste.h", "editor/ui/region_editor.h", "pages/ui/page_list.h",
        "ui/shell.h", "shell/main_window.h", "browser/web_browser.h", "cli/cli_command.h"]

# (file, include line, expected finding or None when the include is allowed)
CASES = [
    ("site/store.cpp", "#include <QWidget>", "widget header"),
    ("site/store.cpp", "#include <QtWidgets/QLabel>", "widget header"),
    ("editor/paste.cpp", "#include <QWebEngineView>", "widget header"),
    ("editor/paste.cpp", '#include "editor/ui/region_editor.h"', "window header (screen)"),
    ("editor/paste.cpp", '#include "ui/shell.h"', "window header (shared-ui)"),
    ("publish/run.cpp", '#include "shell/main_window.h"', "window header (shell)"),
    ("net/get.cpp", '#include "browser/web_browser.h"', "window header (browser)"),
    ("cli/main.cpp", "#include <QApplication>", "widget header"),
    ("cli/main.cpp", '#include "pages/ui/page_list.h"', "window header (screen)"),
    ("editor/ui/region_editor.cpp", '#include "shell/main_window.h"', "only through ui/shell.h"),
    ("editor/ui/region_editor.cpp", '#include "pages/ui/page_list.h"', "includes a screen of pages"),
    ("editor/ui/link_dialog.cpp", '#include "../../pages/ui/page_list.h"',
     "includes a screen of pages"),
    ("ui/preview_panel.cpp", '#include "pages/ui/page_list.h"',
     "shared by every screen includes a screen of pages"),
    ("ui/overlay.h", '#include "shell/main_window.h"', "shared by every screen includes the shell"),
    # Allowed: the core's own Qt Core/Gui headers, screens with the shared pieces and their own
    # folder, the window with anything.
    ("site/store.cpp", "#include <QImage>", None),
    ("site/store.cpp", '#include "site/page.h"', None),
    ("editor/paste.cpp", '#include "paste.h"', None),
    ("cli/main.cpp", '#include "editor/paste.h"', None),
    ("editor/ui/region_editor.cpp", "#include <QWidget>", None),
    ("editor/ui/region_editor.cpp", '#include "ui/shell.h"', None),
    ("editor/ui/link_dialog.cpp", '#include "region_editor.h"', None),
    ("editor/ui/region_editor.cpp", '#include "browser/web_browser.h"', None),
    ("shell/main_window.cpp", '#include "pages/ui/page_list.h"', None),
    ("ui/message_box.cpp", "#include <QMessageBox>", None),
    ("ui/preview_panel.cpp", '#include "browser/web_browser.h"', None),
    ("ui/preview_panel.cpp", '#include "ui/shell.h"', None),
]


def make_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


class LayerRulesTest(unittest.TestCase):
    def test_each_include_is_judged_by_its_layer(self):
        for file, include, expected in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as src:
                make_tree(src, {rel: "" for rel in TREE})
                make_tree(src, {file: f"// a comment\n{include}\n"})
                found = layer_rules.findings(src)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(f"src/{file}:2: {include}", found[0])
                    self.assertIn(expected, found[0])

    def test_the_command_names_file_and_include_and_fails(self):
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {rel: "" for rel in TREE})
            make_tree(src, {"generator/menus.cpp": '#include <QString>\n#  include <QLabel>\n'})
            run = subprocess.run([sys.executable, os.path.join(HERE, "layer_rules.py"), src],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout.strip().splitlines(),
                             ["src/generator/menus.cpp:2: #include <QLabel>: "
                              "widget header in code built without widgets"])

    def test_a_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {rel: "" for rel in TREE})
            run = subprocess.run([sys.executable, os.path.join(HERE, "layer_rules.py"), src],
                                 capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-policy.py on the suite's own template, whole and with one fault
made in a copy of it.

    python3 -B -m unittest discover -s windows -p 'test_check_policy.py'
"""

import runpy
import shutil
import tempfile
import types
import unittest
from pathlib import Path

# check-policy.py, whose name is no module name.
cp = types.SimpleNamespace(**runpy.run_path(str(Path(__file__).with_name("check-policy.py"))))
POLICY = Path(__file__).with_name("policy")


def replace(path, old, new):
    text = path.read_text(encoding="utf-8")
    assert old in text, f"{old} not in {path}"
    path.write_text(text.replace(old, new, 1), encoding="utf-8")


class Faults(unittest.TestCase):
    def test_the_suites_template_passes(self):
        self.assertEqual(cp.check(POLICY), [])

    def test_a_fault_made_is_told(self):
        admx = "tj-maktab.admx"
        adml = "tj-maktab.adml"
        # (what is broken, how, what the fault says)
        cases = [
            ("a text not XML", lambda d: replace(d / "ru-RU" / adml, "</stringTable>", "</stringTabel>"),
             "not well-formed XML"),
            ("a string a language lacks",
             lambda d: replace(d / "tg-Cyrl-TJ" / adml, '<string id="MarkScale_Ten">', '<string id="MarkScale_10">'),
             "no string MarkScale_Ten"),
            ("a string no policy names",
             lambda d: replace(d / "ru-RU" / adml, "<stringTable>", '<stringTable><string id="Old">x</string>'),
             "string Old is named by no policy"),
            ("an empty string", lambda d: replace(d / "en-US" / adml, ">1 to 10<", "><"), "string MarkScale_Ten is empty"),
            ("a presentation a language lacks",
             lambda d: replace(d / "en-US" / adml, '<presentation id="ResultsFolder">', '<presentation id="Folder">'),
             "no presentation ResultsFolder"),
            ("a control for no element",
             lambda d: replace(d / "ru-RU" / adml, '<textBox refId="ResultsFolder">', '<textBox refId="Folder">'),
             "no control for element ResultsFolder"),
            ("a control of the wrong kind",
             lambda d: replace(d / "en-US" / adml, '<dropdownList refId="MarkScale" noSort="true" defaultItem="0">Mark scale:</dropdownList>',
                               '<textBox refId="MarkScale"><label>Mark scale:</label></textBox>'),
             "a textBox for the enum MarkScale"),
            ("no fallback language", lambda d: shutil.rmtree(d / "en-US"), "no en-US folder"),
            ("a language without the texts", lambda d: (d / "ru-RU" / adml).unlink(), "ru-RU: no tj-maktab.adml"),
            ("texts without a template", lambda d: shutil.copy(d / "ru-RU" / adml, d / "ru-RU" / "other.adml"),
             "other.adml: no other.admx"),
            ("not a language's name", lambda d: shutil.copytree(d / "ru-RU", d / "russian"), "not a language folder's name"),
            ("another namespace",
             lambda d: replace(d / admx, 'xmlns="http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"', 'xmlns="urn:x"'),
             "not policyDefinitions in"),
            ("a category of another file",
             lambda d: replace(d / admx, '<parentCategory ref="Exercises"/>', '<parentCategory ref="windows:Components"/>'),
             "parentCategory windows:Components is no category"),
            ("texts older than the template", lambda d: replace(d / "tg-Cyrl-TJ" / adml, 'revision="1.0"', 'revision="0.9"'),
             "revision 0.9 is below"),
        ]
        for name, breaking, told in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as work:
                folder = Path(work) / "policy"
                shutil.copytree(POLICY, folder)
                breaking(folder)
                faults = cp.check(folder)
                self.assertTrue(any(told in fault for fault in faults), faults)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which made-up sources qt-unity.py lets share a unity file, and which it
keeps apart: each case is a sequence of files of one target and the groups
expected of it.

    python3 -B -m unittest discover -s windows -p 'test_*.py'
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).with_name("qt-unity.py")

PLAIN = '#include "a.h"\nvoid QA::run() {}\n'
CASES = [
    # (name, [(file, text)], size, expected groups by file; a file in none
# compiles alone)
    ("files that share nothing make one group",
     [("a.cpp", PLAIN), ("b.cpp", PLAIN.replace("QA", "QB")), ("c.cpp", PLAIN.replace("QA", "QC"))],
     8, [["a", "b", "c"]]),
    ("a group holds at most the size",
     [("a.cpp", PLAIN), ("b.cpp", PLAIN.replace("QA", "QB")), ("c.cpp", PLAIN.replace("QA", "QC"))],
     2, [["a", "b"]]),
    ("a static helper named in the next file",
     [("a.cpp", '#include "a.h"\nstatic int scale(double x) { return int(x); }\n'),
      ("b.cpp", '#include "b.h"\nint QB::f() { return scale(2); }\n')],
     8, []),
    ("a helper of the later file named in the earlier one, as a template would find it",
     [("a.cpp", '#include "a.h"\nint QA::f() { return twice(2); }\n'),
      ("b.cpp", '#include "b.h"\nnamespace {\nint twice(int x) { return 2 * x; }\n}\n')],
     8, []),
    ("an anonymous type of the same name",
     [("a.cpp", '#include "a.h"\nnamespace {\nstruct Entry { int a; };\n}\n'),
      ("b.cpp", '#include "b.h"\nnamespace {\nstruct Entry { double b; };\n}\n')],
     8, []),
    ("a global static of the same name",
     [("a.cpp", '#include "a.h"\nQ_GLOBAL_STATIC(QFactoryLoader, loader)\n'),
      ("b.cpp", '#include "b.h"\nQ_GLOBAL_STATIC_WITH_ARGS(QFactoryLoader, loader, (1))\n')],
     8, []),
    ("a macro defined before the first include",
     [("a.cpp", PLAIN), ("b.cpp", '#define QT_NO_URL_CAST_FROM_STRING 1\n#include "b.h"\n'),
      ("c.cpp", PLAIN.replace("QA", "QC"))],
     8, [["a", "c"]]),
    ("a macro left defined that the next file tests",
     [("a.cpp", '#include "a.h"\n#define QT_DEBUG_DRAW\n'),
      ("b.cpp", '#include "b.h"\n#ifdef QT_DEBUG_DRAW\nint x;\n#endif\n')],
     8, []),
    ("a macro left defined that a header tests",
     [("a.cpp", '#include "a.h"\n#define LEAKY_SWITCH 1\n'), ("b.cpp", PLAIN.replace("QA", "QB"))],
     8, []),
    ("a macro undefined again leaks nothing",
     [("a.cpp", '#include "a.h"\n#define LEAKY_SWITCH 1\nint v = LEAKY_SWITCH;\n#undef LEAKY_SWITCH\n'),
      ("b.cpp", PLAIN.replace("QA", "QB"))],
     8, [["a", "b"]]),
    ("a using-directive ends its group",
     [("a.cpp", PLAIN), ("b.cpp", '#include "b.h"\nusing namespace QtPrivate;\n'),
      ("c.cpp", PLAIN.replace("QA", "QC")), ("d.cpp", PLAIN.replace("QA", "QD"))],
     8, [["a", "b"], ["c", "d"]]),
    ("the string-literal operators may be opened anywhere",
     [("a.cpp", '#include "a.h"\nusing namespace Qt::StringLiterals;\n'), ("b.cpp", PLAIN.replace("QA", "QB"))],
     8, [["a", "b"]]),
    ("a file that includes another source",
     [("a.cpp", PLAIN), ("b.cpp", '#include "b.h"\n#include "tables.cpp"\n'), ("c.cpp", PLAIN.replace("QA", "QC"))],
     8, [["a", "c"]]),
    ("a pragma that outlives the file",
     [("a.cpp", PLAIN), ("b.cpp", '#include "b.h"\n#pragma pack(1)\n'), ("c.cpp", PLAIN.replace("QA", "QC"))],
     8, [["a", "c"]]),
    ("a file that clashes with a group starts another, which the next file need not join",
     [("a.cpp", PLAIN), ("b.cpp", '#include "b.h"\nstatic void helper() {}\n'),
      ("c.cpp", '#include "c.h"\nvoid QC::f() { helper(); }\n'), ("d.cpp", PLAIN.replace("QA", "QD"))],
     8, [["a", "b", "d"]]),
]


@unittest.skipUnless(shutil.which("ctags-universal"), "needs universal-ctags")
class Grouping(unittest.TestCase):
    def groups(self, files, size):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            (root / "include").mkdir()
            (root / "include" / "switches.h").write_text("#if LEAKY_SWITCH\n#endif\n")
            listing = []
            for name, text in files:
                (root / name).write_text(text)
                listing.append("Lib\t%s\n" % (root / name))
            (root / "sources.txt").write_text("".join(listing))
            subprocess.run([sys.executable, "-B", str(SCRIPT), str(root / "sources.txt"), str(root / "out.cmake"),
                            "--size", str(size), "--headers", str(root / "include")], check=True)
            groups = []
            for line in (root / "out.cmake").read_text().splitlines():
                if line.startswith("set_source_files_properties("):
                    paths = line.split("(", 1)[1].split(" TARGET_DIRECTORY")[0].split()
                    groups.append([Path(p.strip('"')).stem for p in paths])
            return groups

    def test_groups(self):
        for name, files, size, expected in CASES:
            with self.subTest(name):
                self.assertEqual(self.groups(files, size), expected)


if __name__ == "__main__":
    unittest.main()

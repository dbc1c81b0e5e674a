#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How check-imports.py reads guards, declarations, import tables and
delay-load descriptors, on small made-up inputs.

    python3 -B -m unittest discover -s windows -p 'test_*.py'
"""

import runpy
import struct
import types
import unittest
from pathlib import Path

# check-imports.py, whose name is no module name.
ci = types.SimpleNamespace(**runpy.run_path(str(Path(__file__).with_name("check-imports.py"))))

SYMBOLS = {"_WIN32_WINNT_WIN8": 0x0602, "NTDDI_WINBLUE": 0x06030000,
           "NTDDI_WIN10_RS1": 0x0A000002}


class Guards(unittest.TestCase):
    def test_requirement_of_a_condition(self):
        cases = [
            ("_WIN32_WINNT >= 0x0602", ci.WIN8),
            ("(_WIN32_WINNT >= _WIN32_WINNT_WIN8)", ci.WIN8),
            ("NTDDI_VERSION >= NTDDI_WIN10_RS1", ci.WIN10_1607),
            ("WINVER >= 0x0605", ci.WIN10),  # MinGW's stand-in for Windows 10
            ("_WIN32_WINNT > 0x0601", ci.WIN8),
            ("WINAPI_FAMILY_PARTITION(WINAPI_PARTITION_DESKTOP) && NTDDI_VERSION >= NTDDI_WINBLUE", ci.WIN81),
            ("_WIN32_WINNT >= 0x0600 && WINVER >= 0x0602", ci.WIN8),
            ("_WIN32_WINNT >= 0x0602 || defined(__WIDL__)", 0),
            ("_WIN32_WINNT < 0x0600", 0),
            ("defined(__cplusplus)", 0),
            ("NTDDI_VERSION >= NTDDI_UNKNOWN_NAME", 0),
        ]
        for condition, need in cases:
            with self.subTest(condition):
                self.assertEqual(ci.guard_requirement(condition, SYMBOLS), need)


HEADER = r"""
#ifndef _SAMPLE_H
#define _SAMPLE_H
WINBASEAPI VOID WINAPI Sleep (DWORD dwMilliseconds);
#if _WIN32_WINNT >= 0x0600
  WINBASEAPI ULONGLONG WINAPI GetTickCount64 (VOID);
#if WINAPI_FAMILY_PARTITION (WINAPI_PARTITION_DESKTOP) && \
    NTDDI_VERSION >= NTDDI_WINBLUE
STDAPI GetDpiForMonitor(HMONITOR hmonitor, UINT *dpiX);
#elif NTDDI_VERSION >= NTDDI_WIN10_RS1
WINUSERAPI UINT WINAPI
GetDpiForWindow(HWND hwnd);
#else
WINOLEAPI_ (void) OleUninitialize (void);
#endif
#endif
/* WINUSERAPI int WINAPI InAComment(void); */
#if WINVER >= 0x0605
SHSTDAPI_(LPWSTR *) CommandLineToArgvW (LPCWSTR lpCmdLine, int *pNumArgs);
  void __cdecl __MINGW_NOTHROW exit(int _Code) __MINGW_ATTRIB_NORETURN;
#endif
void __cdecl exit(int _Code);
#define RtlGenRandom SystemFunction036
BOOLEAN WINAPI RtlGenRandom(PVOID RandomBuffer, ULONG RandomBufferLength);
#endif
"""


class Declarations(unittest.TestCase):
    def test_each_declaration_takes_its_guards(self):
        found = ci.scan_header(HEADER, SYMBOLS)
        expected = {
            "Sleep": 0,
            "GetTickCount64": ci.VISTA,
            "GetDpiForMonitor": ci.WIN81,
            "GetDpiForWindow": ci.WIN10_1607,  # the name on the next line
            "OleUninitialize": ci.VISTA,  # #else of the newer branches
            "CommandLineToArgvW": ci.WIN10,
            "exit": 0,  # declared again without a guard
            "RtlGenRandom": 0,
            "SystemFunction036": 0,  # through the #define
        }
        self.assertEqual({name: need for name, (need, _) in found.items()}, expected)
        self.assertIn("NTDDI_VERSION >= NTDDI_WINBLUE", found["GetDpiForMonitor"][1])


OBJDUMP = """\
Entry c 00000000000d0958 000027b0 Import Address Table Directory
Entry d 0000000000012000 00000040 Delay Import Directory

There is an import table in .idata at 0x39544e000

The Import Tables (interpreted .idata section contents)
 vma:            Hint    Time      Forward  DLL       First
                 Table   Stamp     Chain    Name      Thunk
 000ce000\t000ce1a8 00000000 00000000 000deb9c 000d0958

\tDLL Name: api-ms-win-core-synch-l1-2-0.dll
\tvma:  Hint/Ord Member-Name Bound-To
\td3108\t    0  WaitOnAddress
\td311c\t    2  WakeByAddressAll

\tDLL Name: foo.dll
\tvma:  Hint/Ord Member-Name Bound-To
\t8000000000000007\t    000000007  <none>

The Function Table (interpreted .pdata section contents)
vma:\t\t\tBeginAddress\t EndAddress\t  UnwindData
 0000000140005000:\t0000000140001000 0000000140001001 0000000140006000
"""


class ImportTables(unittest.TestCase):
    def test_objdump_listing(self):
        imports, delay = ci.parse_objdump(OBJDUMP)
        self.assertEqual(imports, [
            ("api-ms-win-core-synch-l1-2-0.dll", "WaitOnAddress"),
            ("api-ms-win-core-synch-l1-2-0.dll", "WakeByAddressAll"),
            ("foo.dll", "#7"),
        ])
        self.assertEqual(delay, (0x12000, 0x40))


def pe_with_delay_descriptor(attributes, wide=True):
    """A PE32+ image (PE32 where not wide) with one section at RVA 0x1000
    holding a delay-load descriptor for USER32.dll (by name and by
    ordinal). Addresses in the descriptor are 32 bits wide, so the image
    sits low for the old kind."""
    base = (0x140000000 if wide else 0x400000) if attributes & 1 else 0x10000000
    fix = 0 if attributes & 1 else base
    section = bytearray(0x200)
    struct.pack_into("<IIIII", section, 0x00, attributes, 0x1100 + fix, 0x1180 + fix,
                     0x1140 + fix, 0x1120 + fix)
    section[0x100:0x10B] = b"USER32.dll\0"
    if wide:
        struct.pack_into("<QQQ", section, 0x120, 0x1160 + fix, (1 << 63) | 7, 0)
    else:
        struct.pack_into("<III", section, 0x120, 0x1160 + fix, (1 << 31) | 7, 0)
    section[0x160:0x173] = b"\0\0GetDpiForWindow\0"
    head = bytearray(0x200)
    struct.pack_into("<I", head, 0x3C, 0x40)
    head[0x40:0x44] = b"PE\0\0"
    struct.pack_into("<HHIIIHH", head, 0x44, 0x8664 if wide else 0x14C, 1, 0, 0, 0, 0xF0, 0x22)
    if wide:
        struct.pack_into("<H", head, 0x58, 0x20B)
        struct.pack_into("<Q", head, 0x58 + 24, base)
    else:
        struct.pack_into("<H", head, 0x58, 0x10B)
        struct.pack_into("<I", head, 0x58 + 28, base)
    table = 0x58 + 0xF0
    head[table:table + 8] = b".text\0\0\0"
    struct.pack_into("<IIII", head, table + 8, 0x200, 0x1000, 0x200, 0x200)
    return bytes(head + section)


class DelayLoad(unittest.TestCase):
    EXPECTED = [("USER32.dll", "GetDpiForWindow"), ("USER32.dll", "#7")]
    # A 64-bit image's thunks are 8 bytes, a 32-bit one's 4, each with its
    # top bit for an ordinal.
    WIDTHS = {"PE32+": True, "PE32": False}

    def test_from_the_directory(self):
        for kind, wide in self.WIDTHS.items():
            for attributes in (1, 0):  # RVAs, and old linkers' addresses
                with self.subTest(kind=kind, attributes=attributes):
                    data = pe_with_delay_descriptor(attributes, wide)
                    self.assertEqual(ci.delay_imports(data, 0x1000), self.EXPECTED)

    def test_found_without_the_directory(self):
        # What GNU ld makes of dlltool's delay-load libraries.
        for kind, wide in self.WIDTHS.items():
            with self.subTest(kind=kind):
                self.assertEqual(ci.delay_imports(pe_with_delay_descriptor(1, wide), 0), self.EXPECTED)

    def test_plain_image_has_none(self):
        data = bytearray(pe_with_delay_descriptor(1))
        data[0x200:0x214] = bytes(0x14)
        self.assertEqual(ci.delay_imports(bytes(data), 0), [])


class Verdict(unittest.TestCase):
    def test_placing_an_import(self):
        index = {"Sleep": (0, "synchapi.h", ""),
                 "GetDpiForWindow": (ci.WIN10, "winuser.h", "WINVER >= 0x0605"),
                 "GetTickCount64": (ci.VISTA, "sysinfoapi.h", "_WIN32_WINNT >= 0x0600")}
        cases = [
            ("KERNEL32.dll", "Sleep", 0),
            ("api-ms-win-core-synch-l1-2-0.dll", "Sleep", ci.WIN8),  # the API set's own
            ("USER32.dll", "GetDpiForWindow", ci.WIN10_1607),  # documented, finer
            ("KERNEL32.dll", "GetTickCount64", ci.VISTA),
            ("msvcrt.dll", "__argc", 0),
            ("ole32.dll", "NotInTheHeaders", None),
            # An API set unknown here: its name may not load on Windows 7.
            ("api-ms-win-core-synch-l1-2-1.dll", "Sleep", None),
            ("ext-ms-win-ntuser-window-l1-1-0.dll", "Sleep", None),
        ]
        for dll, name, need in cases:
            with self.subTest(name=name, dll=dll):
                self.assertEqual(ci.place(dll, name, index)[0], need)

    def test_windows_names_both_ways(self):
        cases = [(ci.WIN7, "Windows 7"), (ci.WIN7SP1, "Windows 7 SP1"), (ci.WIN81, "Windows 8.1"),
                 (ci.WIN10_1607, "Windows 10 1607"), (ci.WIN10_1703, "Windows 10 1703")]
        for ntddi, name in cases:
            with self.subTest(name):
                self.assertEqual(ci.windows_name(ntddi), name)
                self.assertEqual(ci.parse_windows_name(name), ntddi)
        self.assertEqual(ci.parse_windows_name("Windows 10, version 1703"), ci.WIN10_1703)
        self.assertIsNone(ci.parse_windows_name("Windows 12"))

    def test_verdict_of_the_imports(self):
        cases = [
            ("nothing older than Windows 7 SP1", [0, ci.VISTA, ci.WIN7], ci.WIN7SP1),
            ("no imports", [], ci.WIN7SP1),
            ("unplaced ones count elsewhere", [None, ci.WIN7], ci.WIN7SP1),
            ("one Windows 8 import", [ci.WIN7, ci.WIN8], ci.WIN8),
            ("the newest wins", [ci.WIN81, ci.WIN10_1703, ci.WIN8], ci.WIN10_1703),
        ]
        for name, needs, verdict in cases:
            with self.subTest(name):
                self.assertEqual(ci.verdict_of(needs), verdict)

    def test_statement_kept_true(self):
        cases = [
            (ci.WIN7SP1, ci.WIN7SP1, False),
            (ci.WIN7SP1, ci.WIN10_1703, False),  # older needs are still served
            (ci.WIN8, ci.WIN7SP1, True),  # one import newer than the guide says
            (ci.WIN10_1703, ci.WIN10_1607, True),
            (ci.WIN8, None, True),  # no statement to keep
        ]
        for verdict, stated, wrong in cases:
            with self.subTest(verdict=verdict, stated=stated):
                self.assertEqual(ci.disagreement(verdict, stated) is not None, wrong)

    def test_guide_states_the_oldest_windows(self):
        # The check reads the statement from this file: moved or reworded, it
        # would fail the Windows build only.
        self.assertEqual(ci.stated_oldest(ci.GUIDE), ci.WIN7SP1)


if __name__ == "__main__":
    unittest.main()

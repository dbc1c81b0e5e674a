#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which Windows the Windows bundle can start on.

Lists every function that the bundle's executables and DLLs import at load
time (the import tables, and the delay-load tables if any) and, for each one
taken from a system DLL, the oldest Windows that exports it. The evidence is
the guard around the function's declaration in the MinGW-w64 headers
(_WIN32_WINNT, WINVER or NTDDI_VERSION), raised where Microsoft's
documentation gives a newer "Minimum supported client" (DOCUMENTED below:
the headers leave some of Windows 8's functions unguarded). Prints the table
and the verdict: the newest of those, and never older than FLOOR. Exits 1
when the verdict is newer than the administrator's guide's "Oldest Windows
served" (docs/administrator.md), naming each import that asks for more, or
when an import cannot be placed (an API set this table does not know is
one: its name alone can keep a DLL from loading).

Functions newer than Windows 7 that Qt calls are looked up at run time by
our patch of Qt (windows/qt-mingw.patch), so they are in no import table;
a load-time import of one fails the check.

    windows/check-imports.py [bundle.zip | folder | file.dll ...]

Without arguments it reads build-windows/*-windows-x86_64.zip. The files
given are one bundle: check each architecture's zip (the 32-bit one is
build-windows-i686/*-windows-i686.zip) on its own. Standard library only;
x86_64-w64-mingw32-objdump reads the import tables, of 32-bit files too.
"""

import argparse
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"
HEADERS = Path("/usr/share/mingw-w64/include")
ROOT = Path(__file__).resolve().parent.parent
# Where the oldest Windows served is stated, for whoever installs.
GUIDE = ROOT / "docs" / "administrator.md"

# NTDDI_VERSION values, the scale every guard is compared on.
VISTA = 0x06000000
WIN7 = 0x06010000
WIN7SP1 = 0x06010100
WIN8 = 0x06020000
WIN81 = 0x06030000
WIN10 = 0x0A000000
WIN10_1607 = 0x0A000002
WIN10_1703 = 0x0A000003

WIN10_RELEASES = ["1507", "1511", "1607", "1703", "1709", "1803", "1809",
                  "1903", "2004", "20H2", "21H1"]

DOCS = "https://learn.microsoft.com/en-us/windows/win32/api/"

# The oldest Windows served whatever the imports ask: the installers take
# build 7601 (Windows 7 SP1) and up, and no Windows 7 without SP1 has been
# updated since 2013.
FLOOR = WIN7SP1

# Microsoft's "Minimum supported client" for the imports that Windows 7 and
# 8.1 lack, where the headers say less (no guard, or WINVER >= 0x0605 for
# all of Windows 10).
DOCUMENTED = {
    "WaitOnAddress": (WIN8, DOCS + "synchapi/nf-synchapi-waitonaddress"),
    "WakeByAddressAll": (WIN8, DOCS + "synchapi/nf-synchapi-wakebyaddressall"),
    "WakeByAddressSingle": (WIN8, DOCS + "synchapi/nf-synchapi-wakebyaddresssingle"),
    "RoGetActivationFactory": (WIN8, DOCS + "roapi/nf-roapi-rogetactivationfactory"),
    "WindowsCreateStringReference": (WIN8, DOCS + "winstring/nf-winstring-windowscreatestringreference"),
    "WindowsCreateString": (WIN8, DOCS + "winstring/nf-winstring-windowscreatestring"),
    "WindowsDeleteString": (WIN8, DOCS + "winstring/nf-winstring-windowsdeletestring"),
    "RoActivateInstance": (WIN8, DOCS + "roapi/nf-roapi-roactivateinstance"),
    "RoInitialize": (WIN8, DOCS + "roapi/nf-roapi-roinitialize"),
    "GetDpiForMonitor": (WIN81, DOCS + "shellscalingapi/nf-shellscalingapi-getdpiformonitor"),
    "GetProcessDpiAwareness": (WIN81, DOCS + "shellscalingapi/nf-shellscalingapi-getprocessdpiawareness"),
    "SetProcessDpiAwareness": (WIN81, DOCS + "shellscalingapi/nf-shellscalingapi-setprocessdpiawareness"),
    "CreateDXGIFactory2": (WIN81, DOCS + "dxgi1_3/nf-dxgi1_3-createdxgifactory2"),
    "GetDpiForWindow": (WIN10_1607, DOCS + "winuser/nf-winuser-getdpiforwindow"),
    "AdjustWindowRectExForDpi": (WIN10_1607, DOCS + "winuser/nf-winuser-adjustwindowrectexfordpi"),
    "GetSystemMetricsForDpi": (WIN10_1607, DOCS + "winuser/nf-winuser-getsystemmetricsfordpi"),
    "EnableNonClientDpiScaling": (WIN10_1607, DOCS + "winuser/nf-winuser-enablenonclientdpiscaling"),
    "GetAwarenessFromDpiAwarenessContext": (WIN10_1607, DOCS + "winuser/nf-winuser-getawarenessfromdpiawarenesscontext"),
    "GetWindowDpiAwarenessContext": (WIN10_1607, DOCS + "winuser/nf-winuser-getwindowdpiawarenesscontext"),
    "SystemParametersInfoForDpi": (WIN10_1607, DOCS + "winuser/nf-winuser-systemparametersinfofordpi"),
    "SetProcessDpiAwarenessContext": (WIN10_1703, DOCS + "winuser/nf-winuser-setprocessdpiawarenesscontext"),
    "GetDpiForSystem": (WIN10_1607, DOCS + "winuser/nf-winuser-getdpiforsystem"),
    "SetThreadDpiAwarenessContext": (WIN10_1607, DOCS + "winuser/nf-winuser-setthreaddpiawarenesscontext"),
    "SetThreadDescription": (WIN10_1607, DOCS + "processthreadsapi/nf-processthreadsapi-setthreaddescription"),
}

# An API set is a DLL name: every import from it needs the Windows that
# first resolves the name, whatever the function (Sleep from
# api-ms-win-core-synch-l1-2-0.dll does not load on Windows 7). The pages
# name the DLL beside its minimum.
API_SETS = {
    "api-ms-win-core-synch-l1-2-0.dll": DOCUMENTED["WaitOnAddress"],
    "api-ms-win-core-winrt-l1-1-0.dll": DOCUMENTED["RoGetActivationFactory"],
    "api-ms-win-core-winrt-string-l1-1-0.dll": DOCUMENTED["WindowsCreateStringReference"],
}
API_SET_NAME = re.compile(r"(api|ext)-ms-", re.I)

# The C runtime's start-up entry points and its data, which no header
# declares as functions: msvcrt.dll has exported them since before Windows
# XP, and MinGW's start-up code, which targets that msvcrt, takes them.
CRT_UNDECLARED = {
    "__C_specific_handler", "__getmainargs", "__wgetmainargs", "__iob_func",
    "__set_app_type", "__setusermatherr", "_amsg_exit", "_initterm",
    "__initenv", "__winitenv", "__lconv_init", "___lc_codepage_func",
    "___mb_cur_max_func", "__dllonexit", "_onexit", "_fmode", "_commode",
    "_errno", "__p__environ", "__p__wenviron", "__p__fmode", "__p__commode",
    "_lock", "_unlock", "__doserrno", "_setjmp", "__argc", "__argv",
    "__wargv", "_acmdln", "_wcmdln", "_environ", "_wenviron", "_tzname",
    "_timezone", "_daylight",
    # 32-bit x86 only: the runtime's data and setjmp, and the names under
    # which msvcrt.dll exports what the headers declare as _wfindfirst32,
    # _gmtime32 and so on (time_t is 32 bits there).
    "_iob", "__mb_cur_max", "_setjmp3", "_wfindfirst", "_wfindnext",
    "gmtime", "localtime", "mktime"}


def windows_name(ntddi):
    """The Windows release an NTDDI value stands for; 0 for none needed."""
    if ntddi == 0:
        return "any"
    if ntddi < VISTA:
        return "Windows XP"
    if ntddi < WIN7:
        return "Windows Vista"
    if ntddi < WIN7SP1:
        return "Windows 7"
    if ntddi < WIN8:
        return "Windows 7 SP1"
    if ntddi < WIN81:
        return "Windows 8"
    if ntddi < WIN10:
        return "Windows 8.1"
    release = ntddi & 0xFF
    if release < len(WIN10_RELEASES):
        return "Windows 10 " + WIN10_RELEASES[release]
    return "Windows 10 %#x" % ntddi


def parse_windows_name(text):
    """The NTDDI value of a name windows_name() gives, or None."""
    text = " ".join(text.replace(",", " ").replace("version", " ").split())
    for ntddi in [0, VISTA - 1, VISTA, WIN7, WIN7SP1, WIN8, WIN81] + [
            WIN10 + i for i in range(len(WIN10_RELEASES))]:
        if windows_name(ntddi) == text:
            return ntddi
    return None


# --- The MinGW-w64 headers ---------------------------------------------------

GUARD_TERM = re.compile(
    r"(_WIN32_WINNT|WINVER|NTDDI_VERSION)\s*(>=|>)\s*\(?\s*(\w+)\s*\)?")
# What declares a function: a calling convention or an API macro (WINAPI,
# WINOLEAPI, SHSTDAPI_(LPWSTR *) ...), attributes, then the name and "(".
CONVENTION = (r"(?:\w*API(?:_\s*\([^()]*\))?|APIENTRY|STDAPICALLTYPE|__stdcall|"
              r"__cdecl|PASCAL)(?:\s+__\w+)*")
DECL = re.compile(r"\b" + CONVENTION + r"\s+(\w+)\s*\(")
CONVENTION_AT_END = re.compile(r"\b" + CONVENTION + r"\s*$")
NAME_AT_START = re.compile(r"^\s*(\w+)\s*\(")
IDENTIFIER = re.compile(r"\w+")
ALIAS = re.compile(r"#\s*define\s+(\w+)\s+(\w+)\s*$")
DEFINE = re.compile(r"#\s*define\s+(\w+)\s+\(?(0[xX][0-9A-Fa-f]+|\d+)\)?\s*$")


def version_symbols(headers):
    """_WIN32_WINNT_*, NTDDI_* and the like, by name, from sdkddkver.h."""
    symbols = {}
    path = headers / "sdkddkver.h"
    if path.exists():
        for line in path.read_text(errors="replace").splitlines():
            m = DEFINE.match(line.strip())
            if m:
                symbols[m.group(1)] = int(m.group(2), 0)
    return symbols


def guard_requirement(condition, symbols):
    """The Windows (NTDDI) a preprocessor condition asks for, 0 for none.

    Terms joined by && all hold, so the newest counts; a condition with ||
    may hold without a version, so it asks for nothing.
    """
    if "||" in condition:
        return 0
    need = 0
    for macro, op, value in GUARD_TERM.findall(condition):
        if value in symbols:
            number = symbols[value]
        else:
            try:
                number = int(value, 0)
            except ValueError:
                continue
        if macro != "NTDDI_VERSION":
            number <<= 16
        if op == ">":
            number += 1 if macro == "NTDDI_VERSION" else 1 << 16
        if WIN81 | 0xFFFF < number < WIN10:
            number = WIN10  # MinGW's 0x0604 and 0x0605: Windows 10's early releases
        need = max(need, number)
    return need


def logical_lines(text):
    """Lines with backslash continuations joined and comments blanked."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"),
                  text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return text.replace("\\\n", " ").splitlines()


def scan_header(text, symbols):
    """{function: (requirement, guard)} for the declarations in one header.

    A function declared more than once keeps its weakest guard. A name
    that a #define makes of a declared one (RtlGenRandom is
    SystemFunction036) takes that one's guard.
    """
    found = {}
    aliases = {}
    stack = []  # [requirement, guard text] of each open #if
    previous = ""
    for line in logical_lines(text):
        stripped = line.strip()
        if stripped.startswith("#"):
            directive = stripped[1:].strip()
            word = directive.split(None, 1)[0] if directive else ""
            rest = directive[len(word):].strip()
            if word in ("if", "ifdef", "ifndef"):
                need = guard_requirement(rest, symbols) if word == "if" else 0
                stack.append([need, rest if need else ""])
            elif word == "elif" and stack:
                need = guard_requirement(rest, symbols)
                stack[-1] = [need, rest if need else ""]
            elif word == "else" and stack:
                stack[-1] = [0, ""]
            elif word == "endif" and stack:
                stack.pop()
            m = ALIAS.match(stripped)
            if m and m.group(1) != m.group(2):
                aliases.setdefault(m.group(2), m.group(1))
            previous = ""
            continue
        names = DECL.findall(line)
        if not names and CONVENTION_AT_END.search(previous):
            m = NAME_AT_START.match(line)
            names = [m.group(1)] if m else []
        if names:
            need, guard = max(stack, default=[0, ""], key=lambda f: f[0])
            for name in names:
                if name not in found or need < found[name][0]:
                    found[name] = (need, guard)
        if stripped:
            previous = stripped
    for target, name in aliases.items():
        if name in found and target not in found:
            need, guard = found[name]
            found[target] = (need, "%s (as %s)" % (guard, name) if guard else "as " + name)
    return found


def scan_headers(headers, wanted):
    """{function: (requirement, header, guard)} for the wanted functions."""
    symbols = version_symbols(headers)
    index = {}
    for path in sorted(headers.rglob("*.h")):
        text = path.read_text(errors="replace")
        if wanted.isdisjoint(IDENTIFIER.findall(text)):
            continue
        for name, (need, guard) in scan_header(text, symbols).items():
            if name in wanted and (name not in index or need < index[name][0]):
                index[name] = (need, str(path.relative_to(headers)), guard)
    return index


# --- The import tables -------------------------------------------------------

DLL_LINE = re.compile(r"^\s*DLL Name:\s*(\S+)")
BY_NAME = re.compile(r"^\t[0-9a-fA-F]+\s+\d+\s+(\S+)\s*$")
BY_ORDINAL = re.compile(r"^\t[0-9a-fA-F]+\s+(\d+)\s+<none>\s*$")
DELAY_ENTRY = re.compile(r"^Entry d ([0-9a-fA-F]+) ([0-9a-fA-F]+) Delay Import Directory")


def parse_objdump(text):
    """([(dll, function)], delay directory (rva, size)) from objdump -p.

    An import by ordinal reads as "#<ordinal>".
    """
    imports = []
    delay = (0, 0)
    dll = None
    in_imports = False
    for line in text.splitlines():
        m = DELAY_ENTRY.match(line)
        if m:
            delay = (int(m.group(1), 16), int(m.group(2), 16))
            continue
        if line.startswith("The Import Tables"):
            in_imports = True
            continue
        if in_imports and line and not line[0].isspace() and not line.startswith(" vma"):
            in_imports = False  # the next table (exports, relocations...)
        if not in_imports:
            continue
        m = DLL_LINE.match(line)
        if m:
            dll = m.group(1)
            continue
        if dll is None:
            continue
        m = BY_ORDINAL.match(line)
        if m:
            imports.append((dll, "#%d" % int(m.group(1))))
            continue
        m = BY_NAME.match(line)
        if m:
            imports.append((dll, m.group(1)))
    return imports, delay


# The optional header's magic of a 64-bit image; a 32-bit one (PE32, 0x10B)
# has 32-bit addresses and import thunks.
PE32_PLUS = 0x20B


def pe_magic(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    return struct.unpack_from("<H", data, pe + 24)[0]


def pe_sections(data):
    """(image base, [(name, rva, virtual size, raw size, file offset)])."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    base = (struct.unpack_from("<Q", data, optional + 24)[0] if magic == PE32_PLUS
            else struct.unpack_from("<I", data, optional + 28)[0])
    sections = []
    table = optional + optional_size
    for i in range(count):
        name = data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("ascii", "replace")
        vsize, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * i + 8)
        sections.append((name, rva, vsize, raw_size, raw))
    return base, sections


DLL_NAME = re.compile(rb"[\w.+-]+\.dll", re.I)


class Image:
    """Reads a PE32+ or PE32 image's structures by RVA."""

    def __init__(self, data):
        self.data = data
        self.base, self.sections = pe_sections(data)
        # A thunk is an address wide, its top bit saying "by ordinal".
        wide = pe_magic(data) == PE32_PLUS
        self.thunk_format, self.thunk_size = ("<Q", 8) if wide else ("<I", 4)
        self.ordinal_bit = 63 if wide else 31

    def offset(self, rva):
        for _, start, vsize, raw_size, raw in self.sections:
            if start <= rva < start + min(vsize or raw_size, raw_size):
                return raw + rva - start
        raise ValueError("address %#x is in no section's file data" % rva)

    def rva(self, offset):
        for _, start, vsize, raw_size, raw in self.sections:
            if raw <= offset < raw + min(vsize or raw_size, raw_size):
                return start + offset - raw
        return None

    def cstring(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)]

    def descriptor(self, at):
        """(dll, [function]) of the delay-load descriptor at a file offset,
        or None where there is none."""
        attributes, name, module, iat, names = struct.unpack_from("<IIIII", self.data, at)
        if name == 0:
            return None
        # Attribute bit 0 says the fields are RVAs; old linkers wrote addresses.
        fix = 0 if attributes & 1 else self.base
        try:
            dll = self.cstring(name - fix)
            thunk = self.offset(names - fix)
            self.offset(module - fix), self.offset(iat - fix)
        except (ValueError, struct.error):
            return None
        if not DLL_NAME.fullmatch(dll):
            return None
        functions = []
        while True:
            entry = struct.unpack_from(self.thunk_format, self.data, thunk)[0]
            if entry == 0:
                return dll.decode(), functions
            if entry >> self.ordinal_bit:
                functions.append("#%d" % (entry & 0xFFFF))
            else:
                functions.append(self.cstring((entry - fix) + 2).decode("ascii", "replace"))
            thunk += self.thunk_size


DLL_END = re.compile(rb"\.dll\0", re.I)
NAME_BYTES = frozenset(b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.+-")


def delay_imports(data, rva):
    """[(dll, function)] of a PE32+ or PE32 image's delay-load tables.

    Where the delay import directory is empty (GNU ld leaves it so for
    dlltool's delay-load libraries, whose descriptors end up in .text), the
    descriptors are found from the DLL names in the file: an RVA-based
    descriptor is the attribute 1 followed by its name's RVA.
    """
    image = Image(data)
    found = []
    if rva:
        at = image.offset(rva)
        while (one := image.descriptor(at)) is not None:
            found.append(one)
            at += 32
        return [(dll, f) for dll, functions in found for f in functions]
    for m in DLL_END.finditer(data):
        start = m.start()
        while start > 0 and data[start - 1] in NAME_BYTES:
            start -= 1
        name_rva = image.rva(start)
        if name_rva is None:
            continue
        needle = struct.pack("<II", 1, name_rva)
        at = data.find(needle)
        while at != -1:
            if at % 4 == 0 and (one := image.descriptor(at)) is not None:
                found.append(one)
            at = data.find(needle, at + 1)
    return [(dll, f) for dll, functions in found for f in functions]


def read_imports(path):
    """[(dll, function, delay-loaded)] of one PE file."""
    out = subprocess.run([OBJDUMP, "-p", str(path)], check=True,
                         capture_output=True, text=True).stdout
    imports, (rva, _) = parse_objdump(out)
    rows = [(dll, name, False) for dll, name in imports]
    rows += [(dll, name, True) for dll, name in delay_imports(path.read_bytes(), rva)]
    return rows


def bundle_files(paths, tmp):
    """{name in the bundle: path on disk} of every .exe and .dll given."""
    files = {}
    for given in paths:
        given = Path(given)
        if zipfile.is_zipfile(given):
            with zipfile.ZipFile(given) as z:
                for member in z.namelist():
                    if member.lower().endswith((".exe", ".dll")):
                        z.extract(member, tmp)
                        files[member.split("/", 1)[-1]] = Path(tmp) / member
        elif given.is_dir():
            for path in sorted(given.rglob("*")):
                if path.suffix.lower() in (".exe", ".dll"):
                    files[str(path.relative_to(given))] = path
        else:
            files[given.name] = given
    return files


# --- The verdict -------------------------------------------------------------

def place(dll, name, headers_index):
    """(requirement, evidence) of one system import; requirement None when
    nothing here places it."""
    need, evidence = None, []
    if API_SET_NAME.match(dll) and dll.lower() not in API_SETS:
        return None, "an API set this check does not know"
    if name in headers_index:
        guard_need, header, guard = headers_index[name]
        need = guard_need
        evidence.append("%s: %s" % (header, guard) if guard else "%s: no guard" % header)
    elif dll.lower() == "msvcrt.dll" and name in CRT_UNDECLARED:
        need = 0
        evidence.append("the C runtime's own")
    for documented, url in (DOCUMENTED.get(name, (None, None)),
                            API_SETS.get(dll.lower(), (None, None))):
        if documented is not None:
            need = max(need or 0, documented)
            cited = "%s %s" % (windows_name(documented), url)
            if cited not in evidence:
                evidence.append(cited)
    return need, "; ".join(evidence)


def stated_oldest(guide):
    """The NTDDI value the guide gives as the oldest Windows served."""
    m = re.search(r"Oldest Windows served: \*\*([^*]+)\*\*", guide.read_text())
    return parse_windows_name(m.group(1)) if m else None


def verdict_of(needs):
    """The oldest Windows served, given what each import needs."""
    return max([FLOOR] + [n for n in needs if n is not None])


def disagreement(verdict, stated):
    """What is wrong with the guide's statement, or None."""
    if stated is None:
        return 'no "Oldest Windows served: **...**"'
    if verdict > stated:
        return "says %s, the bundle needs %s" % (windows_name(stated), windows_name(verdict))
    return None


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bundle", nargs="*",
                        help="zips, folders or files (default: build-windows/*.zip)")
    parser.add_argument("--headers", type=Path, default=HEADERS)
    parser.add_argument("--guide", type=Path, default=GUIDE,
                        help="the file that states the oldest Windows served")
    parser.add_argument("--all", action="store_true",
                        help="every import, not only those newer than Windows XP")
    args = parser.parse_args(argv)
    bundle = args.bundle or sorted(str(p) for p in (ROOT / "build-windows").glob("*-windows-x86_64.zip"))
    if not bundle:
        parser.error("no bundle given and no build-windows/*-windows-x86_64.zip")
    if shutil.which(OBJDUMP) is None:
        parser.error("%s is missing (Debian's binutils-mingw-w64-x86-64)" % OBJDUMP)

    with tempfile.TemporaryDirectory() as tmp:
        files = bundle_files(bundle, tmp)
        importers = {}  # (dll, function) -> [file]
        delayed = set()
        for name, path in sorted(files.items()):
            for dll, function, delay in read_imports(path):
                importers.setdefault((dll, function), []).append(name)
                if delay:
                    delayed.add((dll, function))

    bundled = {Path(n).name.lower() for n in files}
    system = {key for key in importers if key[0].lower() not in bundled}
    index = scan_headers(args.headers, {f for _, f in system})

    rows = []
    for dll, function in sorted(system, key=lambda k: (k[0].lower(), k[1])):
        need, evidence = place(dll, function, index)
        rows.append((need, dll, function, importers[(dll, function)], evidence))
    unplaced = [r for r in rows if r[0] is None]
    newest = max((r[0] for r in rows if r[0] is not None), default=0)
    verdict = verdict_of(r[0] for r in rows)

    print("%-40s %-36s %-16s %s" % ("DLL", "function", "needs", "imported by; evidence"))
    for need, dll, function, users, evidence in sorted(
            rows, key=lambda r: (-(r[0] if r[0] is not None else 1 << 40), r[1].lower(), r[2])):
        if need is not None and need < VISTA and not args.all:
            continue
        mark = " (delay-load)" if (dll, function) in delayed else ""
        print("%-40s %-36s %-16s %s; %s" % (
            dll, function + mark, "?" if need is None else windows_name(need),
            ", ".join(users), evidence or "not declared in the headers"))

    print()
    print("%d files, %d system imports from %d DLLs, %d delay-loaded"
          % (len(files), len(rows), len({d.lower() for _, d, *_ in rows}), len(delayed)))
    for limit in (WIN7SP1, WIN81):
        newer = [r for r in rows if r[0] is not None and r[0] > limit]
        print("%s lacks %d of them" % (windows_name(limit), len(newer)))
    print("Oldest Windows that exports every import: %s" % windows_name(newest))
    print("Verdict, oldest Windows served: %s (never older than %s)"
          % (windows_name(verdict), windows_name(FLOOR)))

    if unplaced:
        by_dll = {}
        for _, dll, function, _, _ in unplaced:
            by_dll.setdefault(dll, []).append(function)
        print("Cannot place %d imports (neither bundled nor declared in the headers):"
              % len(unplaced))
        for dll, functions in sorted(by_dll.items()):
            print("  %s: %s%s" % (dll, ", ".join(functions[:5]),
                                  " and %d more" % (len(functions) - 5) if len(functions) > 5 else ""))
    stated = stated_oldest(args.guide)
    problem = disagreement(verdict, stated)
    if problem:
        print("%s: %s" % (args.guide, problem))
        for need, dll, function, users, _ in rows:
            if stated is not None and need is not None and need > stated:
                print("  %s from %s (%s): %s" % (function, dll, ", ".join(users), windows_name(need)))
    return 1 if unplaced or problem else 0


if __name__ == "__main__":
    sys.exit(main())

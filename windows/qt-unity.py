#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Groups Qt's sources into unity files only where no file of a group can
see anything of another's.

Qt 6.4's sources were not written to be compiled together: one file's
macros, static helpers or anonymous types would be in scope in the next,
and could change what it means without an error. So a file joins a group
only when:
  - it sets no macro and no pragma before its first include, includes no
    other source file and keeps no pragma in force past its end;
  - no name it declares at namespace scope (functions, variables, types,
    enumerators, forward declarations) is a word of another file of the
    group, either way, since templates are instantiated at the end;
  - no macro it leaves defined is a word of a later file of the group or
    of any header a later file could include first.
A file with a using-directive at file scope ends its group. Each file joins the first group with room that it fits, so a group's
files need not be neighbours; a group holds at most --size files, in the
target's order. All other files compile alone.

Input: lines "target<TAB>source path" in each target's order. Output: a
CMake file that gives each grouped source its UNITY_GROUP and switches
the unity build on for the targets concerned.
"""
import argparse
import json
import os
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-z_]\w*")
DIRECTIVE = re.compile(r"^\s*#\s*(\w+)\s*(\w*)", re.M)


def words(text):
    return set(WORD.findall(text))


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def alone_reason(text):
    """Why a file must be compiled on its own, or None."""
    for m in DIRECTIVE.finditer(text):
        kind = m.group(1)
        if kind in ("include", "import"):
            break
        if kind in ("define", "undef", "pragma"):
            return "#%s before the first include" % kind
    for m in re.finditer(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', text, re.M):
        name = os.path.basename(m.group(1))
        moc = name.startswith("moc_") and name.endswith(".cpp")
        if "." in name and not name.endswith((".h", ".hpp", ".moc")) and not moc:
            return "includes %s" % m.group(1)
    if re.search(r"^\s*#\s*pragma\s+(pack|GCC\s+(push_options|optimize|target|visibility)|clang|redefine_extname)", text, re.M):
        return "a pragma that outlives the file"
    return None


# Namespaces of string-literal operators only: a using-directive for them
# changes nothing in a file that names no such operator.
LITERALS = {"Qt::StringLiterals", "Qt::Literals", "Qt::Literals::StringLiterals"}


def opens_namespace(text):
    """A using-directive at file scope reaches every line after it: such a
    file can only end a group."""
    for m in re.finditer(r"^using\s+namespace\s+([\w:]+)\s*;", text, re.M):
        if m.group(1) not in LITERALS:
            return True
    return False


def leaked_macros(text):
    """Macros defined and not undefined again by the end of the file."""
    live = set()
    for m in DIRECTIVE.finditer(text):
        if m.group(1) == "define" and m.group(2):
            live.add(m.group(2))
        elif m.group(1) == "undef":
            live.discard(m.group(2))
    return live


def declared_names(paths):
    """Names each file declares outside any class: what it adds to the
    scope of whatever follows it."""
    out = subprocess.run(
        ["ctags-universal", "--output-format=json", "--fields=+KZ", "--kinds-C++=+pxAN",
         "--language-force=C++", "-L", "-", "-o", "-"],
        input="\n".join(paths) + "\n", check=True, capture_output=True, text=True).stdout
    names = {path: set() for path in paths}
    for line in out.splitlines():
        tag = json.loads(line)
        # A namespace's own name adds nothing (its members are tags of
        # their own), and a macro at file scope, Q_GLOBAL_STATIC(...) say,
        # reads as a declaration of the macro's name.
        if tag.get("_type") != "tag" or tag.get("kind") in ("macro", "namespace", "header"):
            continue
        if re.fullmatch(r"Q_[A-Z0-9_]+", tag["name"]):
            continue
        if tag.get("scopeKind") in (None, "namespace", "enum"):
            names[tag["path"]].add(tag["name"])
    return names


def macro_declared_names(text):
    """What Qt's declaring macros name, which ctags cannot see."""
    names = set()
    for m in re.finditer(r"^Q_GLOBAL_STATIC\w*\s*\(\s*[^,]+,\s*(\w+)", text, re.M):
        names.add(m.group(1))
    for m in re.finditer(r"^Q_(?:DECLARE_)?(?:LOGGING_CATEGORY|CONSTRUCTOR_FUNCTION|DESTRUCTOR_FUNCTION)\s*\(\s*(\w+)",
                         text, re.M):
        names.add(m.group(1))
    return names


def names_in_headers(candidates, roots):
    """Which of the candidate names appear as a word in any header."""
    if not candidates:
        return set()
    patterns = "\n".join(sorted(candidates)) + "\n"
    found = set()
    for root in roots:
        run = subprocess.run(["grep", "-rhowIF", "--exclude=*.cpp", "--exclude=*.c", "--exclude=*.cc",
                              "--exclude=*.mm", "-f", "-", root],
                             input=patterns, capture_output=True, text=True)
        found.update(run.stdout.split())
    return found & candidates


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sources")
    ap.add_argument("output")
    ap.add_argument("--size", type=int, default=12)
    ap.add_argument("--headers", action="append", default=[], help="a folder of headers a file may include")
    ap.add_argument("--report", help="where to write why each file compiles alone")
    args = ap.parse_args()

    targets = {}
    with open(args.sources, encoding="utf-8") as f:
        for line in f:
            target, path = line.rstrip("\n").split("\t")
            targets.setdefault(target, []).append(path)

    everything = [path for paths in targets.values() for path in paths]
    declared = declared_names(everything)
    info = {}
    for path in everything:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = strip_comments(f.read())
        info[path] = {"alone": alone_reason(text), "last": opens_namespace(text), "words": words(text),
                      "macros": leaked_macros(text), "names": declared[path] | macro_declared_names(text)}
    all_macros = set().union(*(i["macros"] for i in info.values()))
    macros_in_headers = names_in_headers(all_macros, args.headers)

    report = []
    lines = ["# Generated by qt-unity.py: which of Qt's sources compile together."]
    for target, paths in targets.items():
        # First fit: each file joins the first group, in the target's order,
        # that has room and nothing in common with it; a group whose last
        # file opens a namespace takes no more.
        groups = []
        closed = set()
        for path in paths:
            me = info[path]
            if me["alone"]:
                report.append("%s: %s" % (path, me["alone"]))
                continue
            home = None
            for n, group in enumerate(groups):
                if n in closed or len(group) >= args.size:
                    continue
                if all(not (info[o]["names"] & me["words"]) and not (me["names"] & info[o]["words"])
                       and not (info[o]["macros"] & (me["words"] | macros_in_headers)) for o in group):
                    home = n
                    break
            if home is None:
                groups.append([])
                home = len(groups) - 1
            groups[home].append(path)
            if me["last"]:
                closed.add(home)
        groups = [g for g in groups if len(g) > 1]
        grouped = sum(len(g) for g in groups)
        report.append("%s: %d of %d sources in %d groups" % (target, grouped, len(paths), len(groups)))
        if not groups:
            continue
        lines.append("set_target_properties(%s PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)" % target)
        for n, group in enumerate(groups):
            lines.append("set_source_files_properties(%s TARGET_DIRECTORY %s PROPERTIES UNITY_GROUP %s_%d)"
                         % (" ".join('"%s"' % p for p in group), target, target, n))
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write("\n".join(report) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

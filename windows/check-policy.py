#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a Group Policy template folder as the Group Policy editor reads it.

    windows/check-policy.py [folder]      (windows/policy by default)

The folder is laid out as PolicyDefinitions is: NAME.admx, and in a folder
per language (en-US, ru-RU, ...) NAME.adml with its texts. Every file must
be well-formed XML in the policy definitions' namespace; every language
must hold an ADML for each ADMX, en-US among them (the editor falls back to
it); every $(string.X) and $(presentation.X) an ADMX names must be defined
in each of its ADMLs, and no ADML may define one the ADMX does not name;
a presentation's controls must be those of its policy's elements, of the
kind each element takes; the categories and supportedOn definitions an
ADMX refers to must be its own; an ADML's revision must be one the ADMX
accepts. Microsoft's schema itself is not at hand (Debian has none), so
what it alone would catch is left to the editor.

The registry key, value names and values are held against the programs by
tests/tst_policytemplate.cpp. Prints each fault; exits 1 on any.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

NAMESPACE = "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"
FALLBACK = "en-US"
# A language folder's name: language, an optional script, the region.
CULTURE = re.compile(r"^[a-z]{2,3}(-[A-Z][a-z]{3})?-[A-Z]{2}$")
REFERENCE = re.compile(r"^\$\((string|presentation)\.([^)]+)\)$")
# The controls of a presentation each element kind takes.
CONTROLS = {
    "enum": {"dropdownList"},
    "text": {"textBox", "comboBox"},
    "decimal": {"decimalTextBox"},
    "longDecimal": {"longDecimalTextBox"},
    "boolean": {"checkBox"},
    "list": {"listBox"},
    "multiText": {"multiTextBox"},
}


def local(tag):
    return tag.rsplit("}", 1)[-1]


def parse(path, root_name, faults):
    """The file's root element, or None where it is not one to read."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        faults.append(f"{path}: not well-formed XML: {error}")
        return None
    if root.tag != f"{{{NAMESPACE}}}{root_name}":
        faults.append(f"{path}: the root is {root.tag}, not {root_name} in {NAMESPACE}")
        return None
    return root


def children(element, name):
    return [e for e in element.iter() if local(e.tag) == name]


def references(root):
    """{"string": {ids}, "presentation": {ids}} the ADMX names."""
    named = {"string": set(), "presentation": set()}
    for element in root.iter():
        for value in element.attrib.values():
            match = REFERENCE.match(value)
            if match:
                named[match.group(1)].add(match.group(2))
    return named


def version(text):
    try:
        return tuple(int(part) for part in text.split("."))
    except (AttributeError, ValueError):
        return None


def check_admx(admx, faults):
    """The ADMX's own faults; its root, or None."""
    root = parse(admx, "policyDefinitions", faults)
    if root is None:
        return None
    categories = {c.get("name") for c in children(root, "category")}
    supported = {d.get("name") for d in children(root, "definition")}
    for ref in children(root, "parentCategory"):
        if ref.get("ref") not in categories:
            faults.append(f"{admx}: parentCategory {ref.get('ref')} is no category of its own")
    for ref in children(root, "supportedOn"):
        if ref.get("ref") is not None and ref.get("ref") not in supported:
            faults.append(f"{admx}: supportedOn {ref.get('ref')} is not defined in it")
    for policy in children(root, "policy"):
        if policy.get("class") not in ("Machine", "User", "Both"):
            faults.append(f"{admx}: policy {policy.get('name')} has class {policy.get('class')}")
    return root


def check_adml(admx, root, adml, faults):
    resources = parse(adml, "policyDefinitionResources", faults)
    if resources is None:
        return
    named = references(root)
    strings = {}
    for string in children(resources, "string"):
        if string.get("id") in strings:
            faults.append(f"{adml}: string {string.get('id')} defined twice")
        strings[string.get("id")] = string.text or ""
    presentations = {p.get("id"): p for p in children(resources, "presentation")}
    for kind, defined in (("string", set(strings)), ("presentation", set(presentations))):
        for missing in sorted(named[kind] - defined):
            faults.append(f"{adml}: no {kind} {missing}, which {admx.name} names")
        for stray in sorted(defined - named[kind]):
            faults.append(f"{adml}: {kind} {stray} is named by no policy of {admx.name}")
    for name, text in strings.items():
        if not text.strip():
            faults.append(f"{adml}: string {name} is empty")
    wanted = version(root.find(f"{{{NAMESPACE}}}resources").get("minRequiredRevision"))
    have = version(resources.get("revision"))
    if wanted is None or have is None or have < wanted:
        faults.append(f"{adml}: revision {resources.get('revision')} is below what {admx.name} requires")

    for policy in children(root, "policy"):
        elements = {e.get("id"): local(e.tag) for p in children(policy, "elements") for e in p}
        match = REFERENCE.match(policy.get("presentation", ""))
        if not match:
            if elements:
                faults.append(f"{admx}: policy {policy.get('name')} has elements and no presentation")
            continue
        presentation = presentations.get(match.group(2))
        if presentation is None:
            continue  # told above
        controls = {c.get("refId"): local(c.tag) for c in presentation if c.get("refId")}
        where = f"{adml}: presentation {match.group(2)}"
        for element, kind in elements.items():
            if element not in controls:
                faults.append(f"{where}: no control for element {element}")
            elif controls[element] not in CONTROLS.get(kind, set()):
                faults.append(f"{where}: a {controls[element]} for the {kind} {element}")
        for stray in sorted(set(controls) - set(elements)):
            faults.append(f"{where}: control {stray} is no element of policy {policy.get('name')}")


def check(folder):
    folder = pathlib.Path(folder)
    faults = []
    admxs = sorted(folder.glob("*.admx"))
    if not admxs:
        faults.append(f"{folder}: no .admx")
    languages = sorted(p for p in folder.iterdir() if p.is_dir())
    if not (folder / FALLBACK).is_dir():
        faults.append(f"{folder}: no {FALLBACK} folder, the editor's fallback")
    for language in languages:
        if not CULTURE.match(language.name):
            faults.append(f"{language}: not a language folder's name")
        for adml in sorted(language.glob("*.adml")):
            if not (folder / f"{adml.stem}.admx").is_file():
                faults.append(f"{adml}: no {adml.stem}.admx")
    for admx in admxs:
        root = check_admx(admx, faults)
        if root is None:
            continue
        for language in languages:
            adml = language / f"{admx.stem}.adml"
            if adml.is_file():
                check_adml(admx, root, adml, faults)
            else:
                faults.append(f"{language}: no {adml.name}")
    return faults


def main(argv):
    folder = argv[1] if len(argv) > 1 else pathlib.Path(__file__).parent / "policy"
    faults = check(folder)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{folder}: every template and its texts read as the editor reads them")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

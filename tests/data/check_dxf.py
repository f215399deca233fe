#!/usr/bin/python3
"""Reads a drawing with ezdxf and checks it against expected values.

    /usr/bin/python3 check_dxf.py DRAWING EXPECTED.json

EXPECTED.json holds any of:
  "layouts":     {layout name: {ezdxf plot-settings or layout attribute: value}}
  "page_setups": {name in ACAD_PLOTSETTINGS: {attribute: value}}
  "xdata":       {layout name: {application: [[code, value], ...]}}
  "entities":    {layout name: {DXF type: count}}
  "header":      {"$NAME": value}
  "active_layout": name of the active paper-space layout
  "objects":     {dictionary in the named objects dictionary:
                  {entry name: {"dxftype": DXF type, "subclass <marker>": [[code, value], ...]
                                (the subclass's groups after its marker, for kinds ezdxf keeps
                                as tags), or an ezdxf attribute: value}}}
Numbers compare within 1e-9. Exit status 0 when everything matches, 1 when
something differs (each difference printed), 2 when ezdxf cannot read it.
"""
import json
import sys

import ezdxf


def same(actual, expected):
    if isinstance(expected, (int, float)) and not isinstance(expected, bool):
        return isinstance(actual, (int, float)) and abs(actual - expected) <= 1e-9
    if isinstance(expected, list):
        return len(actual) == len(expected) and all(same(a, e) for a, e in zip(actual, expected))
    return actual == expected


def main():
    path, expected_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # noqa: BLE001 - any failure to read is the finding
        print(f"ezdxf cannot read {path}: {error!r}")
        return 2
    problems = []

    def check(what, actual, wanted):
        if not same(actual, wanted):
            problems.append(f"{what}: {actual!r}, expected {wanted!r}")

    for name, attribs in expected.get("layouts", {}).items():
        layout = doc.layouts.get(name)
        if layout is None:
            problems.append(f"no layout {name}")
            continue
        for attrib, value in attribs.items():
            check(f"layout {name} {attrib}", layout.dxf_layout.dxf.get(attrib), value)
    setups = doc.rootdict.get("ACAD_PLOTSETTINGS")
    for name, attribs in expected.get("page_setups", {}).items():
        setup = setups.get(name) if setups is not None else None
        if setup is None:
            problems.append(f"no page setup {name}")
            continue
        if setup.dxftype() != "PLOTSETTINGS":
            problems.append(f"page setup {name} is a {setup.dxftype()}")
        for attrib, value in attribs.items():
            check(f"page setup {name} {attrib}", setup.dxf.get(attrib), value)
    for name, apps in expected.get("xdata", {}).items():
        layout = doc.layouts.get(name)
        for app, tags in apps.items():
            actual = [[t.code, t.value] for t in layout.dxf_layout.get_xdata(app)] if layout.dxf_layout.has_xdata(app) else None
            check(f"xdata {name} {app}", actual, tags)
    for name, counts in expected.get("entities", {}).items():
        layout = doc.layouts.get(name)
        actual = {}
        for entity in layout:
            actual[entity.dxftype()] = actual.get(entity.dxftype(), 0) + 1
        check(f"entities of {name}", actual, counts)
    for var, value in expected.get("header", {}).items():
        actual = doc.header.get(var)
        check(f"header {var}", list(actual) if isinstance(value, list) else actual, value)
    for dictionary_name, entries in expected.get("objects", {}).items():
        dictionary = doc.rootdict.get(dictionary_name)
        if dictionary is None:
            problems.append(f"no dictionary {dictionary_name}")
            continue
        for name, attribs in entries.items():
            entity = dictionary.get(name)
            if entity is None:
                problems.append(f"no {name} in {dictionary_name}")
                continue
            for attrib, value in attribs.items():
                what = f"{dictionary_name} {name} {attrib}"
                if attrib == "dxftype":
                    check(what, entity.dxftype(), value)
                elif attrib.startswith("subclass "):
                    xtags = getattr(entity, "xtags", None)
                    marker = attrib[len("subclass "):]
                    if xtags is None or not xtags.has_subclass(marker):
                        problems.append(f"{what}: missing")
                        continue
                    check(what, [[t.code, t.value] for t in xtags.get_subclass(marker)[1:]], value)
                else:
                    check(what, entity.dxf.get(attrib), value)
    if "active_layout" in expected:
        check("active layout", doc.layouts.active_layout().name, expected["active_layout"])

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

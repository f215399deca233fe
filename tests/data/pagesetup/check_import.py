#!/usr/bin/python3
"""Checks imported page setups against the drawing they came from.

    /usr/bin/python3 check_import.py SOURCE SAVED NAME... [--absent NAME...]

Each NAME is a page setup of SOURCE that SAVED must hold under the same name
(found without regard to case, spelled as in SOURCE), equal to the source
in every DXF attribute of PLOTSETTINGS; the shaded plot's visual style is
compared by its name in ACAD_VISUALSTYLE, the plotted view must exist in
SAVED. Names after --absent must not be page setups of SAVED. SAVED must
hold each page setup name once. Exit status 0 when everything matches, 1
when something differs (each difference printed), 2 when ezdxf cannot read
a drawing.
"""
import sys

import ezdxf

SKIPPED = {"handle", "owner", "shade_plot_handle"}


def page_setups(doc):
    setups = doc.rootdict.get("ACAD_PLOTSETTINGS")
    return {} if setups is None else {name: setups.get(name) for name in setups.keys()}


def style_name(doc, setup):
    handle = setup.dxf.get("shade_plot_handle")
    if not handle:
        return None
    styles = doc.rootdict.get("ACAD_VISUALSTYLE")
    for name in (styles.keys() if styles is not None else []):
        if styles.get(name).dxf.handle == handle:
            return name
    return f"<handle {handle} not a visual style>"


def main():
    args = sys.argv[1:]
    absent = []
    if "--absent" in args:
        at = args.index("--absent")
        args, absent = args[:at], args[at + 1:]
    source_path, saved_path, names = args[0], args[1], args[2:]
    try:
        source, saved = ezdxf.readfile(source_path), ezdxf.readfile(saved_path)
    except Exception as error:  # noqa: BLE001 - any failure to read is the finding
        print(f"ezdxf cannot read: {error!r}")
        return 2
    problems = []
    theirs, ours = page_setups(source), page_setups(saved)
    folded = [name.lower() for name in ours]
    for name in set(folded):
        if folded.count(name) > 1:
            problems.append(f"page setup {name} is there {folded.count(name)} times")
    for name in names:
        wanted = theirs[name]
        found = [n for n in ours if n.lower() == name.lower()]
        if not found:
            problems.append(f"no page setup {name}")
            continue
        got = ours[found[0]]
        if found[0] != name:
            problems.append(f"page setup {name} is listed as {found[0]}")
        for attrib in wanted.DXFATTRIBS._attribs:
            if attrib in SKIPPED:
                continue
            a, b = wanted.dxf.get(attrib), got.dxf.get(attrib)
            if a != b and not (isinstance(a, float) and isinstance(b, float) and abs(a - b) <= 1e-9):
                problems.append(f"{name} {attrib}: {b!r}, expected {a!r}")
        if style_name(saved, got) != style_name(source, wanted):
            problems.append(f"{name} visual style: {style_name(saved, got)!r}, expected {style_name(source, wanted)!r}")
        view = wanted.dxf.get("plot_view_name")
        if view and not saved.views.has_entry(view):
            problems.append(f"{name} plots the view {view}, which is not in the drawing")
    for name in absent:
        if any(n.lower() == name.lower() for n in ours):
            problems.append(f"page setup {name} should not be there")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

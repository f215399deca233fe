#!/usr/bin/python3
"""Writes the drawing fixtures of the SDK tests into this folder.

Regenerate with Debian's python3-ezdxf (0.18):

    /usr/bin/python3 tests/data/make_fixtures.py

Files written:
  layouts.dxf            the drawing (R2013); layouts.dwg and layouts.dwt are
                         the same text under the other names a drawing has
  damaged.dxf            layouts.dxf cut after a group code, before its value
  binary.dwg             a binary DWG signature and binary bytes
  garbage.dxf            text that is no drawing at all

The tests in tests/sdk check the values set here; change both together.
"""
import os
import random
import shutil

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

PSEXT = [
    (1000, "None"),
    (1000, "None"),
    (1000, "Not applicable"),
    (1000, "The layout will not be plotted unless a new plotter configuration name is selected."),
    (1070, 0),
]


def model_space(doc):
    doc.layers.new("Outline", dxfattribs={"color": 1})
    doc.layers.new("Notes", dxfattribs={"color": 3, "linetype": "Continuous"})
    msp = doc.modelspace()
    # 4 lines, 3 arcs, 2 circles, 2 lwpolylines, 3 texts
    corners = [(0, 0), (100, 0), (100, 50), (0, 50)]
    for i in range(4):
        msp.add_line(corners[i], corners[(i + 1) % 4], dxfattribs={"layer": "Outline"})
    msp.add_arc((80, 25), 8, 0, 90)
    msp.add_arc((80, 25), 12, 90, 180, dxfattribs={"color": 5})
    msp.add_arc((20, 40), 4, 180, 360)
    msp.add_circle((50, 25), 10, dxfattribs={"layer": "Outline"})
    msp.add_circle((20, 25), 5, dxfattribs={"true_color": 0x00FF8000})
    closed = msp.add_lwpolyline([(10, 10, 0, 0, 0.5), (30, 10, 0, 0, 0), (30, 20, 0, 0, -1)], format="xyseb")
    closed.closed = True
    msp.add_lwpolyline([(40, 5), (60, 5), (60, 15)], format="xy", dxfattribs={"const_width": 0.5})
    msp.add_text("Plan view", dxfattribs={"insert": (5, 60), "height": 3.5, "layer": "Notes"})
    msp.add_text("Grundriß ä", dxfattribs={"insert": (5, 70), "height": 2.5, "layer": "Notes"})
    msp.add_text("Detail A", dxfattribs={"insert": (110, 10), "height": 2.5, "rotation": 90})
    # Kinds the SDK keeps as data: a point, a 2D polyline with its vertices,
    # a block reference with an attribute, and multi-line text.
    msp.add_point((1, 2))
    msp.add_polyline2d([(0, -10), (10, -10), (10, -20)])
    tag = doc.blocks.new("TAG")
    tag.add_circle((0, 0), 1)
    tag.add_attdef("NUMBER", (0, -2), dxfattribs={"height": 1})
    ref = msp.add_blockref("TAG", (70, 40))
    ref.add_attrib("NUMBER", "42", (70, 38))
    msp.add_mtext("kept as data", dxfattribs={"insert": (0, 80), "char_height": 2})


def layouts(doc):
    layout1 = doc.layouts.get("Layout1")
    layout1.add_viewport(center=(140, 100), size=(200, 150), view_center_point=(50, 25), view_height=80)

    plan = doc.layouts.new("Plan A3")
    plan.page_setup(size=(420, 297), margins=(20, 7.5, 20, 7.5), units="mm", offset=(1.5, 2.5), rotation=1,
                    scale=(1, 2), name="ISO_A3", device="DWG To PDF.pc3")
    dxf = plan.dxf_layout.dxf
    dxf.paper_size = "ISO_A3_(420.00_x_297.00_MM)"
    dxf.plot_type = 4  # window
    dxf.plot_window_x1, dxf.plot_window_y1 = 0.0, 0.0
    dxf.plot_window_x2, dxf.plot_window_y2 = 100.0, 50.0
    dxf.current_style_sheet = "monochrome.ctb"
    dxf.standard_scale_type = 0
    dxf.plot_layout_flags = 4 | 32 | 128 | 512  # centered, plot styles, lineweights, viewports first
    dxf.shade_plot_mode = 2
    dxf.shade_plot_resolution_level = 5
    dxf.shade_plot_custom_dpi = 600
    plan.add_viewport(center=(210, 148.5), size=(380, 250), view_center_point=(50, 25), view_height=60)
    plan.add_line((10, 10), (50, 10))
    doc.appids.new("ACAD_PSEXT")
    plan.dxf_layout.set_xdata("ACAD_PSEXT", PSEXT)

    detail = doc.layouts.new("Detail A4")
    detail.page_setup(size=(297, 210), margins=(10, 10, 10, 10), units="mm", rotation=0, scale=16,
                      name="ISO_A4", device="Office Plotter")
    dxf = detail.dxf_layout.dxf
    dxf.paper_size = "ISO_A4_(297.00_x_210.00_MM)"
    dxf.plot_type = 1  # extents
    dxf.current_style_sheet = "acad.ctb"
    dxf.standard_scale_type = 0  # scaled to fit
    dxf.plot_layout_flags = 16 | 64 | 1  # standard scale, scale lineweights, viewport borders
    detail.add_viewport(center=(148.5, 105), size=(250, 180), view_center_point=(80, 25), view_height=20)
    detail.add_circle((20, 20), 5)
    doc.layouts.set_active_layout("Plan A3")


def page_setups(doc):
    setups = doc.rootdict.get_required_dict("ACAD_PLOTSETTINGS")
    values = {
        "A3 PDF mono": dict(plot_configuration_file="DWG To PDF.pc3", paper_size="ISO_A3_(420.00_x_297.00_MM)",
                            left_margin=7.5, bottom_margin=20.0, right_margin=7.5, top_margin=20.0,
                            paper_width=420.0, paper_height=297.0, plot_origin_x_offset=3.0, plot_origin_y_offset=4.0,
                            plot_window_x1=-5.0, plot_window_y1=-6.0, plot_window_x2=105.0, plot_window_y2=56.0,
                            scale_numerator=1.0, scale_denominator=50.0, plot_layout_flags=4 | 16 | 32 | 128,
                            plot_paper_units=1, plot_rotation=3, plot_type=4, current_style_sheet="monochrome.ctb",
                            standard_scale_type=26, shade_plot_mode=1, shade_plot_resolution_level=1,
                            shade_plot_custom_dpi=150, unit_factor=0.02),
        "A4 plotter color": dict(plot_configuration_file="Office Plotter", paper_size="ISO_A4_(210.00_x_297.00_MM)",
                                 paper_width=210.0, paper_height=297.0, plot_type=2, plot_paper_units=0,
                                 current_style_sheet="acad.ctb", standard_scale_type=0),
    }
    for name, attribs in values.items():
        setup = doc.objects.new_entity("PLOTSETTINGS", dict(attribs, owner=setups.dxf.handle, page_setup_name=name))
        setups[name] = setup


def views_and_header(doc):
    doc.views.new("Front", dxfattribs={"center": (50, 25), "height": 60, "width": 120,
                                       "direction": (0, 0, 1), "target": (0, 0, 0)})
    doc.views.new("Detail", dxfattribs={"center": (80, 25), "height": 20, "width": 30,
                                        "direction": (0, 0, 1), "target": (1, 2, 3)})
    h = doc.header
    h["$INSUNITS"] = 4
    h["$MEASUREMENT"] = 1
    h["$LIMMIN"] = (0, 0)
    h["$LIMMAX"] = (420, 297)
    # ezdxf writes $EXTMIN/$EXTMAX as unknown (1e20, -1e20) and copies
    # $PLIMMIN/$PLIMMAX from the active layout's limits when it saves.
    h["$DIMZIN"] = 8
    h["$LUNITS"] = 2
    h["$LUPREC"] = 3
    h["$PSTYLEMODE"] = 1
    h["$FILLETRAD"] = 2.75  # not modelled by the SDK: must survive a round trip
    custom = doc.rootdict.add_xrecord("VX_CUSTOM")
    custom.extend([(1, "kept as data"), (40, 3.25), (70, 7)])


def main():
    doc = ezdxf.new("R2013", setup=False)
    model_space(doc)
    layouts(doc)
    page_setups(doc)
    views_and_header(doc)
    path = os.path.join(HERE, "layouts.dxf")
    doc.saveas(path)
    for ext in ("dwg", "dwt"):
        shutil.copyfile(path, os.path.join(HERE, "layouts." + ext))

    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    cut = len(lines) // 2
    while not lines[cut - 1].strip().lstrip(b"-").isdigit():
        cut += 1  # end right after a group code
    with open(os.path.join(HERE, "damaged.dxf"), "wb") as f:
        f.write(b"\n".join(lines[:cut]) + b"\n")

    rng = random.Random(1032)
    with open(os.path.join(HERE, "binary.dwg"), "wb") as f:
        f.write(b"AC1032" + bytes(rng.randrange(256) for _ in range(250)))
    with open(os.path.join(HERE, "garbage.dxf"), "wb") as f:
        f.write(b"This is not a drawing.\n\x00\x7f\xfe\n  0\nSECTION\n" + bytes(rng.randrange(256) for _ in range(64)))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes the sample drawing site-plan.dxf with ezdxf (Debian's python3-ezdxf).

Run from anywhere with /usr/bin/python3; the drawing lands beside this script.
Model space holds a small site plan in millimetres with a title: trees and
a north arrow as blocks (the trees with a height attribute), a hatched lawn
and a hatched house, notes in multi-line text and a dimension of the house;
the paper layout "Layout1" holds a sheet border, a title block and a
viewport onto the plan.
"""
import os

import ezdxf


def blocks(doc):
    tree = doc.blocks.new("TREE")
    tree.add_circle((0, 0), radius=10, dxfattribs={"color": 3})
    tree.add_line((-7, -7), (7, 7), dxfattribs={"color": 0})
    tree.add_line((-7, 7), (7, -7), dxfattribs={"color": 0})
    tree.add_attdef("HEIGHT", (12, -2), dxfattribs={"height": 4})
    north = doc.blocks.new("NORTH")
    north.add_lwpolyline([(0, 12), (5, -8), (0, -4), (-5, -8)], close=True)
    north.add_text("N", dxfattribs={"height": 5}).set_placement((0, 15), align=ezdxf.enums.TextEntityAlignment.CENTER)


def site_plan(msp):
    msp.add_lwpolyline([(0, 0), (400, 0), (400, 300), (0, 300)], close=True)
    msp.add_lwpolyline([(60, 60), (220, 60), (220, 180), (60, 180)], close=True)
    msp.add_lwpolyline([(260, 80), (350, 80), (350, 150), (260, 150)], close=True)
    msp.add_line((0, 220), (400, 220))
    msp.add_line((0, 240), (400, 240))
    for i, (x, y) in enumerate([(40, 270), (120, 270), (200, 270), (280, 270), (360, 270), (300, 40)]):
        tree = msp.add_blockref("TREE", (x, y), dxfattribs={"color": 3})
        tree.add_auto_attribs({"HEIGHT": f"{6 + i} m"})
    msp.add_blockref("NORTH", (380, 190), dxfattribs={"xscale": 1.5, "yscale": 1.5})
    lawn = msp.add_hatch(color=3)
    lawn.set_pattern_fill("GRASS", scale=0.5)
    lawn.paths.add_polyline_path([(10, 10), (250, 10), (250, 50), (10, 50)], is_closed=True)
    house = msp.add_hatch(color=8)
    house.set_pattern_fill("ANSI31", scale=4)
    house.paths.add_polyline_path([(60, 60), (220, 60), (220, 180), (60, 180)], is_closed=True)
    house.paths.add_polyline_path([(100, 100), (180, 100), (180, 135), (100, 135)], is_closed=True)
    msp.add_mtext("NOTES:\\PTrees are kept.\\P{\\H0.8x;Lawn and paving to be agreed on site.}",
                  dxfattribs={"insert": (260, 210), "char_height": 5, "width": 130, "layer": "0"})
    msp.add_linear_dim(base=(60, 195), p1=(60, 180), p2=(220, 180), override={"dimtxt": 6, "dimasz": 4, "dimlfac": 1}).render()
    msp.add_arc((220, 120), radius=30, start_angle=270, end_angle=360)
    msp.add_text("SITE PLAN", dxfattribs={"height": 12}).set_placement((20, 190))
    msp.add_text("HOUSE", dxfattribs={"height": 8}).set_placement((110, 115))
    msp.add_text("GARAGE", dxfattribs={"height": 8}).set_placement((275, 110))


def sheet(layout):
    layout.add_lwpolyline([(10, 10), (287, 10), (287, 200), (10, 200)], close=True)
    layout.add_lwpolyline([(187, 10), (287, 10), (287, 40), (187, 40)], close=True)
    layout.add_text("SITE PLAN 1:2", dxfattribs={"height": 5}).set_placement((192, 28))
    layout.add_text("SHEET A-1", dxfattribs={"height": 4}).set_placement((192, 16))
    layout.add_viewport(center=(98, 105), size=(170, 130), view_center_point=(200, 150), view_height=320)


def main():
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 4
    doc.header["$MEASUREMENT"] = 1
    doc.header["$PSTYLEMODE"] = 1
    blocks(doc)
    site_plan(doc.modelspace())
    sheet(doc.layouts.get("Layout1"))
    doc.saveas(os.path.join(os.path.dirname(os.path.abspath(__file__)), "site-plan.dxf"))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes the sample drawing site-plan.dxf with ezdxf (Debian's python3-ezdxf).

Run from anywhere with /usr/bin/python3; the drawing lands beside this script.
Model space holds a small site plan in millimetres with a title; the paper
layout "Layout1" holds a sheet border, a title block and a viewport onto the
plan.
"""
import os

import ezdxf


def site_plan(msp):
    msp.add_lwpolyline([(0, 0), (400, 0), (400, 300), (0, 300)], close=True)
    msp.add_lwpolyline([(60, 60), (220, 60), (220, 180), (60, 180)], close=True)
    msp.add_lwpolyline([(260, 80), (350, 80), (350, 150), (260, 150)], close=True)
    msp.add_line((0, 220), (400, 220))
    msp.add_line((0, 240), (400, 240))
    for x, y in [(40, 270), (120, 270), (200, 270), (280, 270), (360, 270), (300, 40)]:
        msp.add_circle((x, y), radius=10)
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
    site_plan(doc.modelspace())
    sheet(doc.layouts.get("Layout1"))
    doc.saveas(os.path.join(os.path.dirname(os.path.abspath(__file__)), "site-plan.dxf"))


if __name__ == "__main__":
    main()

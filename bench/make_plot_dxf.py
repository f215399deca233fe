#!/usr/bin/python3
"""Writes a drawing of mixed entity kinds for the plot benchmark, with
Debian's python3-ezdxf:

    /usr/bin/python3 bench/make_plot_dxf.py 100000 /tmp/vx_plot_100000.dxf

In every hundred entities: 30 lines, 10 arcs, 10 circles, 10 light
polylines with a bulge, 10 texts, 5 multi-line texts, 10 block references
with an attribute, 5 hatches (solid and pattern in turn), 5 ellipses and
5 splines, on four layers (one dashed) over a square about 1000 units wide
per 10,000 entities. The drawing is not committed; plot_bench writes it
when it is absent.
"""
import math
import random
import sys

import ezdxf


def main(count, path):
    rng = random.Random(15)
    doc = ezdxf.new("R2013", setup=True)
    for name, color, linetype in (("Walls", 1, "Continuous"), ("Doors", 2, "DASHED"), ("Notes", 3, "Continuous")):
        doc.layers.new(name, dxfattribs={"color": color, "linetype": linetype})
    mark = doc.blocks.new("MARK")
    mark.add_circle((0, 0), 2)
    mark.add_line((-2, -2), (2, 2), dxfattribs={"color": 0})
    mark.add_attdef("TAG", (0, -3.5), dxfattribs={"height": 1})
    msp = doc.modelspace()
    side = 1000 * math.sqrt(count / 10_000)
    layers = ["0", "Walls", "Doors", "Notes"]
    for i in range(count):
        x, y = rng.uniform(0, side), rng.uniform(0, side)
        a = {"layer": layers[i % 4]}
        k = i % 100
        if k < 30:
            msp.add_line((x, y), (x + rng.uniform(1, 20), y + rng.uniform(1, 20)), dxfattribs=a)
        elif k < 40:
            msp.add_arc((x, y), rng.uniform(1, 8), rng.uniform(0, 180), rng.uniform(180, 360), dxfattribs=a)
        elif k < 50:
            msp.add_circle((x, y), rng.uniform(1, 8), dxfattribs=a)
        elif k < 60:
            msp.add_lwpolyline([(x, y, 0, 0, 0.5), (x + 6, y, 0, 0, 0), (x + 6, y + 4, 0, 0, 0)], format="xyseb",
                               close=True, dxfattribs=a)
        elif k < 70:
            msp.add_text(f"T{i}", dxfattribs={**a, "insert": (x, y), "height": 2.5})
        elif k < 75:
            msp.add_mtext(f"Note {i}\\Psecond line", dxfattribs={**a, "insert": (x, y), "char_height": 2, "width": 30})
        elif k < 85:
            msp.add_blockref("MARK", (x, y), dxfattribs={**a, "rotation": rng.uniform(0, 360)}).add_auto_attribs(
                {"TAG": f"M{i}"})
        elif k < 90:
            hatch = msp.add_hatch(color=i % 7 + 1, dxfattribs=a)
            if i % 2:
                hatch.set_pattern_fill("ANSI31", scale=0.5)
            hatch.paths.add_polyline_path([(x, y), (x + 8, y), (x + 8, y + 6), (x, y + 6)], is_closed=True)
        elif k < 95:
            msp.add_ellipse((x, y), major_axis=(rng.uniform(2, 8), rng.uniform(0, 3)), ratio=0.5, dxfattribs=a)
        else:
            msp.add_spline([(x, y), (x + 3, y + 5), (x + 6, y - 2), (x + 10, y + 3)], dxfattribs=a)
    doc.saveas(path)


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 100_000, sys.argv[2] if len(sys.argv) > 2 else "/tmp/vx_plot_100000.dxf")

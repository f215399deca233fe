#!/usr/bin/python3
"""Writes every drawing the benchmarks read and plot, with Debian's
python3-ezdxf:

    /usr/bin/python3 bench/make_drawings.py [--kind plain|mixed] FOLDER [COUNT ...]

writes FOLDER/drawing-COUNT.dxf (plain) or FOLDER/mixed-COUNT.dxf (mixed) for
each entity count (default 20000 100000 500000), unless it is there already.

- plain: model space full of lines, circles, arcs, polylines and text on a
  few layers, with coordinates at full double precision as other programs
  write them, and a few layouts; the 500,000-entity drawing is about 90 MB.
  The read benchmarks and the whole-process EXPORT figures use these.
- mixed: in every hundred entities 30 lines, 10 arcs, 10 circles, 10 light
  polylines with a bulge, 10 texts, 5 multi-line texts, 10 block references
  with an attribute, 5 hatches (solid and pattern in turn), 5 ellipses and
  5 splines, on four layers (one dashed) over a square about 1000 units wide
  per 10,000 entities: what a plot meets in a real drawing.

Nothing here is committed; bench/compare.py, dxf_read_bench and plot_bench
call this.
"""
import argparse
import math
import os
import random
import sys

import ezdxf

LAYERS = (("0", 7), ("Walls", 1), ("Doors", 2), ("Notes", 3), ("Grid", 8), ("Pipes", 5))
PREFIX = {"plain": "drawing", "mixed": "mixed"}


def drawing_path(folder, count, kind="plain"):
    return os.path.join(folder, f"{PREFIX[kind]}-{count}.dxf")


def write_plain(path, count):
    rng = random.Random(count)
    doc = ezdxf.new("R2013", setup=False)
    for name, color in LAYERS[1:]:
        doc.layers.new(name, dxfattribs={"color": color})
    msp = doc.modelspace()
    size = 10_000.0
    layer = "0"

    def point():
        return rng.uniform(0, size), rng.uniform(0, size)

    for i in range(count):
        # Drawings are made a piece at a time: entities come in runs on a layer.
        if i % 40 == 0:
            layer = LAYERS[rng.randrange(len(LAYERS))][0]
        attribs = {"layer": layer}
        kind = rng.random()
        x, y = point()
        if kind < 0.74:
            msp.add_line((x, y), (x + rng.uniform(-60, 60), y + rng.uniform(-60, 60)), dxfattribs=attribs)
        elif kind < 0.82:
            msp.add_circle((x, y), rng.uniform(0.5, 25), dxfattribs=attribs)
        elif kind < 0.90:
            start = rng.uniform(0, 360)
            msp.add_arc((x, y), rng.uniform(0.5, 25), start, start + rng.uniform(10, 350), dxfattribs=attribs)
        elif kind < 0.95:
            w, h = rng.uniform(1, 30), rng.uniform(1, 30)
            msp.add_lwpolyline([(x, y), (x + w, y), (x + w, y + h, 0, 0, 0.5), (x, y + h)], format="xyseb",
                               close=True, dxfattribs=attribs)
        else:
            msp.add_text(f"T{i}", dxfattribs={"insert": (x, y), "height": rng.uniform(1, 5),
                                             "rotation": rng.choice((0.0, 90.0, rng.uniform(0, 360))),
                                             "layer": "Notes"})
    for n in range(4):
        layout = doc.layouts.new(f"Sheet {n + 1}")
        layout.page_setup(size=(420, 297), margins=(10, 10, 10, 10), units="mm", name="ISO_A3")
        layout.add_viewport(center=(210, 148.5), size=(380, 250), view_center_point=(size / 2, size / 2),
                            view_height=size)
        for i in range(200):
            layout.add_line((i % 400, 10), (i % 400, 20))
    doc.saveas(path)


def write_mixed(path, count):
    rng = random.Random(15)
    doc = ezdxf.new("R2013", setup=True)  # the standard linetypes and hatch patterns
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


WRITERS = {"plain": write_plain, "mixed": write_mixed}


def main(args):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kind", choices=sorted(WRITERS), default="plain")
    parser.add_argument("folder", nargs="?", default="/tmp/vx-bench")
    parser.add_argument("counts", nargs="*", type=int)
    opts = parser.parse_args(args)
    os.makedirs(opts.folder, exist_ok=True)
    for count in opts.counts or [20_000, 100_000, 500_000]:
        path = drawing_path(opts.folder, count, opts.kind)
        if not os.path.exists(path):
            print(f"writing {path} ...", file=sys.stderr, flush=True)
            # Written aside and renamed, so that an interrupted run leaves no half drawing to be measured.
            WRITERS[opts.kind](path + ".part", count)
            os.replace(path + ".part", path)


if __name__ == "__main__":
    main(sys.argv[1:])

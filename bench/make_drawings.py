#!/usr/bin/python3
"""Writes the drawings the benchmarks read and plot, with Debian's
python3-ezdxf: model space full of lines, circles, arcs, polylines and text
on a few layers, with coordinates at full double precision as other programs
write them, and a few layouts.

    /usr/bin/python3 bench/make_drawings.py FOLDER [COUNT ...]

writes FOLDER/drawing-COUNT.dxf for each entity count (default 20000 100000
500000); the 500,000-entity drawing is about 90 MB. Nothing here is
committed; bench/compare.py and dxf_read_bench call this.
"""
import os
import random
import sys

import ezdxf

LAYERS = (("0", 7), ("Walls", 1), ("Doors", 2), ("Notes", 3), ("Grid", 8), ("Pipes", 5))


def drawing_path(folder, count):
    return os.path.join(folder, f"drawing-{count}.dxf")


def write_drawing(path, count):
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


def main(args):
    folder = args[0] if args else "/tmp/vx-bench"
    counts = [int(a) for a in args[1:]] or [20_000, 100_000, 500_000]
    os.makedirs(folder, exist_ok=True)
    for count in counts:
        path = drawing_path(folder, count)
        if not os.path.exists(path):
            print(f"writing {path} ...", file=sys.stderr, flush=True)
            write_drawing(path + ".part", count)
            os.replace(path + ".part", path)


if __name__ == "__main__":
    main(sys.argv[1:])

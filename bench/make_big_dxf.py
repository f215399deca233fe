#!/usr/bin/python3
"""Writes the large drawing the DXF read benchmark reads (about 50 MB, half a
million entities, several layouts), with Debian's python3-ezdxf:

    /usr/bin/python3 bench/make_big_dxf.py /tmp/vx_big.dxf

The drawing is not committed; dxf_read_bench runs this when it is absent.
"""
import random
import sys

import ezdxf


def main(path):
    rng = random.Random(50)
    doc = ezdxf.new("R2013", setup=False)
    for name, color in (("Walls", 1), ("Doors", 2), ("Notes", 3)):
        doc.layers.new(name, dxfattribs={"color": color})
    msp = doc.modelspace()
    layers = ["0", "Walls", "Doors"]
    for i in range(370_000):
        x, y = rng.randrange(10_000), rng.randrange(10_000)
        msp.add_line((x, y), (x + rng.randrange(1, 50), y + rng.randrange(1, 50)), dxfattribs={"layer": layers[i % 3]})
    for i in range(30_000):
        msp.add_circle((rng.randrange(10_000), rng.randrange(10_000)), rng.randrange(1, 20))
        msp.add_arc((rng.randrange(10_000), rng.randrange(10_000)), rng.randrange(1, 20), 0, rng.randrange(10, 350))
    for i in range(10_000):
        x, y = rng.randrange(10_000), rng.randrange(10_000)
        msp.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 5, 0, 0, 0.5)], format="xyseb", close=True)
        msp.add_text(f"T{i}", dxfattribs={"insert": (x, y), "height": 2.5, "layer": "Notes"})
    for n in range(4):
        layout = doc.layouts.new(f"Sheet {n + 1}")
        layout.page_setup(size=(420, 297), margins=(10, 10, 10, 10), units="mm", name="ISO_A3")
        layout.add_viewport(center=(210, 148.5), size=(380, 250), view_center_point=(5000, 5000), view_height=10_000)
        for i in range(500):
            layout.add_line((i % 400, 10), (i % 400, 20))
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/vx_big.dxf")

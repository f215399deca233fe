#!/usr/bin/python3
"""Writes the plotting fixtures into this folder with ezdxf (Debian's
python3-ezdxf 0.18):

    /usr/bin/python3 tests/data/plot/make_plot_fixtures.py

Files written:
  kinds.dxf      every common entity kind on a layer of its own, each in a
                 cell of a 50-unit grid; layers Off, Frozen and NoPlot hold
                 entities that must not plot. The header has no extents.
  kinds.boxes    "LAYER xmin ymin xmax ymax" a line: ezdxf.bbox's box of the
                 entities on each layer, the whole drawing as "*".
  bad.dxf        entities with degenerate data: blocks that reference each
                 other, a reference to a missing block, a huge array, a
                 zero-radius arc, a spline with bad knots, a hatch whose
                 boundary does not close, a far too dense pattern, MTEXT
                 with unbalanced braces, zero-size text and ellipses.
  props.dxf      ByBlock and ByLayer properties through nested block
                 references, an MTEXT colour code, construction lines, and a layout whose second
                 viewport freezes a layer.
  codepage.dxf   an R2000 drawing in code page ANSI_936 with Chinese text and
                 layer names.
"""
import math
import os

import ezdxf
from ezdxf import bbox
from ezdxf.math import Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 50.0


def cell(index):
    col, row = index % 6, index // 6
    return Vec3(col * CELL + 10, row * CELL + 10)


def kinds():
    doc = ezdxf.new("R2013", setup=True)
    msp = doc.modelspace()
    placed = []

    def layer(name, **attribs):
        doc.layers.new(name, dxfattribs=attribs)
        o = cell(len(placed))
        placed.append(name)
        return o, {"layer": name}

    o, a = layer("LINE")
    msp.add_line(o, o + (30, 20), dxfattribs=a)
    o, a = layer("ARC")
    msp.add_arc(o + (15, 15), 12, 30, 250, dxfattribs=a)
    o, a = layer("CIRCLE", color=1)
    msp.add_circle(o + (15, 15), 10, dxfattribs=a)
    o, a = layer("LWPOLYLINE")
    msp.add_lwpolyline([(o.x, o.y, 0, 0, 0.5), (o.x + 25, o.y, 1, 1, 0), (o.x + 25, o.y + 25, 0, 0, 0)],
                       format="xyseb", dxfattribs=a)
    o, a = layer("TEXT")
    msp.add_text("Centred", dxfattribs={**a, "height": 4, "width": 0.8}).set_placement(
        o + (15, 15), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    o, a = layer("MTEXT")
    msp.add_mtext("Paragraph one\\Psecond {\\H1.5x;big} line", dxfattribs={
        **a, "insert": o + (0, 30), "char_height": 3, "width": 35})
    o, a = layer("INSERT")
    block = doc.blocks.new("MARK")
    block.add_circle((0, 0), 4)
    block.add_line((-4, -4), (4, 4), dxfattribs={"color": 0})
    block.add_attdef("TAG", (0, -7), dxfattribs={"height": 2})
    ref = msp.add_blockref("MARK", o + (8, 8), dxfattribs={**a, "xscale": 1.2, "yscale": 0.8, "rotation": 15})
    ref.add_auto_attribs({"TAG": "Pump"})
    o, a = layer("ARRAY")
    msp.add_blockref("MARK", o + (6, 8), dxfattribs={**a, "column_count": 3, "row_count": 2,
                                                      "column_spacing": 12, "row_spacing": 14})
    o, a = layer("HATCH", color=3)
    hatch = msp.add_hatch(color=3, dxfattribs=a)
    path = hatch.paths.add_edge_path()
    path.add_line(o, o + (30, 0))
    path.add_arc(o + (30, 15), 15, -90, 90)
    path.add_line(o + (30, 30), o + (0, 30))
    path.add_line(o + (0, 30), o)
    hatch.paths.add_polyline_path([o + (5, 5), o + (15, 5), o + (15, 15), o + (5, 15)], is_closed=True)
    o, a = layer("PATTERN")
    hatch = msp.add_hatch(dxfattribs=a)
    hatch.set_pattern_fill("ANSI31", scale=0.5)
    hatch.paths.add_polyline_path([o, o + (30, 0), o + (30, 25), o + (0, 25)], is_closed=True)
    o, a = layer("DIMENSION")
    msp.add_line(o, o + (30, 0), dxfattribs=a)
    dim = msp.add_linear_dim(base=o + (0, 10), p1=o, p2=o + (30, 0), dxfattribs=a,
                             override={"dimtxt": 3, "dimasz": 2})
    dim.render()
    o, a = layer("ELLIPSE")
    msp.add_ellipse(o + (15, 15), major_axis=(14, 6), ratio=0.5, start_param=0.3, end_param=5.5, dxfattribs=a)
    o, a = layer("SPLINE")
    msp.add_spline_control_frame(fit_points=[o, o + (10, 25), o + (20, 5), o + (30, 28)], dxfattribs=a)
    o, a = layer("SPLINE_FIT")
    spline = msp.add_spline(fit_points=[o, o + (10, 25), o + (20, 5), o + (30, 28)], dxfattribs=a)
    o, a = layer("SOLID")
    msp.add_solid([o, o + (30, 0), o + (0, 20), o + (30, 25)], dxfattribs=a)
    o, a = layer("TRACE")
    msp.add_trace([o, o + (30, 5), o + (0, 10), o + (30, 15)], dxfattribs=a)
    o, a = layer("3DFACE")
    msp.add_3dface([o, o + (30, 0, 5), o + (25, 25, 10), o + (0, 20)], dxfattribs=a)
    o, a = layer("POINT")
    msp.add_point(o + (15, 15), dxfattribs=a)
    o, a = layer("POLYLINE")
    pl = msp.add_polyline2d([o, o + (25, 0), o + (25, 25)], dxfattribs=a)
    pl.vertices[0].dxf.bulge = 0.4
    pl.vertices[1].dxf.start_width = 2
    pl.vertices[1].dxf.end_width = 0
    o, a = layer("POLYLINE3D")
    msp.add_polyline3d([o, o + (30, 10, 5), o + (10, 30, 20)], dxfattribs=a)
    o, a = layer("LEADER")
    msp.add_leader([o + (30, 25), o + (10, 10), o], dxfattribs=a)
    o, a = layer("WIPEOUT")
    msp.add_wipeout([o, o + (30, 25)], dxfattribs=a)
    o, a = layer("IMAGE")
    image_def = doc.add_image_def(filename="missing.png", size_in_pixel=(300, 200))
    msp.add_image(image_def, insert=o, size_in_units=(30, 20), dxfattribs=a)
    o, a = layer("DASHED")
    msp.add_line(o, o + (30, 0), dxfattribs={**a, "linetype": "DASHED", "ltscale": 4})
    o, a = layer("LINEWEIGHT")
    msp.add_line(o + (0, 15), o + (30, 15), dxfattribs={**a, "lineweight": 100})
    o, a = layer("TRUECOLOR")
    msp.add_circle(o + (15, 15), 8, dxfattribs={**a, "true_color": ezdxf.colors.rgb2int((255, 128, 0))})

    # A style naming an installed face through its extended data.
    sans = doc.styles.new("Sans", dxfattribs={"font": "DejaVuSans.ttf"})
    sans.set_extended_font_data(family="DejaVu Sans")
    doc.styles.new("Shapes", dxfattribs={"font": "romans.shx"})

    # Layers whose entities must leave no ink.
    off = doc.layers.new("Off")
    off.off()
    frozen = doc.layers.new("Frozen")
    frozen.freeze()
    noplot = doc.layers.new("NoPlot")
    noplot.dxf.plot = 0
    for name, dy in (("Off", 0), ("Frozen", 5), ("NoPlot", 10)):
        msp.add_line((0, -20 - dy), (300, -20 - dy), dxfattribs={"layer": name})

    doc.header["$EXTMIN"] = (1e20, 1e20, 1e20)
    doc.header["$EXTMAX"] = (-1e20, -1e20, -1e20)
    doc.saveas(os.path.join(HERE, "kinds.dxf"))

    doc = ezdxf.readfile(os.path.join(HERE, "kinds.dxf"))
    msp = doc.modelspace()
    lines = []
    for name in placed:
        box = bbox.extents(msp.query(f'*[layer=="{name}"]'))
        if not box.has_data:
            print("no box:", name)
            continue
        lines.append(f"{name} {box.extmin.x:.4f} {box.extmin.y:.4f} {box.extmax.x:.4f} {box.extmax.y:.4f}")
    # Extents leave out frozen layers only.
    shown = [e for e in msp if e.dxf.layer != "Frozen"]
    box = bbox.extents(shown)
    lines.append(f"* {box.extmin.x:.4f} {box.extmin.y:.4f} {box.extmax.x:.4f} {box.extmax.y:.4f}")
    with open(os.path.join(HERE, "kinds.boxes"), "w") as f:
        f.write("\n".join(lines) + "\n")


def codepage():
    doc = ezdxf.new("R2000")
    doc.encoding = "gbk"  # written as $DWGCODEPAGE ANSI_936
    doc.layers.new("图层")
    doc.modelspace().add_text("中文标注", dxfattribs={"layer": "图层", "height": 2.5})
    doc.saveas(os.path.join(HERE, "codepage.dxf"))


def bad():
    doc = ezdxf.new("R2013", setup=True)
    msp = doc.modelspace()
    a = doc.blocks.new("LOOP_A")
    b = doc.blocks.new("LOOP_B")
    a.add_circle((0, 0), 5)
    a.add_blockref("LOOP_B", (20, 0))
    b.add_line((0, 0), (5, 5))
    b.add_blockref("LOOP_A", (20, 0))
    msp.add_blockref("LOOP_A", (0, 0))
    msp.add_blockref("SELF", (0, 0))  # SELF references itself directly
    doc.blocks.new("SELF").add_blockref("SELF", (1, 1))
    gone = msp.add_blockref("LOOP_A", (50, 50))
    gone.dxf.name = "GONE"
    msp.add_blockref("LOOP_B", (0, 100), dxfattribs={"column_count": 30000, "row_count": 30000,
                                                      "column_spacing": 0.01, "row_spacing": 0.01})
    msp.add_arc((10, 10), 0, 0, 90)
    msp.add_circle((10, 10), 0)
    spline = msp.add_spline(dxfattribs={"degree": 3})
    spline.control_points = [(0, 0), (10, 10), (20, 0)]
    spline.knots = [0, 1, 1]
    msp.add_spline(dxfattribs={"degree": 3}).control_points = [(5, 5)]
    hatch = msp.add_hatch()
    path = hatch.paths.add_edge_path()
    path.add_line((0, 0), (10, 0))
    path.add_line((10, 5), (0, 10))  # a gap between the edges, none at the end
    dense = msp.add_hatch()
    dense.set_pattern_fill("ANSI31", scale=1e-6)
    dense.paths.add_polyline_path([(30, 0), (60, 0), (60, 30)], is_closed=True)
    msp.add_mtext("{\\H2;open {{ deep }}} } } \\P{", dxfattribs={"insert": (0, 60), "char_height": 2})
    msp.add_text("", dxfattribs={"insert": (0, 70), "height": 0})
    msp.add_text("zero", dxfattribs={"insert": (0, 75), "height": 0})
    msp.add_ellipse((0, 80), major_axis=(1, 0), ratio=0.5)  # its axis is zeroed below
    msp.add_lwpolyline([])
    msp.add_polyline2d([])
    msp.add_leader([(0, 0)])
    path = os.path.join(HERE, "bad.dxf")
    doc.saveas(path)
    # ezdxf refuses to make an ellipse without an axis; the text can have one.
    with open(path) as f:
        text = f.read()
    at = text.index("AcDbEllipse")
    axis = text.index(" 11\n1.0\n", at)
    text = text[:axis] + " 11\n0.0\n" + text[axis + len(" 11\n1.0\n"):]
    with open(path, "w") as f:
        f.write(text)


def props():
    doc = ezdxf.new("R2013", setup=True)
    doc.layers.new("Blue", dxfattribs={"color": 5, "lineweight": 50})
    doc.layers.new("Red", dxfattribs={"color": 1})
    inner = doc.blocks.new("INNER")
    inner.add_circle((0, 0), 2, dxfattribs={"color": 0, "lineweight": -2})  # by block
    inner.add_line((0, 0), (4, 0))  # layer 0, by layer
    inner.add_line((0, 1), (4, 1), dxfattribs={"layer": "Red"})
    outer = doc.blocks.new("OUTER")
    outer.add_blockref("INNER", (0, 0), dxfattribs={"color": 0, "lineweight": -2})
    msp = doc.modelspace()
    # INNER alone at (10, 10): yellow, on Blue; OUTER at (30, 10): magenta, on Blue.
    msp.add_blockref("INNER", (10, 10), dxfattribs={"layer": "Blue", "color": 2, "lineweight": 100})
    msp.add_blockref("OUTER", (30, 10), dxfattribs={"layer": "Blue", "color": 6, "lineweight": 70})
    # Multi-line text with a colour code for its first word.
    msp.add_mtext("{\\C1;Red} words", dxfattribs={"insert": (0, 30), "char_height": 2})
    # Construction lines: across everything at y 40, and from (60, 45) right.
    msp.add_xline((0, 40), (1, 0), dxfattribs={"layer": "Red"})
    msp.add_ray((60, 45), (1, 0), dxfattribs={"layer": "Red"})
    layout = doc.layouts.get("Layout1")
    layout.add_viewport(center=(60, 60), size=(100, 60), view_center_point=(25, 10), view_height=20)
    frozen = layout.add_viewport(center=(180, 60), size=(100, 60), view_center_point=(25, 10), view_height=20)
    frozen.frozen_layers = ["Red"]
    doc.saveas(os.path.join(HERE, "props.dxf"))


if __name__ == "__main__":
    kinds()
    bad()
    props()
    codepage()

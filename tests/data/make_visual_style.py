#!/usr/bin/python3
"""Writes visualstyle.dxf: a drawing whose visual style "Plot shaded" has the
newer files' property records after its 291 group, where group 70 (and 90,
176, 291) repeat with other values than the style's type. Run with the
system's python3 and python3-ezdxf."""
import os

import ezdxf
from ezdxf.lldxf.tags import Tags
from ezdxf.lldxf.types import dxftag

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    doc = ezdxf.new("R2018", setup=False)
    styles = doc.rootdict.get_required_dict("ACAD_VISUALSTYLE")
    style = doc.objects.new_entity("VISUALSTYLE", dxfattribs={
        "owner": styles.dxf.handle, "description": "Plot shaded", "style_type": 8, "internal_use_only_flag": 0})
    style.acad_xdata = Tags([
        dxftag(70, 58), dxftag(90, 2), dxftag(176, 1), dxftag(90, 0), dxftag(176, 1),
        dxftag(70, 3), dxftag(176, 1), dxftag(291, 1), dxftag(176, 1), dxftag(70, 12), dxftag(176, 1),
    ])
    styles["Plot shaded"] = style
    doc.modelspace().add_line((0, 0), (10, 10))
    doc.saveas(os.path.join(HERE, "visualstyle.dxf"))


if __name__ == "__main__":
    main()

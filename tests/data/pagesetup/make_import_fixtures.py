#!/usr/bin/python3
"""Writes the drawings of the page-setup import tests into this folder.

Regenerate with Debian's python3-ezdxf (0.18):

    /usr/bin/python3 tests/data/pagesetup/make_import_fixtures.py

Files written:
  source.dxf   a drawing whose named page setups set every plot setting, of
               paper space and of model space, with the plotter texts in
               their ACAD_PSEXT data; one names a visual style, one a view
  target.dxf   the drawing that imports them: a layout, a view of its own
               and the page setup "plan a1", which "Plan A1" of the source
               replaces (the names differ only in case)

check_import.py compares what a test imported with these page setups as
ezdxf reads them from source.dxf.
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

# Every DXF attribute of PLOTSETTINGS but the handle of the shaded plot's
# visual style, which the tests compare by the style's name.
SOURCE_SETUPS = {
    "A3 Window": dict(
        plot_configuration_file="DWG To PDF.pc3", paper_size="ISO_A3_(420.00_x_297.00_MM)", plot_view_name="",
        left_margin=7.5, bottom_margin=20.0, right_margin=7.5, top_margin=20.0, paper_width=420.0,
        paper_height=297.0, plot_origin_x_offset=12.5, plot_origin_y_offset=-3.25, plot_window_x1=-5.0,
        plot_window_y1=-6.0, plot_window_x2=105.0, plot_window_y2=56.0, scale_numerator=1.0,
        scale_denominator=50.0, plot_layout_flags=1 | 2 | 8 | 32 | 64 | 128 | 512 | 0x800 | 0x8000,
        plot_paper_units=1, plot_rotation=1, plot_type=4, current_style_sheet="monochrome.ctb",
        standard_scale_type=26, shade_plot_mode=0,  # 4 in the file: see shade_with_visual_style
        shade_plot_resolution_level=5, shade_plot_custom_dpi=450,
        unit_factor=0.02, paper_image_origin_x=1.5, paper_image_origin_y=2.5),
    "Model View": dict(
        plot_configuration_file="Office Plotter", paper_size="ISO_A4_(210.00_x_297.00_MM)",
        plot_view_name="Front", left_margin=5.0, bottom_margin=6.0, right_margin=7.0, top_margin=8.0,
        paper_width=210.0, paper_height=297.0, plot_origin_x_offset=0.0, plot_origin_y_offset=0.0,
        plot_window_x1=0.0, plot_window_y1=0.0, plot_window_x2=0.0, plot_window_y2=0.0, scale_numerator=25.4,
        scale_denominator=100.0, plot_layout_flags=4 | 16 | 128 | 0x400, plot_paper_units=0, plot_rotation=0,
        plot_type=3, current_style_sheet="acad.ctb", standard_scale_type=0, shade_plot_mode=2,
        shade_plot_resolution_level=2, shade_plot_custom_dpi=300, unit_factor=1.0, paper_image_origin_x=0.0,
        paper_image_origin_y=0.0),
    "Plan A1": dict(
        plot_configuration_file="DWG To PDF.pc3", paper_size="ISO_A1_(841.00_x_594.00_MM)", plot_view_name="",
        left_margin=10.0, bottom_margin=10.0, right_margin=10.0, top_margin=10.0, paper_width=841.0,
        paper_height=594.0, plot_origin_x_offset=20.0, plot_origin_y_offset=30.0, plot_window_x1=0.0,
        plot_window_y1=0.0, plot_window_x2=0.0, plot_window_y2=0.0, scale_numerator=1.0, scale_denominator=100.0,
        plot_layout_flags=16 | 32 | 128 | 512, plot_paper_units=1, plot_rotation=0, plot_type=5,
        current_style_sheet="acad.ctb", standard_scale_type=27, shade_plot_mode=0, shade_plot_resolution_level=2,
        shade_plot_custom_dpi=300, unit_factor=0.01, paper_image_origin_x=0.0, paper_image_origin_y=0.0),
    "Detail 1-10": dict(
        plot_configuration_file="None", paper_size="ISO_A4_(297.00_x_210.00_MM)", plot_view_name="",
        left_margin=0.0, bottom_margin=0.0, right_margin=0.0, top_margin=0.0, paper_width=297.0,
        paper_height=210.0, plot_origin_x_offset=0.0, plot_origin_y_offset=0.0, plot_window_x1=0.0,
        plot_window_y1=0.0, plot_window_x2=0.0, plot_window_y2=0.0, scale_numerator=1.0, scale_denominator=10.0,
        plot_layout_flags=16 | 128, plot_paper_units=1, plot_rotation=2, plot_type=1, current_style_sheet="",
        standard_scale_type=21, shade_plot_mode=0, shade_plot_resolution_level=0, shade_plot_custom_dpi=100,
        unit_factor=0.1, paper_image_origin_x=0.0, paper_image_origin_y=0.0),
}

# Device name, type, location and description as the source drawing's host
# wrote them for its page setups; "None" as the type means no plotter.
PLOTTER_TEXTS = {
    "A3 Window": ("DWG To PDF.pc3", "DWG To PDF - PDF ePlot", "File", "PDF for the office"),
    "Model View": ("Office Plotter", "Office Plotter driver", "\\\\server\\plotter", "Second floor"),
    "Plan A1": ("DWG To PDF.pc3", "DWG To PDF - PDF ePlot", "File", ""),
    "Detail 1-10": ("None", "None", "Not applicable", "No plotter"),
}

VISUAL_STYLE = "Conceptual"


def add_page_setups(doc, setups):
    dictionary = doc.rootdict.get_required_dict("ACAD_PLOTSETTINGS")
    doc.appids.new("ACAD_PSEXT")
    for name, attribs in setups.items():
        setup = doc.objects.new_entity("PLOTSETTINGS", dict(attribs, owner=dictionary.dxf.handle,
                                                            page_setup_name=name))
        if name in PLOTTER_TEXTS:
            texts = PLOTTER_TEXTS[name]
            setup.set_xdata("ACAD_PSEXT", [(1000, t) for t in texts] + [(1070, 0)])
        dictionary[name] = setup


def source():
    doc = ezdxf.new("R2013", setup=False)
    doc.modelspace().add_line((0, 0), (100, 50))
    doc.layouts.get("Layout1").add_line((10, 10), (50, 10))
    doc.views.new("Front", dxfattribs={"center": (50, 25), "height": 60, "width": 120, "direction": (0, 0, 1),
                                       "target": (0, 0, 0)})
    styles = doc.rootdict.get_required_dict("ACAD_VISUALSTYLE")
    style = doc.objects.new_entity("VISUALSTYLE", dict(owner=styles.dxf.handle, description=VISUAL_STYLE,
                                                        style_type=9, internal_use_only_flag=0))
    styles[VISUAL_STYLE] = style
    add_page_setups(doc, SOURCE_SETUPS)
    path = os.path.join(HERE, "source.dxf")
    doc.saveas(path)
    shade_with_visual_style(path, "A3 Window", style.dxf.handle)


def shade_with_visual_style(path, name, style_handle):
    """ezdxf 0.18 refuses shade plot mode 4 (visual style) and does not
    write group 333; both are set in the written text of that page setup,
    333 after 78 where ezdxf reads it back."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index("\n  1\n" + name + "\n")
    end = text.index("\n  0\n", start)
    block = text[start:end].replace("\n 76\n0\n", "\n 76\n4\n", 1)
    dpi = block.index("\n 78\n")
    after = block.index("\n", dpi + 5)
    block = block[:after] + "\n333\n" + style_handle + block[after:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:start] + block + text[end:])


def target():
    doc = ezdxf.new("R2013", setup=False)
    doc.modelspace().add_circle((0, 0), 10)
    doc.views.new("Side", dxfattribs={"center": (0, 0), "height": 30, "width": 40, "direction": (1, 0, 0),
                                      "target": (0, 0, 0)})
    mine = dict(SOURCE_SETUPS["Detail 1-10"], plot_configuration_file="Office Plotter", paper_width=594.0,
                paper_height=420.0, standard_scale_type=0)
    add_page_setups(doc, {"plan a1": mine})
    doc.saveas(os.path.join(HERE, "target.dxf"))


def main():
    source()
    target()


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Prints how long ezdxf's drawing add-on takes to draw a drawing's model
space into a PDF or PNG through matplotlib (Debian's python3-ezdxf and
python3-matplotlib), and the process's peak memory, for comparison with
plot_bench:

    /usr/bin/python3 bench/ezdxf_plot_time.py /tmp/vx_plot_100000.dxf pdf

The figure is ISO A3 landscape, 96 dpi for the PNG; the time covers drawing
and writing, not reading the file.
"""
import resource
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402


def main(path, kind):
    doc = ezdxf.readfile(path)
    start = time.perf_counter()
    fig = plt.figure(figsize=(420 / 25.4, 297 / 25.4))
    ax = fig.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    fig.savefig(f"/tmp/vx_ezdxf_plot.{kind}", dpi=96)
    seconds = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"ezdxf drawing add-on, {kind.upper()}: {seconds:.2f} s, peak {peak:.0f} MB ({len(doc.modelspace())} entities)")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/vx_plot_100000.dxf", sys.argv[2] if len(sys.argv) > 2 else "pdf")

#!/usr/bin/python3
"""Reads and plots the benchmark drawings with mivo and with ezdxf side by
side, in one run, and prints a table of medians and peak memory:

    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release -j4
    /usr/bin/python3 bench/compare.py [--folder DIR] [--runs N] [--ref-runs N]

The drawings are written into the folder first when they are not there
(bench/make_drawings.py; default $VX_BENCH_DIR or /tmp/vx-bench): the plain
ones are read and exported to PDF, the mixed one (every common entity kind)
is exported to PDF and to PNG. Every figure is a whole process (wall time;
peak resident memory from /usr/bin/time) except the in-process rows:
dxf_read_bench and plot_bench on one side, ezdxf's own clock around readfile
or around the drawing add-on on the other. ezdxf draws on an ISO A3 figure,
96 dpi for the PNG, as plot_bench plots. The reference side needs
python3-ezdxf and python3-matplotlib.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_drawings  # noqa: E402

PYTHON = "/usr/bin/python3"

READ_CHILD = """
import sys, time, ezdxf
start = time.perf_counter()
doc = ezdxf.readfile(sys.argv[1])
print("inproc", time.perf_counter() - start, len(doc.modelspace()))
"""

PLOT_CHILD = """
import sys, time, ezdxf
from ezdxf.addons.drawing import matplotlib as backend
start = time.perf_counter()
doc = ezdxf.readfile(sys.argv[1])
read = time.perf_counter()
backend.qsave(doc.modelspace(), sys.argv[2], dpi=96, size_inches=(420 / 25.4, 297 / 25.4))
end = time.perf_counter()
print("inproc", end - start)
print("plotonly", end - read)
"""


class Sample:
    def __init__(self, seconds, cpu, peak_kib, output):
        self.seconds, self.cpu, self.peak_kib, self.output = seconds, cpu, peak_kib, output


def run_once(command, env=None):
    # /usr/bin/time reports the peak of the program alone; wait4 on a child
    # of this process would count the copy of Python it was forked from.
    timed = ["/usr/bin/time", "-f", "VXPEAK %M %U %S"] + command if os.path.exists("/usr/bin/time") else command
    start = time.perf_counter()
    proc = subprocess.Popen(timed, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    output = proc.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    seconds = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({proc.returncode}):\n{output[-2000:]}")
    timed = [line.split() for line in output.splitlines() if line.startswith("VXPEAK ")]
    if timed:
        return Sample(seconds, float(timed[-1][2]) + float(timed[-1][3]), int(timed[-1][1]), output)
    return Sample(seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, output)


class Result:
    def __init__(self, samples):
        self.samples = samples
        self.seconds = statistics.median(s.seconds for s in samples)
        self.cpu = statistics.median(s.cpu for s in samples)
        self.peak_mib = max(s.peak_kib for s in samples) / 1024

    def inproc(self, tag="inproc"):
        values = [float(line.split()[1]) for s in self.samples for line in s.output.splitlines()
                  if line.startswith(tag + " ")]
        return statistics.median(values) if values else None


def measure(command, runs, env=None):
    return Result([run_once(command, env) for _ in range(runs)])


def measure_pair(mine, runs, reference, ref_runs, env):
    """Both sides, the runs of one around those of the other, so that a load
    on the machine that comes and goes weighs on both alike."""
    before = [run_once(mine, env) for _ in range(runs // 2)]
    ref = measure(reference, ref_runs) if reference else None
    after = [run_once(mine, env) for _ in range(runs - runs // 2)]
    return Result(before + after), ref


def bench_in_process(binary, pattern, env, repetitions=1):
    """Median wall time in seconds of the Google benchmark runs that match,
    and the counters of the last, or (None, {}) when it is not built."""
    if not os.path.exists(binary):
        return None, {}
    out = run_once([binary, f"--benchmark_filter={pattern}", "--benchmark_format=json",
                    f"--benchmark_repetitions={repetitions}"], env).output
    report, _ = json.JSONDecoder().raw_decode(out[out.index("{"):])
    runs = [b for b in report["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return statistics.median(b["real_time"] * scale[b["time_unit"]] for b in runs), runs[-1]


def mivo_env(folder):
    env = dict(os.environ)
    env["XDG_CONFIG_HOME"] = os.path.join(folder, "config")  # keeps the user's settings out of it
    return env


def script(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def fmt_time(seconds):
    return "" if seconds is None else (f"{seconds * 1000:.0f} ms" if seconds < 1 else f"{seconds:.2f} s")


def fmt_run(result):
    return "" if result is None else f"{fmt_time(result.seconds)}, {result.peak_mib:.0f} MiB"


def ratio(slow, fast):
    return f"{slow / fast:.0f}x" if slow and fast else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folder", default=os.environ.get("VX_BENCH_DIR", "/tmp/vx-bench"))
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build", "release"))
    parser.add_argument("--runs", type=int, default=5, help="runs of each mivo measurement")
    parser.add_argument("--ref-runs", type=int, default=1, help="runs of each ezdxf measurement")
    parser.add_argument("--mixed", type=int, default=20_000, help="entities of the mixed drawing plotted to PDF and PNG")
    parser.add_argument("--no-reference", action="store_true", help="measure mivo only")
    args = parser.parse_args()

    counts = [20_000, 100_000, 500_000]
    folder = os.path.abspath(args.folder)
    make_drawings.main([folder] + [str(c) for c in counts])
    make_drawings.main(["--kind", "mixed", folder, str(args.mixed)])
    mivo = os.path.join(args.build, "bin", "mivo")
    read_bench = os.path.join(args.build, "bin", "dxf_read_bench")
    plot_bench = os.path.join(args.build, "bin", "plot_bench")
    env = mivo_env(folder)
    big = make_drawings.drawing_path(folder, counts[-1])
    big_mb = os.path.getsize(big) / 1e6
    reference = not args.no_reference
    quit_script = script(folder, "quit.txt", "QUIT\n")

    rows = []
    # Reading the big drawing, whole process.
    mine, ref = measure_pair([mivo, big, "--script", quit_script], args.runs,
                             [PYTHON, "-c", READ_CHILD, big] if reference else None, args.ref_runs, env)
    rows.append((f"read {counts[-1]:,} entities, {big_mb:.1f} MB DXF (mivo with a QUIT script)",
                 fmt_run(mine), "ezdxf readfile: " + fmt_run(ref) if ref else "",
                 ratio(ref and ref.seconds, mine.seconds)))
    peak_vs_file = mine.peak_mib * 1048576 / os.path.getsize(big)

    # The same read in process.
    inproc, _ = bench_in_process(read_bench, "^BM_ReadDxf/", dict(os.environ, VX_BIG_DXF=big))
    rows.append(("the same read in process (dxf_read_bench)", fmt_time(inproc),
                 "ezdxf in process: " + fmt_time(ref.inproc()) if ref else "",
                 ratio(ref and ref.inproc(), inproc)))

    floor = measure(["wc", "-l", big], args.runs)
    rows.append(("the floor: wc -l on the same file", "", fmt_time(floor.seconds),
                 f"mivo is {mine.seconds / floor.seconds:.0f}x the floor"))

    # EXPORT of model space to PDF.
    per_entity, cpu_per_entity = {}, {}
    for count in counts:
        drawing = make_drawings.drawing_path(folder, count)
        pdf = os.path.join(folder, f"export-{count}.pdf")
        export = script(folder, f"export-{count}.txt", f"EXPORT\nPDF\n\n{pdf}\nQUIT\n")
        plot = [PYTHON, "-c", PLOT_CHILD, drawing, os.path.join(folder, f"ezdxf-{count}.pdf")]
        mine, ref = measure_pair([mivo, drawing, "--script", export], args.runs,
                                 plot if reference and count == counts[0] else None, args.ref_runs, env)
        per_entity[count] = mine.seconds / count
        cpu_per_entity[count] = mine.cpu / count
        rows.append((f"EXPORT model space of {count:,} entities to PDF", fmt_run(mine),
                     "ezdxf drawing add-on + matplotlib PDF: " + fmt_run(ref) if ref else "",
                     ratio(ref and ref.seconds, mine.seconds)))
    for name, table in (("wall", per_entity), ("processor", cpu_per_entity)):
        growth = ", ".join(f"{c:,}: {table[c] * 1e6:.1f} us" for c in counts)
        rows.append((f"EXPORT {name} time per entity", growth, "",
                     f"{max(table.values()) / min(table.values()):.2f}x from smallest to largest"))
    rows.append(("peak memory of the read against the file size", f"{peak_vs_file:.2f}x", "", ""))

    # The mixed drawing to PDF and PNG, whole process and the plot alone.
    mixed = make_drawings.drawing_path(folder, args.mixed, "mixed")
    for kind in ("PDF", "PNG"):
        out = os.path.join(folder, f"export-mixed-{args.mixed}.{kind.lower()}")
        export = script(folder, f"export-mixed-{kind.lower()}.txt", f"EXPORT\n{kind}\n\n{out}\nQUIT\n")
        plot = [PYTHON, "-c", PLOT_CHILD, mixed, os.path.join(folder, f"ezdxf-mixed-{args.mixed}.{kind.lower()}")]
        mine, ref = measure_pair([mivo, mixed, "--script", export], args.runs, plot if reference else None,
                                 args.ref_runs, env)
        rows.append((f"EXPORT model space of {args.mixed:,} mixed entities to {kind}", fmt_run(mine),
                     f"ezdxf drawing add-on + matplotlib {kind}: " + fmt_run(ref) if ref else "",
                     ratio(ref and ref.seconds, mine.seconds)))
        seconds, last = bench_in_process(plot_bench, f"^BM_Plot{kind.capitalize()}/{args.mixed}$",
                                         dict(env, VX_BENCH_DIR=folder), args.runs)
        peak = f", {last['peak_MB']:.0f} MiB" if "peak_MB" in last else ""
        ref_plot = ref and ref.inproc("plotonly")
        rows.append(("the same plot in process, drawing read beforehand (plot_bench)",
                     fmt_time(seconds) + (peak if seconds is not None else ""),
                     "ezdxf drawing add-on in process: " + fmt_time(ref_plot) if ref else "",
                     ratio(ref_plot, seconds)))

    print(f"\n{len(counts) + 1} drawings in {folder}; mivo medians of {args.runs} runs, ezdxf of {args.ref_runs}\n")
    print("| work | this project | reference | ratio |")
    print("|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()

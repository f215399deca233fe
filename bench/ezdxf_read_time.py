#!/usr/bin/python3
"""Prints how many seconds ezdxf.readfile takes on a drawing, for comparison
with dxf_read_bench:

    /usr/bin/python3 bench/ezdxf_read_time.py /tmp/vx_big.dxf
"""
import sys
import time

import ezdxf


def main(path):
    start = time.perf_counter()
    doc = ezdxf.readfile(path)
    seconds = time.perf_counter() - start
    print(f"ezdxf.readfile: {seconds:.2f} s ({len(doc.modelspace())} model-space entities)")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/vx_big.dxf")

#!/usr/bin/env python3
"""Shows a screenshot the way a player with protanopia or deuteranopia sees it.

Usage: colorblind.py IN.png OUT_PREFIX [--kind protanopia|deuteranopia|both] [--side-by-side]

Writes OUT_PREFIX-protanopia.png and/or OUT_PREFIX-deuteranopia.png. With --side-by-side each output
holds the original on the left and the simulation on the right, for looking at both at once.

The simulation is Machado, Oliveira and Fernandes (2009) at full severity, applied in linear RGB
with ImageMagick's convert (the colours are mixed as light, not as sRGB numbers).
"""

import argparse
import shutil
import subprocess
import sys

MATRICES = {
    "protanopia": (
        (0.152286, 1.052583, -0.204868),
        (0.114503, 0.786281, 0.099216),
        (-0.003882, -0.048116, 1.051998),
    ),
    "deuteranopia": (
        (0.367322, 0.860646, -0.227968),
        (0.280085, 0.672501, 0.047413),
        (-0.011820, 0.042940, 0.968881),
    ),
}


def simulate(source, target, kind, side_by_side):
    matrix = " ".join(f"{v:.6f}" for row in MATRICES[kind] for v in row)
    simulated = ["(", source, "-alpha", "off", "-colorspace", "RGB", "-color-matrix", matrix,
                 "-colorspace", "sRGB", ")"]
    if side_by_side:
        command = ["convert", "(", source, "-alpha", "off", ")", *simulated, "+append", target]
    else:
        command = ["convert", *simulated[1:-1], target]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("prefix")
    parser.add_argument("--kind", choices=["protanopia", "deuteranopia", "both"], default="both")
    parser.add_argument("--side-by-side", action="store_true")
    args = parser.parse_args()
    if shutil.which("convert") is None:
        sys.exit("colorblind.py: ImageMagick's convert is not installed (scripts/setup installs it)")
    kinds = list(MATRICES) if args.kind == "both" else [args.kind]
    for kind in kinds:
        target = f"{args.prefix}-{kind}.png"
        try:
            simulate(args.source, target, kind, args.side_by_side)
        except subprocess.CalledProcessError as error:
            sys.exit(f"colorblind.py: convert failed on {args.source}: {error}")
        print(target)


if __name__ == "__main__":
    main()

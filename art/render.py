#!/usr/bin/env python3
"""Fills the folder that the app reads at run time: a copy of resources/, and everything made from art/."""

import argparse
import fnmatch
import os
import shutil
import sys
from functools import partial
from pathlib import Path

from pipeline import pictures, sheet, sounds, store

ROOT = Path(__file__).resolve().parent.parent


def copies() -> list[store.Product]:
    folder = ROOT / "resources"
    return [
        store.Product(str(file.relative_to(folder)), file.read_bytes(), partial(shutil.copyfile, file))
        for file in folder.rglob("[!.]*")
        if file.is_file()
    ]


# Each gives a list of products.
SOURCES = [copies, pictures.products, sounds.products]


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/resources", help="the folder to fill")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    group = parser.add_argument_group("contact sheets")
    group.add_argument("--sheet", metavar="FAMILY", choices=pictures.families(), help="only write a sheet of a family")
    group.add_argument("--density", type=float, choices=pictures.DENSITIES, default=2)
    group.add_argument("--ground", default="#241714", help="the colour under the pictures")
    group.add_argument("--only", metavar="GLOB", default="*", help="the pictures to show, by path")
    return parser.parse_args()


def write_sheet(arguments: argparse.Namespace):
    chosen = [picture for picture in pictures.family(arguments.sheet) if fnmatch.fnmatch(picture.path, arguments.only)]
    file = ROOT / f"build/sheets/{arguments.sheet}@{arguments.density:g}x.png"
    sheet.write(chosen, arguments.density, arguments.ground, file, arguments.jobs)
    print(file)


def fill(arguments: argparse.Namespace):
    products = [product for source in SOURCES for product in source()]
    if written := store.update(arguments.out, products, arguments.jobs):
        print(f"Wrote {written} of {len(products)} resource files")


if __name__ == "__main__":
    arguments = parse_arguments()
    try:
        write_sheet(arguments) if arguments.sheet else fill(arguments)
    except ValueError as error:
        sys.exit(f"error: {error}")

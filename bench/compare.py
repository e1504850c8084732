#!/usr/bin/env python3
"""Runs Zorel and a peer in turn on each workload, and prints the peer's time over Zorel's: above 1, Zorel is faster.

The ratio is the median of alternating runs, and is given only when both have produced the same result.
"""
import argparse
import pathlib
import statistics
import subprocess
import sys
from typing import NamedTuple, Optional

BUILD = pathlib.Path(__file__).resolve().parent.parent / "build"


class Race(NamedTuple):
    workload: str
    peer: str
    target: Optional[float]  # the least ratio that Zorel is to reach
    peer_workload: Optional[str] = None  # if it is another one
    expected: Optional[dict] = None  # Zorel's checksum, if it is not to be the peer's
    unchecked: tuple = ()  # the parts of the checksum that may differ


RACES = [
    Race("mesh_lit", "llvmpipe", 2),
    # The inside of the mesh shows, and Zorel lights both sides of a face.
    Race("mesh_clipped", "llvmpipe", 2, unchecked=("mean",)),
    Race("fill_flat", "llvmpipe", 2),
    Race("fill_gouraud", "llvmpipe", 1.3),
    Race("fill_textured", "llvmpipe", 1),
    Race("wire", "llvmpipe", 1.5),
    Race("small_calls", "llvmpipe", 1.5),
    Race("wide_lines", "agg", 1),
    Race("wide_lines", "cairo", None),
    Race("polygons", "agg", 2),
    Race("polygons", "cairo", None),
    Race("triangulate_10k", "glu", 3),
    Race("triangulate_100k", "glu", 20),
    Race("triangulate_comb_y", "glu", 1),
    Race("union_1k", "clipper", 0.5),
    Race("union_10k", "clipper", 1),
    Race("intersection_10k", "clipper", 1),
    Race("union_100k_gentle", "clipper", 2),
    Race("heap", "malloc", 2),
    # How Zorel scales, measured against itself.
    Race("triangulate_1M", "zorel", 1 / 20, "triangulate_100k", expected={"area": 2.67409358}),
    Race("triangulate_comb_x", "zorel", 1 / 5, "triangulate_comb_y"),
    Race("mesh_lit_4_threads", "zorel", 3 / 4, "mesh_lit"),
]

# The relative difference that each part of a checksum may show. No two rasterizers agree on every edge.
TOLERANCES = {"px": 0.01, "mean": 0.05, "area": 1e-6, "sum": 0}


class NoResult(Exception):
    pass


def measure(library, workload):
    """Gives the milliseconds and the checksum."""
    program = BUILD / ("release/bench" if library == "zorel" else "peers") / f"{library}_bench"
    run = subprocess.run([program, workload], stdout=subprocess.PIPE, text=True, check=False)
    if run.returncode != 0:
        raise NoResult(f"{program.name} failed")
    _, _, milliseconds, checksum = run.stdout.split()
    pairs = (pair.split("=") for pair in checksum.split(","))
    return float(milliseconds), {key: float(value) for key, value in pairs}


def run_round(race):
    """Gives Zorel's time and the peer's."""
    our_time, ours = measure("zorel", race.workload)
    their_time, theirs = measure(race.peer, race.peer_workload or race.workload)
    for key, value in (race.expected or theirs).items():
        if key not in race.unchecked and not abs(ours[key] - value) <= TOLERANCES[key] * value:
            raise NoResult(f"{key} is {ours[key]}, not {value}")
    return our_time, their_time


def report(race, rounds):
    """Prints one row of the table, and tells whether all is well."""
    names = f"{race.workload:20}{race.peer_workload or race.peer:20}"
    try:
        times = [run_round(race) for _ in range(rounds)]
    except NoResult as error:
        print(f"{names}{error}", flush=True)
        return False
    our_time, their_time = (statistics.median(column) for column in zip(*times))
    ratio = statistics.median(theirs / ours for ours, theirs in times)
    met = race.target is None or ratio >= race.target
    target = "" if race.target is None else f"{race.target:8g}"
    print(f"{names}{our_time:10.2f}{their_time:10.2f}{ratio:8.2f}{target}{'' if met else '  short'}", flush=True)
    return met


def main():
    workloads = list(dict.fromkeys(race.workload for race in RACES))
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("workloads", nargs="*", metavar="WORKLOAD", default=workloads, help=", ".join(workloads))
    arguments = parser.parse_args()
    if unknown := set(arguments.workloads) - set(workloads):
        parser.error(f"there is no workload called {unknown.pop()}")
    if arguments.rounds < 1:
        parser.error("there must be at least one round")

    print(f"{'Workload':20}{'Against':20}{'Zorel, ms':>10}{'Peer, ms':>10}{'Ratio':>8}{'Target':>8}")
    outcomes = [report(race, arguments.rounds) for race in RACES if race.workload in arguments.workloads]
    return 0 if all(outcomes) else 1


if __name__ == "__main__":
    sys.exit(main())

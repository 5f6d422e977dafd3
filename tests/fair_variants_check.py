#!/usr/bin/env python3
"""Checks --generate's variants with NetworkX, apart from the program's own
canonical form: no two graphs of a set with the defaults are isomorphic and
none is a bare cycle or path; where the options leave too few graphs, the
line on standard error counts them as NetworkX's atlas of small graphs does.

Usage: fair_variants_check.py GRAFOKHOD"""
import glob
import itertools
import json
import os
import re
import subprocess
import sys
import tempfile

import networkx as nx


def generated(program, args):
    """The graphs of a generated set as NetworkX graphs, and its standard error."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "set")
        run = subprocess.run([program, "--generate"] + args + ["--out", out],
                             capture_output=True, text=True, check=True)
        files = sorted(glob.glob(os.path.join(out, "**", "*.gph"), recursive=True))
        explained = subprocess.run([program, "--explain", "--json"] + files, capture_output=True, text=True)
        graphs = []
        for line in explained.stdout.splitlines():
            answer = json.loads(line)
            graph = nx.Graph()
            graph.add_nodes_from(range(1, answer["vertices"] + 1))
            graph.add_edges_from(answer["edges"])
            graphs.append((os.path.relpath(answer["file"], out), graph))
        return graphs, run.stderr


def bare(graph):
    return max(d for _, d in graph.degree()) <= 2


def main():
    program = sys.argv[1]
    failures = 0
    checks = [["6", "--variants", "3", "--seed", str(seed)] for seed in range(1, 9)]
    checks.append(["6", "--variants", "8", "--seed", "11"])
    for args in checks:
        graphs, _ = generated(program, args)
        pairs = [(a, b) for (a, g), (b, h) in itertools.combinations(graphs, 2) if nx.is_isomorphic(g, h)]
        bares = [name for name, g in graphs if bare(g)]
        if pairs or bares or len(graphs) != 6 * int(args[2]):
            failures += 1
            print(f"FAIL {' '.join(args)}: isomorphic {pairs[:5]}, bare {bares[:5]}, {len(graphs)} graphs")
    # Cycle graphs of 5 or 6 vertices: every one of an edge window of two counts.
    graphs, err = generated(program, ["1", "--variants", "12", "--vertices", "5-6", "--verdict", "cycle",
                                      "--seed", "3"])
    said = re.search(r"только (\d+)", err)
    classes = []
    for _, g in graphs:
        if not any(nx.is_isomorphic(g, h) for h in classes):
            classes.append(g)
    kind = [g for g in nx.graph_atlas_g() if g.number_of_nodes() in (5, 6) and nx.is_connected(g)
            and all(d % 2 == 0 for _, d in g.degree()) and not bare(g)]
    roomiest = max(sum(1 for g in kind if g.number_of_edges() in (m, m + 1)) for m in range(3, 16))
    if not said or int(said.group(1)) != len(classes) or len(classes) != roomiest:
        failures += 1
        print(f"FAIL shortfall: said {said and said.group(1)}, distinct {len(classes)}, the atlas's {roomiest}")
    print(f"{len(checks) + 1 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

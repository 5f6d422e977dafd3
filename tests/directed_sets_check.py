#!/usr/bin/env python3
"""Checks --generate --directed with NetworkX, apart from the program's own
canonical form and analysis: in each set of thirty variants no two digraphs
are isomorphic with their arrows kept (DiGraphMatcher), each file's verdict
along the arrows is NetworkX's, its example walks every arc of the file
once along its arrow (closed for a cycle) and starts where NetworkX's Euler
path must, the first example of each verdict in a set passes the program's
own --check (one program start each: every example there would be some
470 starts under the sanitizers, the tests' slowest part), the question bank's
right choices are the vertices whose arcs in and out differ, its count of
arcs walked twice is a minimum-cost flow's, and its pictures' words list the
arcs of the file as written.

Usage: directed_sets_check.py GRAFOKHOD"""
import collections
import csv
import glob
import html
import itertools
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import networkx as nx
from networkx.algorithms.isomorphism import DiGraphMatcher


def read_dot(path):
    """A NN.dot digraph of the set: its vertices and arcs, read by their lines."""
    text = open(path, encoding="utf-8").read()
    assert text.startswith("digraph"), path
    graph = nx.MultiDiGraph()
    graph.add_nodes_from(int(v) for v in re.findall(r"^\s*(\d+);$", text, re.M))
    graph.add_edges_from((int(a), int(b)) for a, b in re.findall(r"^\s*(\d+) -> (\d+);$", text, re.M))
    return graph


def verdict(graph):
    if nx.is_eulerian(graph):
        return "cycle"
    return "path" if nx.has_eulerian_path(graph) else "none"


def unbalanced(graph):
    return {v for v in graph if graph.in_degree(v) != graph.out_degree(v)}


def walked_twice(graph):
    """The fewest arcs walked again by a closed walk over every arc: a
    minimum-cost flow from the vertices with more in to those with more out."""
    flow = nx.DiGraph()
    flow.add_nodes_from(graph)
    flow.add_edges_from(graph.edges(), weight=1)
    for v in graph:
        flow.nodes[v]["demand"] = graph.out_degree(v) - graph.in_degree(v)
    return nx.min_cost_flow_cost(flow)


def walks_every_arc_once(graph, walk, closed):
    """Whether the vertices of walk go along each arc of graph exactly once."""
    moves = collections.Counter(zip(walk, walk[1:]))
    arcs = collections.Counter(graph.edges())
    return moves == arcs and (walk[0] == walk[-1]) == closed


def quiz_questions(path):
    """Each question of quiz.xml: its name, text and (fraction, answer) pairs."""
    for q in ET.parse(path).getroot():
        if q.get("type") == "category":
            continue
        answers = [(float(a.get("fraction")), html.unescape(a.findtext("text"))) for a in q.findall("answer")]
        yield q.findtext("name/text"), q.findtext("questiontext/text"), answers


def check_set(program, args):
    """The failures of one generated set, as lines."""
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "set")
        run = subprocess.run([program, "--generate"] + args + ["--directed", "--moodle", "--out", out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"exit {run.returncode}: {run.stderr}"]
        graphs = {os.path.relpath(p, out): read_dot(p)
                  for p in glob.glob(os.path.join(out, "**", "*.dot"), recursive=True)}
        rows = list(csv.DictReader(open(os.path.join(out, "answers.csv"), encoding="utf-8")))
        checked = set()  # the verdicts whose first example went through --check
        if len(rows) != len(graphs) or not graphs:
            failures.append(f"{len(rows)} answers for {len(graphs)} files")
        for row in rows:
            g, name = graphs[row["file"]], row["file"]
            if any(g.has_edge(b, a) or g.number_of_edges(a, b) > 1 or a == b for a, b in g.edges()):
                failures.append(f"{name}: arcs both ways, repeated or loops")
            if row["verdict"] != verdict(g):
                failures.append(f"{name}: verdict {row['verdict']}, NetworkX {verdict(g)}")
            if row["verdict"] != "none":
                example = row["example"].split()
                if not walks_every_arc_once(g, [int(v) for v in example], row["verdict"] == "cycle"):
                    failures.append(f"{name}: example {row['example']} is no Euler {row['verdict']} of the file")
                if row["verdict"] not in checked:
                    checked.add(row["verdict"])
                    check = subprocess.run([program, "--check", os.path.join(out, name), row["example"]],
                                           capture_output=True, text=True)
                    if check.returncode != 0:
                        failures.append(f"{name}: example {row['example']} fails --check: {check.stdout}")
                starts = [v for v in g if g.out_degree(v) == g.in_degree(v) + 1]
                if starts and int(example[0]) != starts[0]:
                    failures.append(f"{name}: the path starts at {example[0]}, not at {starts[0]}")
        for (a, g), (b, h) in itertools.combinations(sorted(graphs.items()), 2):
            if nx.faster_could_be_isomorphic(g, h) and DiGraphMatcher(nx.DiGraph(g), nx.DiGraph(h)).is_isomorphic():
                failures.append(f"{a} and {b} are isomorphic digraphs")
        for name, text, answers in quiz_questions(os.path.join(out, "quiz.xml")):
            g = graphs[re.search(r"\((.*\.dot)\)", name).group(1)]
            arcs = ", ".join(f"{a} → {b}" for a, b in sorted(g.edges())[:30])
            if f"Рёбра, всего {g.number_of_edges()}: {arcs}" not in html.unescape(text):
                failures.append(f"{name}: the picture's words are not the file's arcs")
            right = {t for f, t in answers if f > 0}
            if name.endswith("входит и выходит разное число рёбер"):
                want = {str(v) for v in unbalanced(g)} or {"Таких вершин нет"}
                if len(unbalanced(g)) > 20:
                    want = {str(len(unbalanced(g)))}
                if right != want:
                    failures.append(f"{name}: right {sorted(right)}, NetworkX {sorted(want)}")
            elif name.endswith("рёбра, пройденные второй раз") and right != {str(walked_twice(g))}:
                failures.append(f"{name}: {right}, a minimum-cost flow {walked_twice(g)}")
        kinds = {row["verdict"] for row in rows}
        pieces = [r["file"] for r in rows if nx.number_weakly_connected_components(graphs[r["file"]]) > 1]
        if "--verdict" not in args and kinds != {"cycle", "path", "none"}:
            failures.append(f"verdicts {kinds}")
        return failures, len(graphs), len(pieces)


def main():
    program = sys.argv[1]
    failed = 0
    # (arguments, whether some graph lies in pieces)
    checks = [(["6", "--variants", "30", "--seed", str(seed)], False) for seed in (1, 2)]
    checks += [(["6", "--variants", "30", "--seed", "4", "--vertices", "9-12"], True),
               (["6", "--variants", "5", "--seed", "5", "--vertices", "20-40"], True),
               (["3", "--variants", "30", "--seed", "6", "--verdict", "path"], False)]
    for args, pieces_wanted in checks:
        result = check_set(program, args)
        if isinstance(result, list):
            failures, graphs, pieces = result, 0, 0
        else:
            failures, graphs, pieces = result
        if pieces_wanted and not pieces:
            failures.append("no exercise in pieces")
        if failures:
            failed += 1
            print(f"FAIL {' '.join(args)}:", *failures[:8], sep="\n  ")
        else:
            print(f"ok {' '.join(args)}: {graphs} digraphs, {pieces} in pieces")
    print(f"{len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

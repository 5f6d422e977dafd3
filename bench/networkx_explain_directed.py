#!/usr/bin/python3
"""The analysis of --explain --json --directed done with NetworkX, for the
benchmark: for each edge list (each line an arc "u v", or a lone vertex) the
arcs in and out of each vertex, the unbalanced and isolated vertices, the
weakly connected pieces that hold arcs, the Euler verdict with an example
circuit or path along the arrows, and both shortest walks along the arrows
over every arc: the repeated arcs by network_simplex on the vertices whose
arcs in and out differ, over breadth-first distances, the closed one only
where the arcs are strongly connected, the open one with one free unit from
any source to any sink. One JSON object a line. With --version, the version
of NetworkX alone."""
import json
import sys

import networkx as nx


def arcs_of(path):
    n, arcs = 0, []
    for line in open(path):
        words = line.split()
        n = max([n] + [int(w) for w in words])
        if len(words) == 2:
            arcs.append((int(words[0]), int(words[1])))
    return n, arcs


def covering_walk(touched, sources, sinks, closed, start):
    """The fewest arcs to walk again (network simplex over breadth-first
    distances from each source), and the route along the arrows; None where
    no shipment exists."""
    simple = nx.DiGraph(touched)
    paths = {s: nx.single_source_shortest_path(simple, s) for s in sources}
    ship = nx.DiGraph()
    for s, amount in sources.items():
        ship.add_node(("s", s), demand=-amount)
    for t, amount in sinks.items():
        ship.add_node(("t", t), demand=amount)
    for s in sources:
        for t in sinks:
            if t in paths[s]:
                ship.add_edge(("s", s), ("t", t), weight=len(paths[s][t]) - 1)
    if not closed:
        ship.add_edge("in", "out", capacity=1, weight=0)
        for s in sources:
            ship.add_edge(("s", s), "in", weight=0)
        for t in sinks:
            ship.add_edge("out", ("t", t), weight=0)
    try:
        _, flow = nx.network_simplex(ship)
    except nx.NetworkXUnfeasible:
        return None
    repeat = []
    for s in sources:
        for target, units in flow[("s", s)].items():
            if target == "in" or units == 0:
                continue
            path = paths[s][target[1]]
            repeat += list(zip(path, path[1:])) * units
    walked = nx.MultiDiGraph(touched)
    walked.add_edges_from(repeat)
    if closed:
        route = [u for u, _ in nx.eulerian_circuit(walked, source=start)] + [start]
    else:
        steps = list(nx.eulerian_path(walked))
        route = [u for u, _ in steps] + [steps[-1][1]]
    return {"repeat": sorted(repeat), "route": route}


def explain(path):
    n, arcs = arcs_of(path)
    graph = nx.MultiDiGraph()
    graph.add_nodes_from(range(1, n + 1))
    graph.add_edges_from(arcs)
    ins = [graph.in_degree(v) for v in range(1, n + 1)]
    outs = [graph.out_degree(v) for v in range(1, n + 1)]
    degrees = [i + o for i, o in zip(ins, outs)]
    unbalanced = [[v, outs[v - 1] - ins[v - 1]] for v in range(1, n + 1) if outs[v - 1] != ins[v - 1]]
    isolated = [v for v in range(1, n + 1) if degrees[v - 1] == 0]
    touched = nx.MultiDiGraph(arcs)
    components = sorted(sorted(c) for c in nx.weakly_connected_components(touched)) if arcs else []
    verdict, ends, example, eulerize, semi = "none", None, [], None, None
    if len(components) == 1:
        if not unbalanced:
            verdict = "cycle"
            example = [u for u, _ in nx.eulerian_circuit(touched, source=arcs[0][0])] + [arcs[0][0]]
        elif nx.has_eulerian_path(touched):
            verdict = "path"
            steps = list(nx.eulerian_path(touched))
            example = [u for u, _ in steps] + [steps[-1][1]]
            ends = [example[0], example[-1]]
        sources = {v: -b for v, b in unbalanced if b < 0}
        sinks = {v: b for v, b in unbalanced if b > 0}
        if verdict == "cycle":
            eulerize = semi = {"repeat": [], "route": example}
        else:
            if nx.is_strongly_connected(touched):
                eulerize = covering_walk(touched, sources, sinks, True, arcs[0][0])
            semi = {"repeat": [], "route": example} if verdict == "path" else covering_walk(
                touched, sources, sinks, False, None)
    return {"file": path, "vertices": n, "edges": arcs, "degrees": degrees, "in_degrees": ins, "out_degrees": outs,
            "unbalanced": unbalanced, "isolated": isolated, "components": components, "verdict": verdict,
            "path_ends": ends, "example": example, "eulerize": eulerize, "semi_eulerize": semi}


if sys.argv[1:] == ["--version"]:
    print(nx.__version__)
    sys.exit(0)
for path in sys.argv[1:]:
    print(json.dumps(explain(path)))

#!/usr/bin/python3
"""The analysis of --explain --json done with NetworkX, for the benchmark:
for each graph file the degrees, the isolated and odd vertices, the
components that hold edges, the Euler verdict and an example cycle or path,
and both shortest walks over every edge, one JSON object a line. The edges
are read as the program reads them after opening the file. With --version,
the version of NetworkX alone."""
import json
import sys

import networkx as nx


def edges_of(path):
    """The cells holding a 1, found by searching the bytes, then the scan's
    order (rows outer, columns inner) and its clearing of mirror cells."""
    data = open(path, "rb").read(9802)
    n = data[0] or 1
    ones = set()
    at = data.find(b"\x01", 1)
    while at != -1:
        c, r = divmod(at - 1, 99)
        if c < n and r < n:
            ones.add((c + 1, r + 1))
        at = data.find(b"\x01", at + 1)
    edges = []
    for c, r in sorted(ones, key=lambda cell: (cell[1], cell[0])):
        if (c, r) in ones:
            edges.append((r, c))
            ones.discard((r, c))
    return n, edges


def covering_walk(touched, odd, closed):
    """Both covering walks exactly as the program gives them: odd vertices
    matched at least cost along shortest paths (breadth-first distances),
    all of them for the closed walk; for the open one two dummy vertices at
    no cost leave the best pair unmatched. Returns the edges walked again and
    the route."""
    simple = nx.Graph(touched)
    paths = {v: nx.single_source_shortest_path(simple, v) for v in odd}
    pairs = nx.Graph()
    for i, a in enumerate(odd):
        for b in odd[i + 1:]:
            pairs.add_edge(a, b, weight=len(paths[a][b]) - 1)
    if not closed:
        for v in odd:
            pairs.add_edge(("end", 1), v, weight=0)
            pairs.add_edge(("end", 2), v, weight=0)
    repeat = []
    for a, b in nx.min_weight_matching(pairs):
        if isinstance(a, tuple) or isinstance(b, tuple):
            continue
        path = paths[a][b]
        repeat += [tuple(sorted(step)) for step in zip(path, path[1:])]
    walked = nx.MultiGraph(touched)
    walked.add_edges_from(repeat)
    if closed:
        route = [u for u, _ in nx.eulerian_circuit(walked, source=odd[0])] + [odd[0]]
    else:
        ends = sorted(v for v, d in walked.degree() if d % 2)
        steps = list(nx.eulerian_path(walked, source=ends[0]))
        route = [u for u, _ in steps] + [steps[-1][1]]
    return {"repeat": sorted(repeat), "route": route}


def explain(path):
    """Degrees, components of the vertices with edges, the verdict with an
    example, and both covering walks, on a MultiGraph without subgraph
    views: the graph of the edges alone is a graph of its own."""
    n, edges = edges_of(path)
    graph = nx.MultiGraph()
    graph.add_nodes_from(range(1, n + 1))
    graph.add_edges_from(edges)
    degrees = [graph.degree(v) for v in range(1, n + 1)]
    isolated = [v for v in range(1, n + 1) if degrees[v - 1] == 0]
    odd = [v for v in range(1, n + 1) if degrees[v - 1] % 2]
    touched = nx.MultiGraph(edges)
    components = sorted(sorted(c) for c in nx.connected_components(touched))
    verdict, example, eulerize, semi = "none", [], None, None
    if len(components) == 1 and not odd:
        verdict = "cycle"
        example = [u for u, _ in nx.eulerian_circuit(touched, source=edges[0][0])] + [edges[0][0]]
        eulerize = semi = {"repeat": [], "route": example}
    elif len(components) == 1 and len(odd) == 2:
        verdict = "path"
        walk = list(nx.eulerian_path(touched, source=odd[0]))
        example = [u for u, _ in walk] + [walk[-1][1]]
        eulerize, semi = covering_walk(touched, odd, True), {"repeat": [], "route": example}
    elif len(components) == 1:
        eulerize, semi = covering_walk(touched, odd, True), covering_walk(touched, odd, False)
    return {"file": path, "vertices": n, "edges": edges, "degrees": degrees, "odd": odd,
            "isolated": isolated, "components": components, "verdict": verdict, "example": example,
            "eulerize": eulerize, "semi_eulerize": semi}


if sys.argv[1:] == ["--version"]:
    print(nx.__version__)
    sys.exit(0)
for path in sys.argv[1:]:
    print(json.dumps(explain(path)))

#!/usr/bin/env python3
"""The analysis of --explain done with NetworkX, for the benchmark: for each
graph file the degrees, the isolated and odd vertices, the components that
hold edges, the Euler verdict and an example cycle or path, one JSON object a
line. The edges are read as the program reads them after opening the file."""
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


def explain(path):
    n, edges = edges_of(path)
    graph = nx.MultiGraph()
    graph.add_nodes_from(range(1, n + 1))
    graph.add_edges_from(edges)
    degrees = [graph.degree(v) for v in range(1, n + 1)]
    isolated = sorted(nx.isolates(graph))
    odd = [v for v in range(1, n + 1) if degrees[v - 1] % 2]
    touched = graph.subgraph([v for v in range(1, n + 1) if degrees[v - 1] > 0])
    components = sorted(sorted(c) for c in nx.connected_components(touched))
    verdict, example = "none", []
    if edges and nx.is_eulerian(touched):
        verdict = "cycle"
        example = [u for u, _ in nx.eulerian_circuit(touched, source=edges[0][0])] + [edges[0][0]]
    elif edges and nx.has_eulerian_path(touched):
        verdict = "path"
        walk = list(nx.eulerian_path(touched, source=odd[0]))
        example = [u for u, _ in walk] + [walk[-1][1]]
    return {"file": path, "vertices": n, "edges": edges, "degrees": degrees, "odd": odd,
            "isolated": isolated, "components": components, "verdict": verdict, "example": example}


for path in sys.argv[1:]:
    print(json.dumps(explain(path)))

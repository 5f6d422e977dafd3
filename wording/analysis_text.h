// The analysis in Russian: the reason for its verdict, the verdict as a
// phrase, a covering walk in a sentence.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "graph/analysis.h"
#include "wording/phrases.h"
#include "wording/vertex_names.h"

namespace grafokhod {

// Each names the vertices as `names` does (by number unless told), and
// shortens each list in it past `shown` items as ShortList does (whole
// unless told).

// How much of a covering walk its sentence shows: the edges walked twice,
// and the route's vertices.
struct CoveringShown {
    std::size_t edges = kWholeList;
    std::size_t route = kWholeList;
};

// Why the graph has or lacks an Euler cycle, in one to three sentences:
// the pieces the edges fall into, the odd vertices, the verdict. When the
// analysis knows whether the program's own search warns and that disagrees
// with the verdict, a sentence more says so and why (it counts a loop once).
// For a directed graph, the arcs in and out of each vertex where they differ
// instead of the odd vertices ("в вершину 3 входит 2 ребра, а выходит 1").
std::string ReasonText(const Analysis& analysis, const VertexNames& names = {}, std::size_t shown = kWholeList);

// The reason where the verdict stands beside it (the key's table): the
// facts alone, without the verdict they lead to ("Все рёбра связаны между
// собой, и степень каждой вершины чётна.").
std::string ReasonBesideVerdict(const Analysis& analysis, const VertexNames& names = {});

// A directed graph's vertices whose arcs in and out differ, each with its
// counts ("В вершину 2 входит 1 ребро, а выходит 3; в вершину 5 …."), or
// that every vertex is balanced.
std::string UnbalancedSentence(const Analysis& analysis);

// What the key says of the edges to walk twice to come back to the start:
// "нет" for an Euler cycle; the edges ("2–3 и 4–5"), and for a graph with
// an Euler path that without coming back none need it; "—" where no walk
// covers the edges (they lie in pieces). A directed graph's arcs as "2 → 3".
std::string TwiceToComeBackText(const Analysis& analysis, const std::vector<Edge>& repeat);

// The reason after a colon: its first letter in lower case ("…: все рёбра
// связаны, …").
std::string ReasonAfterColon(const Analysis& analysis, const VertexNames& names = {}, std::size_t shown = kWholeList);

// The covering walk in a sentence: "Чтобы обойти все рёбра и вернуться,
// придётся пройти ещё раз по рёбрам 2–3 и 3–4: 1 2 3 …" (closed) or "Чтобы
// обойти все рёбра, не возвращаясь, …" (open); with nothing repeated, that
// no edge needs walking twice. A directed graph's arcs are named "2 → 3".
std::string CoveringSentence(const CoveringWalk& walk, bool closed, const VertexNames& names = {},
                             const CoveringShown& shown = {}, Direction direction = Direction::Undirected);

// Why no closed walk along the arrows takes every arc: "Обойти все рёбра и
// вернуться нельзя: из вершины 4 по стрелкам не попасть в вершину 1."
std::string ClosedWalkBlockSentence(const Unreachable& block, const VertexNames& names = {});

// Why no walk along the arrows takes every arc: "Обойти все рёбра одним
// маршрутом нельзя и без возвращения: пройдя ребро 1 → 2, уже не пройти
// ребро 1 → 3, а пройдя ребро 1 → 3 — ребро 1 → 2." (block: arc numbers in arcs).
std::string OpenWalkBlockSentence(const std::pair<int, int>& block, const std::vector<Edge>& arcs,
                                  const VertexNames& names = {});

// The verdict as a phrase, lower case and without a full stop: "эйлеров цикл
// есть", "эйлерова цикла нет, есть эйлеров путь из 1 в 4", "нет ни эйлерова
// цикла, ни эйлерова пути".
std::string VerdictPhrase(const Analysis& analysis, const VertexNames& names = {});

// The verdict as a sentence: the phrase with a capital and a full stop
// ("Эйлеров цикл есть.").
std::string VerdictSentence(const Analysis& analysis, const VertexNames& names = {});

}  // namespace grafokhod

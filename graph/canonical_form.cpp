#include "graph/canonical_form.h"

#include <nauty.h>

#include <stdexcept>

namespace grafokhod {

std::string CanonicalForm(int n, const std::vector<Edge>& edges, Direction direction)
{
    if (n < 0 || n > 99)
        throw std::invalid_argument("vertex count outside 0..99");
    const bool arcs = direction == Direction::Directed;
    // A digraph's form is marked, so that it never equals a graph's.
    std::string form(1, static_cast<char>(arcs ? n + 128 : n));
    if (n == 0)
        return form;
    const int m = SETWORDSNEEDED(n);
    const std::size_t words = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
    std::vector<graph> g(words, 0), canonical(words, 0);
    for (const auto& [a, b] : edges) {
        if (a < 1 || b < 1 || a > n || b > n || a == b)
            throw std::invalid_argument("an edge end outside 1..n or a loop");
        if (arcs)
            ADDONEARC(g.data(), a - 1, b - 1, m);
        else
            ADDONEEDGE(g.data(), a - 1, b - 1, m);
    }
    std::vector<int> lab(static_cast<std::size_t>(n)), ptn(lab.size()), orbits(lab.size());
    DEFAULTOPTIONS_GRAPH(options);
    // nauty reads an adjacency that is not symmetric only when told it is a digraph.
    options.digraph = arcs ? TRUE : FALSE;
    options.getcanon = TRUE;
    statsblk stats;
    densenauty(g.data(), lab.data(), ptn.data(), orbits.data(), &options, &stats, m, n, canonical.data());
    form.append(reinterpret_cast<const char*>(canonical.data()), words * sizeof(graph));
    return form;
}

}  // namespace grafokhod

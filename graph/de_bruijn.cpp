#include "graph/de_bruijn.h"

#include <cstddef>
#include <stdexcept>

namespace grafokhod {

long long DeBruijnVertices(int symbols, int length, long long most)
{
    long long count = 1;
    for (int i = 1; i < length; ++i) {
        count *= symbols;
        if (count > most)
            return -1;
    }
    return count;
}

DeBruijnGraph MakeDeBruijnGraph(int symbols, int length, long long most)
{
    if (symbols < 1 || symbols > kDeBruijnMostSymbols || length < 2)
        throw std::invalid_argument("symbols must be 1..10 and the length 2 or more");
    const long long vertices = DeBruijnVertices(symbols, length, most);
    if (vertices < 0)
        throw std::invalid_argument("too many vertices");
    DeBruijnGraph graph;
    graph.symbols = symbols;
    graph.length = length;
    graph.vertices = static_cast<int>(vertices);
    graph.words.assign(static_cast<std::size_t>(vertices) + 1, std::string());
    // Word code c (its symbols as the digits of c in base K) is vertex c + 1.
    for (int code = 0; code < graph.vertices; ++code) {
        std::string word(static_cast<std::size_t>(length) - 1, '0');
        for (int at = length - 2, rest = code; at >= 0; --at, rest /= symbols)
            word[static_cast<std::size_t>(at)] = static_cast<char>('0' + rest % symbols);
        graph.words[static_cast<std::size_t>(code) + 1] = word;
    }
    // Arc code a: its first N - 1 symbols are a / K, its last N - 1 are a mod K^(N-1).
    for (int arc = 0; arc < graph.vertices * symbols; ++arc)
        graph.arcs.emplace_back(arc / symbols + 1, arc % graph.vertices + 1);
    return graph;
}

std::string DeBruijnSequence(const DeBruijnGraph& graph, const std::vector<int>& circuit)
{
    std::string sequence;
    for (std::size_t i = 1; i < circuit.size(); ++i)
        sequence += graph.words[static_cast<std::size_t>(circuit[i])].back();
    return sequence;
}

}  // namespace grafokhod

// What the program says of a graph read from another tool's file: how its
// vertices were numbered, and what it did with directions.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grafokhod {

// "вершины без номеров пронумерованы в порядке появления: a → 1, b → 2"
// (byValue: "вершины пронумерованы по возрастанию: …"): every name with its
// number, or, with namesFile (the file that holds them all), the first 20
// and where the others are.
std::string RenumberedNote(const std::vector<std::pair<std::string, int>>& renamed, bool byValue,
                           const std::string& namesFile = std::string());

// A directed graph refused, with the option that reads it without directions.
std::string DirectedRefusal();

// A directed graph read without its directions, as asked.
std::string ReadWithoutDirectionsNote();

// A graph whose edges the file gives with directions and without, refused:
// how --directed and --undirected would read it.
std::string MixedDirectionsRefusal();

// A graph file asked to be read as arcs (--directed), refused: the files
// whose edges can be arrows (suffixes, as SuffixList gives them).
std::string GraphFileArcsRefusal(const std::string& suffixes);

// A directed graph refused by --import, which stores graph files: what reads
// it instead.
std::string DirectedImportRefusal();

// A directed graph refused by --fleury: what reads it instead.
std::string DirectedFleuryRefusal();

// A repeated edge (or loop) a graph file cannot hold, said as `repeated`,
// and how --subdivide would store it.
std::string RepeatedWithSubdivideText(const std::string& repeated, bool loop);

// More vertices after --subdivide than a graph file holds.
std::string SubdividedTooLargeText(int n, int most);

// A vertex --subdivide added: its number, the second one for a loop (else
// 0), and the ends of the edge it stands on, named as shown.
struct AddedVertex {
    int vertex = 0;
    int second = 0;
    std::string from, to;
};

// "повторные рёбра проведены через новые вершины: 5 (на ребре A–B), 6 и 7 (на петле у C)".
std::string SubdividedNote(const std::vector<AddedVertex>& added);

// A graph file read under another name (not .gph).
std::string NotGphNameNote();

}  // namespace grafokhod

/*
 * Builds the Russian notes and refusals for a graph that comes from another tool's file. The
 * refusals are fixed sentences, some with the caller's count or text put in. RenumberedNote and
 * SubdividedNote instead turn a vector into a list of phrases and leave joining and shortening to
 * ShortList. Nothing here reads a file or keeps state, so the caller decides which sentence
 * applies.
 */
#include "wording/reading_notes.h"

#include "graph/edge.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// Names said before "… и ещё N" when the names file holds them all.
constexpr std::size_t kNamesBesideTheFile = 20;

}  // namespace

std::string RenumberedNote(const std::vector<std::pair<std::string, int>>& renamed, bool byValue,
                           const std::string& namesFile)
{
    // With no names file to point to, the note itself has to carry every name, so the limit of 20
    // applies only when namesFile is given.
    const std::size_t shown = namesFile.empty() ? kWholeList : kNamesBesideTheFile;
    std::vector<std::string> pairs;
    pairs.reserve(renamed.size());
    // Past the limit an empty string is stored, so that ShortList still gets the full count
    // without the text being built. With a names file and 25 renamed vertices, 20 pairs are
    // written out and 5 entries stay blank.
    for (const auto& [name, number] : renamed)
        pairs.push_back(pairs.size() < shown ? QuotedInput(name) + " → " + std::to_string(number) : std::string());
    return (byValue ? "вершины пронумерованы по возрастанию: "
                    : "вершины без номеров пронумерованы в порядке появления: ") +
           ShortList(pairs, shown) + (namesFile.empty() ? "" : " (номера и имена всех вершин — в " + namesFile + ")");
}

std::string DirectedRefusal()
{
    return "граф ориентированный, а эйлеровы циклы здесь ищутся в неориентированных графах; --undirected прочитает "
           "его рёбра без направлений";
}

std::string ReadWithoutDirectionsNote()
{
    return "ориентированный граф прочитан как неориентированный";
}

std::string MixedDirectionsRefusal()
{
    return "у одних рёбер графа есть направление, а у других нет; --directed прочитает каждое ребро как стрелку от "
           "source к target, а --undirected — все рёбра без направлений";
}

std::string GraphFileArcsRefusal(const std::string& suffixes)
{
    return "файл графа хранит неориентированный граф, а --directed читает рёбра как стрелки в файлах " + suffixes;
}

std::string DirectedImportRefusal()
{
    return "граф ориентированный, а файл графа (.gph) хранит только неориентированные графы; ориентированный граф "
           "--explain, --check и --export читают прямо из этого файла, а --undirected прочитает его рёбра без "
           "направлений";
}

std::string DirectedFleuryRefusal()
{
    return "граф ориентированный, а алгоритм Флёри обходит неориентированные графы; --explain разберёт его по "
           "стрелкам, а --undirected прочитает его рёбра без направлений";
}

std::string RepeatedWithSubdivideText(const std::string& repeated, bool loop)
{
    // A loop needs two new vertices: with one, C–6 and 6–C would again be the same edge twice,
    // while C–6, 6–7, 7–C are three different ones.
    return repeated + (loop ? " (--subdivide проводит каждую лишнюю петлю через две новые вершины)"
                            : " (--subdivide проводит каждое лишнее ребро через новую вершину)");
}

std::string SubdividedTooLargeText(int n, int most)
{
    return "после --subdivide в графе " + VerticesText(n) + ", а файл графа вмещает не больше " + std::to_string(most);
}

std::string SubdividedNote(const std::vector<AddedVertex>& added)
{
    std::vector<std::string> items;
    items.reserve(added.size());
    // A nonzero second marks a loop, and then only from is read. {5, 0, A, B} gives "5 (на ребре
    // A–B)", and {6, 7, C, C} gives "6 и 7 (на петле у C)".
    for (const AddedVertex& x : added)
        items.push_back(std::to_string(x.vertex) +
                        (x.second ? " и " + std::to_string(x.second) + " (на петле у " + x.from + ")"
                                  : " (на ребре " + EdgeName(x.from, x.to) + ")"));
    return "повторные рёбра проведены через новые вершины: " + ShortList(items);
}

std::string NotGphNameNote()
{
    return "имя не кончается на .gph: файл прочитан как файл графа";
}

}  // namespace grafokhod

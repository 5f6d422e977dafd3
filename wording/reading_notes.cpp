#include "wording/reading_notes.h"

#include "wording/phrases.h"

namespace grafokhod {

namespace {

// Names said before "… и ещё N" when the names file holds them all.
constexpr std::size_t kNamesBesideTheFile = 20;

}  // namespace

std::string RenumberedNote(const std::vector<std::pair<std::string, int>>& renamed, bool byValue,
                           const std::string& namesFile)
{
    const std::size_t shown = namesFile.empty() ? kWholeList : kNamesBesideTheFile;
    std::vector<std::string> pairs;
    pairs.reserve(renamed.size());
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

}  // namespace grafokhod

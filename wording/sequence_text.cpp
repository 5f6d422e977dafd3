/*
 * Turns the outcome of checking an answer into Russian text. An answer that could not be read goes
 * through ParseErrorText and UnreadText, while one that was read goes to CheckMessage, which picks
 * a sentence by the fault in SequenceCheck. Vertex names come from the caller's VertexNames, and
 * long lists are cut by ShortList. The functions share no state and do no checking of the graph
 * themselves.
 */
#include "wording/sequence_text.h"

#include "model/convert.h"
#include "wording/phrases.h"

namespace grafokhod {

namespace {

// The shared opening of the faults that happen at one move; check.step, from and to have to be set
// for them.
std::string moveName(const SequenceCheck& check, const VertexNames& names)
{
    return "ход " + IntToStr(check.step) + " (" + names(check.from) + " → " + names(check.to) + ")";
}

// An edge by its ends, or an arc from its first end to its second.
std::string named(const VertexNames& names, int a, int b, bool arc)
{
    return arc ? names.Arc(a, b) : names.Edge(a, b);
}

// Lists edges the answer left out. The numbers in check.unwalked must come from a check against
// this same edges vector, since they are used as indexes into it without a range test.
std::string unwalkedText(const SequenceCheck& check, const std::vector<Edge>& edges, const VertexNames& vertexNames,
                         std::size_t shown, bool arcs)
{
    std::vector<std::string> names;
    names.reserve(check.unwalked.size());
    for (const int number : check.unwalked) {
        // Edge numbers start at 1 and the vector at 0, so edge 3 is edges[2].
        const Edge& e = edges[static_cast<std::size_t>(number) - 1];
        // Entries past shown stay blank but are still added, because ShortList needs the real
        // length of the list.
        names.push_back(names.size() < shown ? named(vertexNames, e.first, e.second, arcs) : std::string());
    }
    return (check.unwalked.size() == 1 ? "неверно: не пройдено ребро " : "неверно: не пройдены рёбра ") +
           ShortList(names, shown);
}

}  // namespace

std::string ParseErrorText(const SequenceParseError& error)
{
    const std::string quoted = "«" + QuotedInput(error.text) + "»";
    return quoted + (error.kind == SequenceParseError::Kind::TooLarge ? " — слишком большое число"
                                                                      : " — не номер вершины и не разделитель");
}

std::string TooLongSequenceText(long long line)
{
    const std::string what = line > 0 ? "строка " + std::to_string(line) : std::string("последовательность");
    // The shift by 20 turns bytes into whole MiB, rounding down: 1048576 bytes would be shown as
    // 1.
    return what + " длиннее " + IntToStr(static_cast<int>(kLongestSequenceText >> 20)) +
           " МиБ — такой длинный ответ не нужен ни одному графу; проверьте, что подано на проверку";
}

std::string UnreadAnswerText(const SequenceParseError& error)
{
    return UnreadText(ParseErrorText(error));
}

std::string NoRightAnswerLead(const std::string& verdict)
{
    return "В этом графе " + verdict;
}

std::string NoRightAnswerRest(const std::string& reason)
{
    return " — верного ответа нет. " + reason;
}

std::string UnreadText(const std::string& why)
{
    return "не прочитано: " + why;
}

std::string UnwalkedListText(const std::vector<std::string>& edges)
{
    // An empty list gives an empty string, with no heading, so the caller can append the result as
    // it is.
    return edges.empty() ? std::string() : "Не пройдены (" + std::to_string(edges.size()) + "): " + ShortList(edges);
}

std::string CheckMessage(const SequenceCheck& check, const std::vector<Edge>& edges, const VertexNames& names,
                         std::size_t shown, Direction direction)
{
    const bool arcs = direction == Direction::Directed;
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when a new SequenceFault is added.
    switch (check.fault) {
    case SequenceFault::None:
        // check.kind is read only when there is no fault, and anything but Cycle is worded as a
        // path.
        return check.kind == Verdict::Cycle ? "верно: эйлеров цикл" : "верно: эйлеров путь";
    case SequenceFault::TooShort:
        return "неверно: в последовательности меньше двух вершин";
    case SequenceFault::NotInGraph:
        // The outside vertex is printed by number, since a vertex that is not in the graph has no
        // name to look up.
        return "неверно: " + moveName(check, names) + ": вершины " + IntToStr(check.outside) + " в графе нет";
    case SequenceFault::NoSuchEdge:
        return "неверно: " + moveName(check, names) + ": ребра " + named(names, check.from, check.to, arcs) +
               " в графе нет";
    case SequenceFault::AgainstArrow:
        // from and to describe the attempted move, so the arc itself runs from check.to to
        // check.from. For the move 1 → 2 the text says the edge goes from 2 to 1.
        return "неверно: " + moveName(check, names) + ": ребро идёт из " + names(check.to) + " в " + names(check.from) +
               ", а не из " + names(check.from) + " в " + names(check.to);
    case SequenceFault::AlreadyWalked:
        return "неверно: " + moveName(check, names) + ": ребро " + named(names, check.from, check.to, arcs) +
               " уже пройдено";
    case SequenceFault::EdgesLeft:
        break;
    }
    return unwalkedText(check, edges, names, shown, arcs);
}

}  // namespace grafokhod

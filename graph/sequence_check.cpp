#include "graph/sequence_check.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace grafokhod {

namespace {

// The length of the separator that starts at text[i] (UTF-8), or 0.
std::size_t separatorAt(const std::string& text, std::size_t i)
{
    // Reads past the end give 0, which matches none of the bytes tested below, so the lookaheads
    // need no bounds checks of their own.
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned char c = byte(i);
    if (c == ' ' || c == '\t' || c == ',' || c == '-' || c == '\r')
        return 1;
    // ASCII arrows: "->", "=>", "<-", "<->", "-->" (the hyphens are separators on their own).
    if (c == '>' && i > 0 && (text[i - 1] == '-' || text[i - 1] == '='))
        return 1;
    // Only the '=' is consumed here; the '>' is then accepted on the next call because it looks
    // back at text[i - 1]. A '=' without '>' after it is no separator.
    if (c == '=' && byte(i + 1) == '>')
        return 1;
    if (c == '<' && byte(i + 1) == '-')
        return 1;
    if (c == 0xC2 && byte(i + 1) == 0xA0)  // no-break space
        return 2;
    // Lead byte of a three-byte sequence. For example E2 86 92 gives 0x2000 | 0x180 | 0x12 =
    // 0x2192, the right arrow.
    if (c == 0xE2) {
        const unsigned b1 = byte(i + 1), b2 = byte(i + 2);
        const unsigned code = ((c & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        // A cut-off or malformed sequence is rejected here, before its meaningless code could
        // match a range.
        if ((b1 & 0xC0u) != 0x80u || (b2 & 0xC0u) != 0x80u)
            return 0;
        const bool dash = code >= 0x2010 && code <= 0x2015;  // hyphen .. horizontal bar
        const bool minus = code == 0x2212;
        const bool arrow = (code >= 0x2190 && code <= 0x21FF) ||  // the Arrows block
                           (code >= 0x27F0 && code <= 0x27FF) ||  // long arrows
                           (code >= 0x2794 && code <= 0x27BF);  // dingbat arrows
        const bool space = code == 0x2009 || code == 0x202F;  // thin spaces
        if (dash || minus || arrow || space)
            return 3;
    }
    return 0;
}

// The character at text[i] as it stands (a whole UTF-8 sequence).
std::string characterAt(const std::string& text, std::size_t i)
{
    // Starting one past i returns at least one byte, even when text[i] is a stray continuation
    // byte.
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
        ++end;
    return text.substr(i, end - i);
}

// The key of a move or an edge from a to b: the pair in either order for an
// undirected graph, in this order for a directed one.
std::uint64_t pairKey(int a, int b, bool directed)
{
    const auto low = static_cast<std::uint32_t>(directed ? a : std::min(a, b));
    const auto high = static_cast<std::uint32_t>(directed ? b : std::max(a, b));
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

}  // namespace

ParsedSequence ParseSequence(const std::string& text)
{
    ParsedSequence parsed;
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of separators collapse, so "1 -> 2" gives just 1 and 2, and text without any number
        // gives an empty list and no error. A hyphen is taken here too, so "-5" reads as 5.
        if (const std::size_t length = separatorAt(text, i)) {
            i += length;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            parsed.numbers.clear();
            parsed.error = SequenceParseError{SequenceParseError::Kind::NotNumber, characterAt(text, i)};
            return parsed;
        }
        std::int64_t value = 0;
        const std::size_t start = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value * 10 + (text[i] - '0');
            // Testing after every digit keeps value far inside 64 bits however long the number is,
            // and makes the cast to int below lossless.
            if (value > 2147483647) {
                // Runs on to the last digit so that the error quotes the whole number, not just
                // the part read so far.
                while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                    ++i;
                parsed.numbers.clear();
                parsed.error = SequenceParseError{SequenceParseError::Kind::TooLarge, text.substr(start, i - start)};
                return parsed;
            }
        }
        parsed.numbers.push_back(static_cast<int>(value));
    }
    return parsed;
}

namespace {

// Every pair's copies, earliest first, and how many of them are walked.
using EdgeCopies = std::unordered_map<std::uint64_t, std::pair<std::vector<int>, std::size_t>>;

// Marks the move's fault and which move it is.
void refuseMove(SequenceCheck& check, SequenceFault fault, int step, int from, int to)
{
    check.fault = fault;
    check.step = step;
    check.from = from;
    check.to = to;
}

// Walks move step (from -> to); false, with check saying why, when it cannot be made.
bool walkMove(SequenceCheck& check, EdgeCopies& copies, int n, bool directed, int step, int from, int to)
{
    if (from < 1 || from > n || to < 1 || to > n) {
        refuseMove(check, SequenceFault::NotInGraph, step, from, to);
        check.outside = from < 1 || from > n ? from : to;
        return false;
    }
    const auto found = copies.find(pairKey(from, to, directed));
    if (found == copies.end()) {
        const bool reverse = directed && copies.count(pairKey(to, from, true)) != 0;
        refuseMove(check, reverse ? SequenceFault::AgainstArrow : SequenceFault::NoSuchEdge, step, from, to);
        return false;
    }
    auto& [numbers, walked] = found->second;
    if (walked == numbers.size()) {
        refuseMove(check, SequenceFault::AlreadyWalked, step, from, to);
        return false;
    }
    ++walked;
    return true;
}

// The edges no move walked, ascending, into check; false when there are some.
bool allWalked(SequenceCheck& check, const EdgeCopies& copies)
{
    // Only the tail past the walked count is left over. The map yields pairs in no useful order,
    // hence the sort below.
    for (const auto& [key, entry] : copies)
        check.unwalked.insert(check.unwalked.end(), entry.first.begin() + static_cast<std::ptrdiff_t>(entry.second),
                              entry.first.end());
    if (check.unwalked.empty())
        return true;
    std::sort(check.unwalked.begin(), check.unwalked.end());
    check.fault = SequenceFault::EdgesLeft;
    return false;
}

}  // namespace

SequenceCheck CheckSequence(int n, const std::vector<Edge>& edges, const std::vector<int>& sequence,
                            Direction direction)
{
    const bool directed = direction == Direction::Directed;
    SequenceCheck check;
    if (sequence.size() < 2) {
        check.fault = SequenceFault::TooShort;
        return check;
    }
    EdgeCopies copies;
    copies.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        copies[pairKey(edges[i].first, edges[i].second, directed)].first.push_back(static_cast<int>(i) + 1);
    for (std::size_t k = 0; k + 1 < sequence.size(); ++k)
        if (!walkMove(check, copies, n, directed, static_cast<int>(k) + 1, sequence[k], sequence[k + 1]))
            return check;
    if (!allWalked(check, copies))
        return check;
    check.correct = true;
    check.kind = sequence.front() == sequence.back() ? Verdict::Cycle : Verdict::Path;
    return check;
}

}  // namespace grafokhod

// Any text as a student's sequence: the parser takes it apart or names what
// is wrong; numbers written back with blanks read the same; the check of any
// sequence against a small graph stays within its bounds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graph/sequence_check.h"
#include "wording/sequence_text.h"

using namespace grafokhod;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedSequence parsed = ParseSequence(std::string(reinterpret_cast<const char*>(data), size));
    if (parsed.error) {
        if (ParseErrorText(*parsed.error).empty() || parsed.error->text.empty() || !parsed.numbers.empty())
            std::abort();
        return 0;
    }
    std::string again;
    for (const int v : parsed.numbers) {
        if (v < 0)
            std::abort();
        again += std::to_string(v) + " ";
    }
    if (ParseSequence(again).numbers != parsed.numbers)
        std::abort();
    static const std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}, {2, 2}, {3, 2}};
    const SequenceCheck check = CheckSequence(5, edges, parsed.numbers);
    if (CheckMessage(check, edges).empty() || check.step < 0 ||
        check.step >= static_cast<int>(std::max<std::size_t>(parsed.numbers.size(), 1)) ||
        check.correct != (check.fault == SequenceFault::None) || check.unwalked.size() > edges.size())
        std::abort();
    return 0;
}

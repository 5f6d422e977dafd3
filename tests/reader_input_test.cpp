// What the readers of other tools' files take in: text as Windows saves it
// (UTF-16 with its mark), bytes that are no text, DOT statements that expand
// to many edges, and the memory a large file costs.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "exchange/exchange.h"
#include "files/gph_file.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;
using Reader = NamedGraph (*)(const std::string&);

// UTF-8 text as UTF-16 bytes, with the byte-order mark or without.
std::string utf16(const std::string& text, bool bigEndian, bool mark)
{
    std::u16string units;
    // The text must be well-formed UTF-8: continuation bytes are read without a length check, and
    // a broken lead byte would throw off the rest of the walk.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length of the sequence: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte, and each continuation byte adds six
        // more. For "а", bytes D0 B0, 0xD0 & 0x1F gives 0x10, and (0x10 << 6) | 0x30 gives 0x430.
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        // A code point beyond 16 bits becomes a surrogate pair, high half first. For "𝔸", U+1D538,
        // the offset 0xD538 splits into 0x35 and 0x138, giving D835 DD38.
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build a string of exactly two bytes, so a zero byte is kept: "1" becomes 31
        // 00 in little-endian order and 00 31 in big-endian.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// "names | edges" of what the reader makes of text, or "error: ...".
std::string readOf(Reader reader, const std::string& text)
{
    // Only FormatError becomes text; another exception passes through and fails the calling test.
    // Both outcomes being strings, a test can compare a graph or a refusal with one equality.
    try {
        const NamedGraph graph = reader(text);
        std::string out;
        for (const std::string& name : graph.names)
            out += name + " ";
        out += "|";
        for (const auto& [a, b] : graph.edges)
            out += " " + std::to_string(a) + "-" + std::to_string(b);
        return out;
    } catch (const FormatError& e) {
        return std::string("error: ") + e.what();
    }
}

// ---- UTF-16 -----------------------------------------------------------------------------

struct EncodedRow {
    const char* name;
    Reader reader;
    const char* text;  // UTF-8: Cyrillic names and one beyond 16 bits
    bool bigEndian;
    // False only in the row whose XML declaration names the encoding.
    bool mark;
};

class Utf16 : public testing::TestWithParam<EncodedRow> { };

TEST_P(Utf16, ReadsAsTheSameTextInUtf8)
{
    const EncodedRow& row = GetParam();
    // The UTF-8 text says no encoding: expat would hold it to one.
    std::string text = row.text;
    // The substring starts at the newline that ends the declaration, so a declared text must have
    // one: with no newline, find returns npos and substr throws.
    const std::string plain = readOf(row.reader, text.rfind("<?xml", 0) == 0 ? text.substr(text.find('\n')) : text);
    // Without this check, a reader that refused both forms with the same message would pass the
    // comparison below.
    ASSERT_EQ(plain.rfind("error", 0), std::string::npos) << plain;
    EXPECT_EQ(readOf(row.reader, utf16(row.text, row.bigEndian, row.mark)), plain);
}

const char kEdgeList[] = "а б\nб 𝔸\n𝔸 а\n";
// Digits, commas and line ends only, so every UTF-16 unit here has a zero high byte. The CRLF
// endings must survive the conversion too.
const char kCsv[] = "0,1,1\r\n1,0,1\r\n1,1,0\r\n";
const char kDot[] = "graph {\n  \"а\" -- \"б\" -- \"𝔸\" -- \"а\";\n}\n";
const char kGraphMl[] = "<graphml><graph><node id=\"а\"/><edge source=\"а\" target=\"б\"/>"
                        "<edge source=\"б\" target=\"𝔸\"/></graph></graphml>\n";
// Used without a mark: its first character "<" becomes 3C 00 in little-endian order, which shows
// the byte order, and the declaration confirms the encoding.
const char kGraphMlDeclared[] = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<graphml><graph>"
                                "<edge source=\"а\" target=\"𝔸\"/></graph></graphml>\n";

// The last argument takes the test's name from the row; GoogleTest needs such names to be unique
// within the suite and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFormat, Utf16,
                         testing::Values(EncodedRow{"EdgeListLittleEndian", ReadEdgeList, kEdgeList, false, true},
                                         EncodedRow{"EdgeListBigEndian", ReadEdgeList, kEdgeList, true, true},
                                         EncodedRow{"CsvLittleEndian", ReadCsvMatrix, kCsv, false, true},
                                         EncodedRow{"CsvBigEndian", ReadCsvMatrix, kCsv, true, true},
                                         EncodedRow{"DotLittleEndian", ReadDot, kDot, false, true},
                                         EncodedRow{"DotBigEndian", ReadDot, kDot, true, true},
                                         EncodedRow{"GraphMlLittleEndian", ReadGraphMl, kGraphMl, false, true},
                                         EncodedRow{"GraphMlBigEndian", ReadGraphMl, kGraphMl, true, true},
                                         EncodedRow{"GraphMlDeclaredWithoutMark", ReadGraphMl, kGraphMlDeclared, false,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bytes that are no text ----------------------------------------------------------

struct RefusedRow {
    const char* name;
    Reader reader;
    // A std::string, since the bytes include NULs at which a C string would end.
    std::string bytes;
    // The refusal without the "error: " that readOf puts before it.
    std::string message;
};

class NoText : public testing::TestWithParam<RefusedRow> { };

TEST_P(NoText, IsRefusedNamingItsLine)
{
    EXPECT_EQ(readOf(GetParam().reader, GetParam().bytes), "error: " + GetParam().message);
}

// Expected both for a zero byte in plain text and for a NUL character in marked UTF-16, where the
// line is counted in characters, not bytes.
std::string nulByteOnLine(int line)
{
    return "строка " + std::to_string(line) +
           ": нулевой байт — файл не текстовый или в UTF-16 без метки порядка байтов; сохраните его как текст в UTF-8";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, NoText,
    testing::Values(
        RefusedRow{"EdgeList", ReadEdgeList, std::string("1 2\n2\0 3\n", 9), nulByteOnLine(2)},
        RefusedRow{"Csv", ReadCsvMatrix, std::string("0,1\n1,0\0\n", 9), nulByteOnLine(2)},
        RefusedRow{"Dot", ReadDot, std::string("graph {\n1 -- 2\0\n}\n", 19), nulByteOnLine(2)},
        RefusedRow{"GraphMl", ReadGraphMl, std::string("<graphml>\n<graph>\0</graph></graphml>", 36), nulByteOnLine(2)},
        RefusedRow{"Utf16WithoutItsMark", ReadEdgeList, utf16("1 2\n2 3\n", false, false), nulByteOnLine(1)},
        RefusedRow{"Utf16Nul", ReadDot, utf16("graph {\n\n", false, true) + std::string(2, '\0'), nulByteOnLine(3)},
        RefusedRow{"Utf16CutShort", ReadCsvMatrix, utf16("0,1\n1,0\n", true, true) + std::string(1, '\0'),
                   "строка 3: текст в UTF-16 обрывается на половине знака"},
        RefusedRow{"Utf16HalfAPair", ReadEdgeList,
                   utf16("1 2\n", false, true) + "\x3D\xD8" + utf16(" 3\n", false, false),
                   "строка 2: в тексте UTF-16 непарный суррогат"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- DOT statements that expand ----------------------------------------------------------

// "{1 2 … 99}": a subgraph of 99 vertices.
std::string subgraphOf99()
{
    std::string group = "{";
    for (int v = 1; v <= 99; ++v)
        group += (v > 1 ? " " : "") + std::to_string(v);
    return group + "}";
}

// count operands joined into one edge statement.
std::string chained(const std::string& operand, int count)
{
    // A chain of count operands has count - 1 edge operators, and each joins two neighbours: with
    // subgraphs of 99 vertices, 99 * 99 = 9,801 edges per operator. A count of 1 or less gives the
    // operand alone.
    std::string chain = operand;
    for (int k = 1; k < count; ++k)
        chain += " -- " + operand;
    return chain;
}

struct ExpandingRow {
    const char* name;
    // A function, so that a long text is built only when its own row runs.
    std::function<std::string()> text;
    std::string expected;  // the edge count, or the refusal
};

class DotExpansion : public testing::TestWithParam<ExpandingRow> { };

TEST_P(DotExpansion, IsCountedBeforeItIsMade)
{
    std::string got;
    try {
        got = std::to_string(ReadDot(GetParam().text()).edges.size());
    } catch (const FormatError& e) {
        got = e.what();
    }
    EXPECT_EQ(got, GetParam().expected);
}

const std::string kExpanded =
    "строка 2: в файле больше 100000 рёбер: ребро к подграфу в фигурных скобках — это ребро к каждой его вершине";

// Repeated edges and loops count in full: the operands of a chain are the same 99 vertices, yet
// each operator adds 9,801. TwoSubgraphs gives 3 * 2 + 2 * 1 = 8. Twelve operands give 11 * 9,801
// = 107,811, past the limit of 100,000; the named subgraph reaches the same total, one definition
// and eleven references making twelve operands.
INSTANTIATE_TEST_SUITE_P(
    Statements, DotExpansion,
    testing::Values(
        ExpandingRow{"TwoSubgraphs", [] { return std::string("graph { {1 2 3} -- {4 5} -- 6 }"); }, "8"},
        ExpandingRow{"NestedWithAttributes",
                     [] { return std::string("graph { {rank=same; node [shape=box]; 1 {2 3}} -- 4 [color=red] }"); },
                     "3"},
        // 9 edge operators of 9,801 edges: within the limit.
        ExpandingRow{"TenSubgraphsOf99", [] { return "graph {\n" + chained(subgraphOf99(), 10) + "\n}\n"; }, "88209"},
        // Attributes in a subgraph are no vertices of it: 10 times 9,801.
        ExpandingRow{"ElevenSubgraphsOf99WithAttributes",
                     [] {
                         // substr(1) drops the opening brace of the vertex list, which then
                         // continues the subgraph opened before the attributes.
                         return "graph {\n" +
                                chained("{rank=same; node [shape=box]; label=\"x\"; " + subgraphOf99().substr(1), 11) +
                                "\n}\n";
                     },
                     "98010"},
        ExpandingRow{"TwelveSubgraphsOf99", [] { return "graph {\n" + chained(subgraphOf99(), 12) + "\n}\n"; },
                     kExpanded},
        ExpandingRow{
            "ANamedSubgraphNamedAgain",
            [] { return "graph {\nsubgraph s " + subgraphOf99() + " -- " + chained("subgraph s", 11) + "\n}\n"; },
            kExpanded},
        ExpandingRow{"NestedSubgraphs", [] { return "graph {\n" + chained("{" + subgraphOf99() + "}", 12) + "\n}\n"; },
                     kExpanded},
        // The file of the report: 117 KB, 400 subgraphs, 3.9 million edges.
        ExpandingRow{"ManySubgraphsOf99", [] { return "graph {\n" + chained(subgraphOf99(), 400) + "\n}\n"; },
                     kExpanded}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Memory -------------------------------------------------------------------------

// A file of nearly the largest size read (64 MiB): a few edges, then
// comments (blanks in a CSV cell) up to the size.
std::string largeFile(int format)
{
    // Leaves room below the 64 MiB limit passed to ReadWholeFile, since the text passes kSize by
    // up to one comment and the closing part.
    constexpr std::size_t kSize = 60u << 20;
    // A CSV matrix gets its bulk from two padded cells of half the size each. It must return here:
    // its comment entry below is empty, so the filling loop would never end.
    if (format == 1) {
        const std::string cell = "1" + std::string(kSize / 2, ' ');
        return "0," + cell + ",1\n" + cell + ",0,1\n1,1,0\n";
    }
    const char* const open[] = {"1 2\n2 3\n", "",
                                "<graphml><graph><edge source=\"1\" target=\"2\"/><edge source=\"2\" target=\"3\"/>\n",
                                "graph { 1 -- 2 -- 3\n"};
    // The third edge comes after the filling, so a reader must get through the whole text to find
    // all three.
    const char* const close[] = {"3 1\n", "", "<edge source=\"3\" target=\"1\"/></graph></graphml>\n", "3 -- 1 }\n"};
    const std::string comment[] = {"# " + std::string(8000, 'x') + "\n", "",
                                   "<!-- " + std::string(8000, 'x') + " -->\n", "// " + std::string(8000, 'x') + "\n"};
    std::string text = open[format];
    while (text.size() < kSize)
        text += comment[format];
    return text + close[format];
}

// The most resident memory so far, in bytes.
std::size_t peakMemory()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory
    // is freed.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

class ReaderMemory : public testing::TestWithParam<int> { };

// Reading a file and its graph holds the file once: the peak grows by its
// size and a little, never twice its size. Measured in a child process of
// its own, whose peak starts where the test stands.
TEST_P(ReaderMemory, HoldsTheFileOnce)
{
    // The order must match the tables in largeFile and formatName, as the test parameter indexes
    // all of them.
    const Reader readers[] = {ReadEdgeList, ReadCsvMatrix, ReadGraphMl, ReadDot};
    // The process id and the parameter keep tests running at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("reader_memory_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam())))
                                 .string();
    // The size outlives the block below, while the text is freed there before the fork, so the
    // child does not start with it in memory. The temporary stream is closed at the end of its
    // statement, so the file is complete when the child reads it.
    std::size_t size = 0;
    {
        const std::string text = largeFile(GetParam());
        size = text.size();
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const std::size_t before = peakMemory();
        // The file's text is a temporary that lives until the reader returns, so the peak covers
        // the text and what the reader builds from it together.
        const NamedGraph graph = readers[GetParam()](ReadWholeFile(path, 64u << 20));
        const std::size_t grown = peakMemory() - before;
        // stderr is unbuffered, so the line is not lost when _exit skips the usual cleanup, which
        // also keeps the child from running on into the remaining tests. The bound is one and a
        // half sizes: for 60 MiB, growth must stay below 90 MiB, which a second full copy would
        // exceed.
        std::fprintf(stderr, "file %zu bytes, %zu edges, peak grew by %zu bytes\n", size, graph.edges.size(), grown);
        ::_exit(graph.edges.size() == 3 && grown < size + size / 2 ? 0 : 1);
    }
    int status = 0;
    // The file may be removed only once the child has finished reading it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::filesystem::remove(path);
    // A child ended by a signal fails here as well as one that exits with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's line above";
}

std::string formatName(const testing::TestParamInfo<int>& info)
{
    static const char* const kNames[] = {"EdgeList", "Csv", "GraphMl", "Dot"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ReaderMemory, testing::Values(0, 1, 2, 3), formatName);

}  // namespace
}  // namespace grafokhod

#include <gtest/gtest.h>

#include <sstream>

#include "graph/euler.h"
#include "model/convert.h"

namespace grafokhod {
namespace {

std::vector<EdgeText> asText(const std::vector<Edge>& edges)
{
    std::vector<EdgeText> texts;
    for (const auto& [a, b] : edges)
        texts.emplace_back(IntToStr(a), IntToStr(b));
    return texts;
}

std::string joined(const std::vector<int>& values)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? " " : "") << values[i];
    return out.str();
}

struct Example {
    const char* name;
    int vertexCount;
    std::vector<Edge> edges;
    bool warning;
    const char* sequence;
};

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, WarningAndSequence)
{
    const Example& e = GetParam();
    EXPECT_EQ(!DegreesAllEven(e.vertexCount, asText(e.edges)), e.warning);
    EXPECT_EQ(joined(WalkEulerCycle(e.edges)), e.sequence);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedExamples,
    testing::Values(
        Example{"Triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, false, "1 3 2 1"},
        Example{"TriangleClosingEarly", 3, {{1, 2}, {1, 3}, {2, 3}}, false, "1 3 2 1"},
        Example{"Square", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, false, "1 4 3 2 1"},
        Example{"SquareFromThree", 4, {{3, 4}, {1, 2}, {4, 1}, {2, 3}}, false, "3 2 1 4 3"},
        Example{"TwoTriangles", 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}, false, "1 3 2 1 5 4 1"},
        Example{"TwoTrianglesShuffled", 5, {{1, 4}, {2, 3}, {1, 2}, {5, 1}, {3, 1}, {4, 5}}, false, "1 5 4 1 3 2 1"},
        Example{"TwoTrianglesFromTwo", 5, {{2, 3}, {1, 4}, {3, 1}, {4, 5}, {1, 2}, {5, 1}}, false, "2 1 4 5 1 3 2"},
        Example{"CompleteFive", 5,
                {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}, false,
                "1 5 3 1 4 2 5 4 3 2 1"},
        Example{"DoubleEdge", 2, {{1, 2}, {2, 1}}, false, "1 2 1"},
        Example{"TriangleLoopLast", 3, {{1, 2}, {2, 3}, {3, 1}, {1, 1}}, true, "1 3 2 1 1"},
        Example{"TriangleLoopFirst", 3, {{1, 1}, {1, 2}, {2, 3}, {3, 1}}, true, "1 3 2 1 1"},
        Example{"LoopAlone", 1, {{1, 1}}, true, "1 1"},
        Example{"SingleEdge", 2, {{1, 2}}, true, "2 1"},
        Example{"PathOfTwo", 3, {{1, 2}, {2, 3}}, true, "3 2 1"},
        Example{"PathOfThree", 4, {{1, 2}, {2, 3}, {3, 4}}, true, "4 3 2 1"},
        Example{"Star", 4, {{1, 2}, {1, 3}, {1, 4}}, true, "2 3 4 1"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string describe(const WalkEvent& e)
{
    static const char* kinds[] = {"start", "push", "close", "pop"};
    std::ostringstream out;
    out << e.pass << " " << kinds[static_cast<int>(e.kind)] << " e" << e.edge << " v" << e.vertex;
    if (!e.stack.empty())
        out << " cur " << e.current << " trail " << e.trailStart;
    out << " [" << joined(e.stack) << "] (" << joined(e.result) << ")";
    return out.str();
}

TEST(WalkEulerCycle, TraceOfTwoTrianglesStepsBack)
{
    std::vector<std::string> trace;
    WalkEulerCycle({{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}},
                   [&](const WalkEvent& e) { trace.push_back(describe(e)); });
    const std::vector<std::string> expected = {
        "0 start e1 v2 cur 2 trail 1 [1 2] ()",
        "1 push e2 v3 cur 3 trail 1 [1 2 3] ()",
        "1 close e3 v1 cur 3 trail 3 [1 2 3] (1)",
        "2 pop e0 v3 cur 2 trail 2 [1 2] (1 3)",
        "3 pop e0 v2 cur 1 trail 1 [1] (1 3 2)",
        "4 push e4 v4 cur 4 trail 1 [1 4] (1 3 2)",
        "4 push e5 v5 cur 5 trail 1 [1 4 5] (1 3 2)",
        "4 close e6 v1 cur 5 trail 5 [1 4 5] (1 3 2 1)",
        "5 pop e0 v5 cur 4 trail 4 [1 4] (1 3 2 1 5)",
        "6 pop e0 v4 cur 1 trail 1 [1] (1 3 2 1 5 4)",
        "7 pop e0 v1 [] (1 3 2 1 5 4 1)",
    };
    EXPECT_EQ(trace, expected);
}

TEST(WalkEulerCycle, SecondTestUsesTheToEnd)
{
    // Pass 1 pushes 3 from edge 3; only pass 2 finds edge 2 through its to-end.
    std::vector<std::string> trace;
    WalkEulerCycle({{1, 2}, {1, 3}, {2, 3}}, [&](const WalkEvent& e) { trace.push_back(describe(e)); });
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[1], "1 push e3 v3 cur 3 trail 1 [1 2 3] ()");
    EXPECT_EQ(trace[2], "2 close e2 v1 cur 3 trail 3 [1 2 3] (1)");
}

TEST(WalkEulerCycle, EmptyEdgeListGivesNothing)
{
    EXPECT_TRUE(WalkEulerCycle({}).empty());
    EXPECT_TRUE(DegreesAllEven(5, {}));
}

TEST(WalkEulerCycle, DisconnectedEdgesEndTheWalkWhenTheStackEmpties)
{
    // The second triangle shares no vertex with edge 1: only the first is listed.
    const std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}};
    EXPECT_EQ(joined(WalkEulerCycle(edges)), "1 3 2 1");
    EXPECT_TRUE(DegreesAllEven(6, asText(edges)));
}

TEST(WalkEulerCycle, KeepsVertexNumbersWholeAndUsesNoZeroMark)
{
    // 256 would be 0 in 8 bits; vertex 0 must not match a used edge.
    EXPECT_EQ(joined(WalkEulerCycle({{256, 300}, {300, 0}, {0, 256}})), "256 0 300 256");
}

TEST(WalkEulerCycle, LongCycleUsesEveryEdge)
{
    std::vector<Edge> ring;
    const int m = 500;
    for (int i = 1; i <= m; ++i)
        ring.emplace_back(i, i % m + 1);
    const auto sequence = WalkEulerCycle(ring);
    ASSERT_EQ(sequence.size(), static_cast<std::size_t>(m + 1));
    EXPECT_EQ(sequence.front(), 1);
    EXPECT_EQ(sequence.back(), 1);
}

TEST(DegreesAllEven, ComparesTextsExactly)
{
    // "01" and " 1" name no vertex; an edge above the vertex count counts only its other end.
    EXPECT_TRUE(DegreesAllEven(2, {{"01", " 1"}}));
    EXPECT_FALSE(DegreesAllEven(2, {{"1", "5"}}));
    EXPECT_TRUE(DegreesAllEven(2, {{"5", "6"}, {"", ""}}));
    EXPECT_FALSE(DegreesAllEven(1, {{"1", "1"}}));  // a loop counts once
}

}  // namespace
}  // namespace grafokhod

/*
 * Checks the Euler walk and the even-degree test against answers small enough to follow by hand. A
 * table gives each edge list its expected warning and vertex sequence. The trace helper replays
 * recorded steps through ApplyWalkStep, so the order of steps and the stack, trail and result
 * after each can be compared as text. WalkStateAt is tried at the start, in the middle and past
 * the end of one recording. The remaining cases cover empty, disconnected and long lists, unusual
 * vertex numbers, and cell texts that name no vertex.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "graph/cycle_search.h"
#include "graph/parity.h"
#include "model/convert.h"
#include "row_name.h"
#include "wording/walk_trace.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// CellDegreesAllEven takes the ends as cell texts while the walk takes numbers; this lets one edge
// list feed both.
std::vector<EdgeText> asText(const std::vector<Edge>& edges)
{
    std::vector<EdgeText> texts;
    for (const auto& [a, b] : edges)
        texts.emplace_back(IntToStr(a), IntToStr(b));
    return texts;
}

struct Example {
    const char* name;
    int vertexCount;
    std::vector<Edge> edges;
    bool warning;
    const char* sequence;
};

class WorkedExamples : public testing::TestWithParam<Example> { };

TEST_P(WorkedExamples, WarningAndSequence)
{
    const Example& e = GetParam();
    EXPECT_EQ(!CellDegreesAllEven(e.vertexCount, asText(e.edges)), e.warning);
    // Vertices are listed as the walk closes and steps back, so a cycle reads in reverse: 1-2,
    // 2-3, 3-1 gives "1 3 2 1".
    EXPECT_EQ(JoinedNumbers(WalkEulerCycle(e.edges)), e.sequence);
}

// Where a warning is due, the sequence need not follow edges. The star goes to 2 and steps back,
// then does the same with 3 and 4, which gives "2 3 4 1" although 2 and 3 are not joined.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedExamples,
    testing::Values(
        Example{"Triangle", 3, {{1, 2}, {2, 3}, {3, 1}}, false, "1 3 2 1"},
        Example{"TriangleClosingEarly", 3, {{1, 2}, {1, 3}, {2, 3}}, false, "1 3 2 1"},
        Example{"Square", 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, false, "1 4 3 2 1"},
        Example{"SquareFromThree", 4, {{3, 4}, {1, 2}, {4, 1}, {2, 3}}, false, "3 2 1 4 3"},
        Example{"TwoTriangles", 5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}, false, "1 3 2 1 5 4 1"},
        Example{"TwoTrianglesShuffled", 5, {{1, 4}, {2, 3}, {1, 2}, {5, 1}, {3, 1}, {4, 5}}, false, "1 5 4 1 3 2 1"},
        Example{"TwoTrianglesFromTwo", 5, {{2, 3}, {1, 4}, {3, 1}, {4, 5}, {1, 2}, {5, 1}}, false, "2 1 4 5 1 3 2"},
        Example{"CompleteFive",
                5,
                {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}},
                false,
                "1 5 3 1 4 2 5 4 3 2 1"},
        Example{"DoubleEdge", 2, {{1, 2}, {2, 1}}, false, "1 2 1"},
        Example{"TriangleLoopLast", 3, {{1, 2}, {2, 3}, {3, 1}, {1, 1}}, true, "1 3 2 1 1"},
        Example{"TriangleLoopFirst", 3, {{1, 1}, {1, 2}, {2, 3}, {3, 1}}, true, "1 3 2 1 1"},
        Example{"LoopAlone", 1, {{1, 1}}, true, "1 1"}, Example{"SingleEdge", 2, {{1, 2}}, true, "2 1"},
        Example{"PathOfTwo", 3, {{1, 2}, {2, 3}}, true, "3 2 1"},
        Example{"PathOfThree", 4, {{1, 2}, {2, 3}, {3, 4}}, true, "4 3 2 1"},
        Example{"Star", 4, {{1, 2}, {1, 3}, {1, 4}}, true, "2 3 4 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step with the state after it, rebuilt from the recorded steps.
std::vector<std::string> trace(const std::vector<Edge>& edges)
{
    // The position of each word must match the numeric value of the step's kind.
    static const char* kinds[] = {"start", "push", "close", "pop"};
    std::vector<WalkStep> steps;
    WalkEulerCycle(edges, &steps);
    std::vector<std::string> lines;
    WalkState state;
    for (const WalkStep& step : steps) {
        ApplyWalkStep(state, step, edges);
        std::ostringstream out;
        out << step.pass << " " << kinds[static_cast<int>(step.kind)] << " e" << step.edge << " v" << step.vertex;
        // The last pop empties the stack, and then there is no current vertex or trail to show, as
        // in the line "7 pop e0 v1 []".
        if (!state.stack.empty())
            out << " cur " << state.current << " trail " << state.trailStart;
        out << " [" << JoinedNumbers(state.stack) << "] (" << JoinedNumbers(state.result) << ")";
        lines.push_back(out.str());
    }
    return lines;
}

TEST(WalkEulerCycle, TraceOfTwoTrianglesStepsBack)
{
    // Edges are numbered from 1, and e0 marks a pop, which uses no edge. Closing e3 lists vertex 1
    // without pushing it and moves the trail to 3. Two pops lead back to vertex 1, where e4 is
    // still unused, so the second triangle is walked before the final 1 is listed.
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
    EXPECT_EQ(trace({{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}}), expected);
}

TEST(WalkEulerCycle, SecondTestUsesTheToEnd)
{
    // Pass 1 pushes 3 from edge 3; only pass 2 finds edge 2 through its to-end.
    const std::vector<std::string> lines = trace({{1, 2}, {1, 3}, {2, 3}});
    // Stops the test here if the trace is short, since the next lines index into it.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "1 push e3 v3 cur 3 trail 1 [1 2 3] ()");
    EXPECT_EQ(lines[2], "2 close e2 v1 cur 3 trail 3 [1 2 3] (1)");
}

TEST(WalkStateAt, JumpsAnywhereAndListsTheEdgesWalked)
{
    const std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}};
    std::vector<WalkStep> steps;
    WalkEulerCycle(edges, &steps);
    // One start, three pushes, two closes and five pops.
    ASSERT_EQ(steps.size(), 11u);
    const WalkState before = WalkStateAt(edges, steps, 0);
    EXPECT_TRUE(before.stack.empty());
    EXPECT_TRUE(before.used.empty());
    // After seven steps edge 5 has just been pushed and edge 6 has not yet closed the second
    // triangle.
    const WalkState middle = WalkStateAt(edges, steps, 7);
    EXPECT_EQ(JoinedNumbers(middle.stack), "1 4 5");
    EXPECT_EQ(JoinedNumbers(middle.used), "1 2 3 4 5");
    const WalkState end = WalkStateAt(edges, steps, 1000);  // clamped to the last step
    EXPECT_EQ(end.steps, 11u);
    EXPECT_EQ(JoinedNumbers(end.result), "1 3 2 1 5 4 1");
    EXPECT_EQ(JoinedNumbers(end.used), "1 2 3 4 5 6");
}

TEST(WalkEulerCycle, EmptyEdgeListGivesNothing)
{
    EXPECT_TRUE(WalkEulerCycle({}).empty());
    EXPECT_TRUE(CellDegreesAllEven(5, {}));
}

TEST(WalkEulerCycle, DisconnectedEdgesEndTheWalkWhenTheStackEmpties)
{
    // The second triangle shares no vertex with edge 1: only the first is listed.
    const std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}};
    EXPECT_EQ(JoinedNumbers(WalkEulerCycle(edges)), "1 3 2 1");
    // Parity says nothing about connection: the degrees are all even, so no warning is due
    // although three edges stay unwalked.
    EXPECT_TRUE(CellDegreesAllEven(6, asText(edges)));
}

TEST(WalkEulerCycle, KeepsVertexNumbersWholeAndUsesNoZeroMark)
{
    // 256 would be 0 in 8 bits; vertex 0 must not match a used edge.
    EXPECT_EQ(JoinedNumbers(WalkEulerCycle({{256, 300}, {300, 0}, {0, 256}})), "256 0 300 256");
}

TEST(WalkEulerCycle, LongCycleUsesEveryEdge)
{
    std::vector<Edge> ring;
    const int m = 500;
    // The remainder wraps the last edge round to 500-1, so the 500 edges form one cycle and the
    // sequence has 501 entries.
    for (int i = 1; i <= m; ++i)
        ring.emplace_back(i, i % m + 1);
    const auto sequence = WalkEulerCycle(ring);
    ASSERT_EQ(sequence.size(), static_cast<std::size_t>(m + 1));
    EXPECT_EQ(sequence.front(), 1);
    EXPECT_EQ(sequence.back(), 1);
}

TEST(CellDegreesAllEven, ComparesTextsExactly)
{
    // "01" and " 1" name no vertex; an edge above the vertex count counts only its other end.
    EXPECT_TRUE(CellDegreesAllEven(2, {{"01", " 1"}}));
    // Vertex 5 lies above the count of 2, so only vertex 1 is counted, with the odd degree 1.
    EXPECT_FALSE(CellDegreesAllEven(2, {{"1", "5"}}));
    EXPECT_TRUE(CellDegreesAllEven(2, {{"5", "6"}, {"", ""}}));
    // For the same reason the table above expects a warning for the triangles with a loop.
    EXPECT_FALSE(CellDegreesAllEven(1, {{"1", "1"}}));  // a loop counts once
}

}  // namespace
}  // namespace grafokhod

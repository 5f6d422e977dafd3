// Why a graph is or is not Eulerian, and a student's sequence checked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

#include "graph/analysis.h"
#include "graph/sequence_check.h"
#include "model/convert.h"
#include "row_name.h"
#include "wording/analysis_text.h"
#include "wording/phrases.h"
#include "wording/sequence_text.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// Puts each component in braces with nothing between them, so two pieces read "{1 2 3}{4 5 6}". An
// analysis without components gives an empty string, which is what the NoEdges row expects.
std::string components(const Analysis& a)
{
    std::string text;
    for (const auto& component : a.components)
        text += "{" + JoinedNumbers(component) + "}";
    return text;
}

// One graph with its expected analysis. Lists are held as the text JoinedNumbers makes of them,
// numbers parted by single blanks and an empty list as "", so a row stays short and a failed
// comparison is readable.
struct AnalysisCase {
    // Becomes the last part of the test's name, so within one table it must be unique and made of
    // letters and digits, or GoogleTest refuses to register the tests.
    const char* name;
    // The vertex count asked for, which the edges may exceed: EndAboveTheCountWidens asks for 2,
    // has an edge to 3 and expects three degrees.
    int n;
    std::vector<Edge> edges;
    Verdict verdict;
    // The degrees in vertex order, starting at vertex 1. A loop adds two: in LoopCountsTwo vertex
    // 1 has edges 1-2 and 3-1 plus a loop, so 1 + 1 + 2 = 4.
    const char* degrees;
    const char* odd;
    // Vertices no edge touches. They are left out of the components and do not spoil a cycle:
    // IsolatedVertexBeside lists 4 here, yet its verdict is Cycle.
    const char* isolated;
    const char* components;
    const char* reasonHas;  // a fragment the reason must hold
};

// Carries only the parameter. The instantiated tests run as suite "Table/Analyze", so the plain
// TEST(Analyze, ...) tests below form a separate suite and do not use this fixture.
class Analyze : public testing::TestWithParam<AnalysisCase> { };

// Compares the analysis with the row, then has CheckSequence walk the example. The tables hold no
// expected example, because a graph can have many valid walks; being accepted by the checker is
// the condition instead.
TEST_P(Analyze, VerdictDegreesComponentsAndReason)
{
    const AnalysisCase& c = GetParam();
    const Analysis a = AnalyzeGraph(c.n, c.edges);
    EXPECT_EQ(a.verdict, c.verdict);
    EXPECT_EQ(JoinedNumbers(a.degrees), c.degrees);
    EXPECT_EQ(JoinedNumbers(a.odd), c.odd);
    EXPECT_EQ(JoinedNumbers(a.isolated), c.isolated);
    EXPECT_EQ(components(a), c.components);
    // Only a fragment is compared here, so wording outside it can change without touching this
    // table. The Reason table below compares whole texts.
    EXPECT_NE(ReasonText(a).find(c.reasonHas), std::string::npos) << ReasonText(a);
    // The example walks every edge once, as the checker sees it.
    if (a.verdict == Verdict::None) {
        EXPECT_TRUE(a.example.empty());
        EXPECT_FALSE(a.pathEnds);
    } else {
        // Takes the count from the analysis rather than c.n: where the edges widened the graph,
        // the example visits vertices above c.n, such as vertex 3 when c.n is 2.
        const SequenceCheck check = CheckSequence(a.vertexCount, c.edges, a.example);
        EXPECT_TRUE(check.correct) << CheckMessage(check, c.edges) << " for " << JoinedNumbers(a.example);
        // The checker derives the kind from the walk itself, so this catches a closed walk
        // reported as a path, or an open one reported as a cycle.
        EXPECT_EQ(check.kind, a.verdict);
    }
    if (a.verdict == Verdict::Path) {
        // Must stop the test when the ends are absent, since the next two lines dereference the
        // optional.
        ASSERT_TRUE(a.pathEnds);
        // The ends are ordered: first is where the example starts, second where it stops. For
        // PathOfThreeEdges the reason says "из 1 в 4", and the walk has to run in that direction
        // too.
        EXPECT_EQ(a.example.front(), a.pathEnds->first);
        EXPECT_EQ(a.example.back(), a.pathEnds->second);
    }
}

// The rows take the verdict's causes apart. TwoPieces has only even degrees and fails on
// connectivity alone, Star is connected and fails on its four odd vertices, PiecesWithOddVertices
// fails on both and must mention both. NoEdges has neither odd vertices nor several pieces, yet
// its verdict is None because there is nothing to walk.
INSTANTIATE_TEST_SUITE_P(
    Table, Analyze,
    testing::Values(AnalysisCase{"TwoTriangles",
                                 5,
                                 {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}},
                                 Verdict::Cycle,
                                 "4 2 2 2 2",
                                 "",
                                 "",
                                 "{1 2 3 4 5}",
                                 "степень каждой вершины чётна"},
                    AnalysisCase{"TwoPieces",
                                 6,
                                 {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}},
                                 Verdict::None,
                                 "2 2 2 2 2 2",
                                 "",
                                 "",
                                 "{1 2 3}{4 5 6}",
                                 "2 несвязанных частях: {1, 2, 3} и {4, 5, 6}"},
                    AnalysisCase{"PathOfThreeEdges",
                                 4,
                                 {{1, 2}, {2, 3}, {3, 4}},
                                 Verdict::Path,
                                 "1 2 2 1",
                                 "1 4",
                                 "",
                                 "{1 2 3 4}",
                                 "из 1 в 4"},
                    AnalysisCase{"PathBetweenOneAndTwo",
                                 4,
                                 {{2, 3}, {3, 4}, {4, 2}, {1, 2}},
                                 Verdict::Path,
                                 "1 3 2 2",
                                 "1 2",
                                 "",
                                 "{1 2 3 4}",
                                 "из 1 в 2"},
                    AnalysisCase{"Star",
                                 4,
                                 {{1, 2}, {1, 3}, {1, 4}},
                                 Verdict::None,
                                 "3 1 1 1",
                                 "1 2 3 4",
                                 "",
                                 "{1 2 3 4}",
                                 "у вершин 1, 2, 3 и 4 (их 4)"},
                    AnalysisCase{"NoEdges", 3, {}, Verdict::None, "0 0 0", "", "1 2 3", "", "нет рёбер"},
                    AnalysisCase{"IsolatedVertexBeside",
                                 4,
                                 {{1, 2}, {2, 3}, {3, 1}},
                                 Verdict::Cycle,
                                 "2 2 2 0",
                                 "",
                                 "4",
                                 "{1 2 3}",
                                 "эйлеров цикл есть"},
                    AnalysisCase{"LoopCountsTwo",
                                 3,
                                 {{1, 2}, {2, 3}, {3, 1}, {1, 1}},
                                 Verdict::Cycle,
                                 "4 2 2",
                                 "",
                                 "",
                                 "{1 2 3}",
                                 "эйлеров цикл есть"},
                    AnalysisCase{"LoopAlone", 1, {{1, 1}}, Verdict::Cycle, "2", "", "", "{1}", "эйлеров цикл есть"},
                    AnalysisCase{"DoubleEdge", 2, {{1, 2}, {2, 1}}, Verdict::Cycle, "2 2", "", "", "{1 2}", "чётна"},
                    AnalysisCase{"PiecesWithOddVertices",
                                 5,
                                 {{1, 2}, {3, 4}, {4, 5}},
                                 Verdict::None,
                                 "1 1 1 2 1",
                                 "1 2 3 5",
                                 "",
                                 "{1 2}{3 4 5}",
                                 "Кроме того, нечётная степень у вершин 1, 2, 3 и 5"},
                    AnalysisCase{"EndAboveTheCountWidens",
                                 2,
                                 {{1, 2}, {2, 3}, {3, 1}},
                                 Verdict::Cycle,
                                 "2 2 2",
                                 "",
                                 "",
                                 "{1 2 3}",
                                 "чётна"}),
    [](const auto& info) { return std::string(info.param.name); });

// The graph is the cycle 1-2-3-4 with its edges listed out of order. A walk from any of its
// vertices would satisfy the checker, so the start needs a test of its own: edge one is {3, 4},
// hence the cycle starts and ends at 3.
TEST(Analyze, ExampleCycleStartsAtEdgeOnesFromVertex)
{
    const Analysis a = AnalyzeGraph(4, {{3, 4}, {1, 2}, {4, 1}, {2, 3}});
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(a.example.empty());
    EXPECT_EQ(a.example.front(), 3);
    EXPECT_EQ(a.example.back(), 3);
}

// The third argument of AnalyzeGraph says whether the program's own search warned. The reason gets
// an extra sentence when that outcome is at odds with the verdict, and also for a graph without
// edges.
TEST(Analyze, SaysWhereTheProgramsOwnSearchDisagrees)
{
    // A loop counts once in the program's parity test: it warns on an Eulerian graph ...
    const Analysis loop = AnalyzeGraph(3, {{1, 2}, {2, 3}, {3, 1}, {1, 1}}, true);
    // The true degrees are 4, 2, 2, so a cycle exists. With the loop counted once vertex 1 has 3,
    // which is why the text must name vertex 1 as the one whose parity differs.
    EXPECT_NE(ReasonText(loop).find("всё же предупреждает"), std::string::npos) << ReasonText(loop);
    EXPECT_NE(ReasonText(loop).find("у вершины 1"), std::string::npos) << ReasonText(loop);
    // ... and keeps quiet where a loop makes a degree odd.
    const Analysis quiet = AnalyzeGraph(2, {{1, 2}, {2, 2}}, false);
    // The true degrees are 1 and 3, both odd, so the verdict is a path. Counting the loop once
    // would give vertex 2 a degree of 2.
    EXPECT_EQ(quiet.verdict, Verdict::Path);
    EXPECT_NE(ReasonText(quiet).find("не предупреждает"), std::string::npos) << ReasonText(quiet);
    // Agreement adds nothing.
    EXPECT_EQ(ReasonText(AnalyzeGraph(3, {{1, 2}, {2, 3}, {3, 1}}, false)),
              ReasonText(AnalyzeGraph(3, {{1, 2}, {2, 3}, {3, 1}})));
    EXPECT_NE(ReasonText(AnalyzeGraph(2, {}, false)).find("без рёбер ничего не выводит"), std::string::npos);
}

// Vertices are numbered from 1. An end above the count widens the graph, but an end below 1 has no
// vertex to stand for and is refused with an exception.
TEST(Analyze, RefusesEndsBelowOne)
{
    EXPECT_THROW(AnalyzeGraph(3, {{0, 1}}), std::invalid_argument);
}

// Up to nine edges on vertices 1..n, loops and repeated edges included.
std::vector<Edge> randomEdges(std::mt19937& random, int n)
{
    std::vector<Edge> edges;
    // Gives 0 to 9, so graphs without edges turn up among the random ones and the callers have to
    // allow for them.
    const int m = static_cast<int>(random() % 10);
    // Both ends are drawn independently from 1..n, which is how loops and repeated edges arise. n
    // must be at least 1, as it is the divisor; casting it to unsigned keeps the remainder
    // unsigned.
    for (int i = 0; i < m; ++i)
        edges.emplace_back(1 + static_cast<int>(random() % static_cast<unsigned>(n)),
                           1 + static_cast<int>(random() % static_cast<unsigned>(n)));
    return edges;
}

// Checks the verdict in both directions: a positive one must come with a walk the checker accepts,
// and a negative one must have a visible cause.
TEST(Analyze, RandomGraphsVerdictAgreesWithTheExample)
{
    // The seed is fixed, so the sequence of graphs repeats from run to run and the round number in
    // a failure message is enough to find the graph again.
    std::mt19937 random(11);
    for (int round = 0; round < 500; ++round) {
        const int n = 1 + static_cast<int>(random() % 7);
        const std::vector<Edge> edges = randomEdges(random, n);
        const Analysis a = AnalyzeGraph(n, edges);
        if (a.verdict != Verdict::None) {
            // Passing n is enough here, because randomEdges draws no end above n and the graph is
            // never widened.
            ASSERT_TRUE(CheckSequence(n, edges, a.example).correct) << "round " << round;
        } else {
            // These are the three obstacles to an Eulerian path: nothing to walk, edges in
            // separate pieces, or too many odd vertices. The number of odd vertices in a graph is
            // even, so more than two means at least four.
            ASSERT_TRUE(edges.empty() || a.components.size() > 1 || a.odd.size() > 2) << "round " << round;
        }
    }
}

// The parts, taken one by one, give what the whole analysis gives; the verdict alone computes neither
// the example nor the covering walks.
TEST(Analyze, PartsAddUpToTheWhole)
{
    std::mt19937 random(29);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 7);
        const std::vector<Edge> edges = randomEdges(random, n);
        // Goes through the three states of the optional: rounds 0, 4, 8 give true, rounds 2, 6, 10
        // give false, and odd rounds give no value. Whole and parts get the same one, so the
        // reasons can be compared.
        const std::optional<bool> warns = round % 2 == 0 ? std::optional<bool>(round % 4 == 0) : std::nullopt;
        const Analysis whole = AnalyzeGraph(n, edges, warns);
        // Not const, since AddExample and AddCoveringWalks fill in this same object. Both are
        // handed the edges again and must get the list the verdict was made from.
        Analysis parts = EulerVerdict(n, edges, warns);
        ASSERT_TRUE(parts.example.empty() && !parts.eulerize && !parts.semiEulerize) << "round " << round;
        ASSERT_EQ(parts.verdict, whole.verdict) << "round " << round;
        // Compared before the example and the walks are added, which shows that the reason needs
        // neither of them.
        ASSERT_EQ(ReasonText(parts), ReasonText(whole)) << "round " << round;
        ASSERT_EQ(parts.degrees, whole.degrees) << "round " << round;
        ASSERT_EQ(parts.components, whole.components) << "round " << round;
        AddExample(parts, edges);
        ASSERT_EQ(parts.example, whole.example) << "round " << round;
        AddCoveringWalks(parts, edges);
        // Presence is compared first, so that inside the if both sides can be dereferenced. The
        // semiEulerize pair is read under the same condition: the two walks are expected to be
        // present together.
        ASSERT_EQ(parts.eulerize.has_value(), whole.eulerize.has_value()) << "round " << round;
        if (whole.eulerize) {
            ASSERT_EQ(parts.eulerize->repeat, whole.eulerize->repeat) << "round " << round;
            ASSERT_EQ(parts.eulerize->route, whole.eulerize->route) << "round " << round;
            ASSERT_EQ(parts.semiEulerize->repeat, whole.semiEulerize->repeat) << "round " << round;
            ASSERT_EQ(parts.semiEulerize->route, whole.semiEulerize->route) << "round " << round;
        }
    }
}

// ---- Sequences -------------------------------------------------------------

// The reason in whole, over the graphs whose sentences can go wrong: pieces,
// a star, loops (which keep a vertex's parity), four odd vertices, a
// repeated edge, and the window's search that counts a loop once.
struct ReasonCase {
    const char* name;
    int n;
    std::vector<Edge> edges;
    // No value means the search's outcome is not given, and the reason is silent about it. In
    // RepeatedEdge false agrees with the verdict and likewise adds nothing.
    std::optional<bool> programWarns;
    const char* reason;
};

class Reason : public testing::TestWithParam<ReasonCase> { };

// The verdict alone is enough to word the reason, so EulerVerdict is used and neither an example
// nor covering walks are computed.
TEST_P(Reason, SaysWhatIsTrueOfTheGraph)
{
    const ReasonCase& c = GetParam();
    EXPECT_EQ(ReasonText(EulerVerdict(c.n, c.edges, c.programWarns)), c.reason);
}

// In TwoLoopsDoNotChangeTheSearchsParity the true degrees are 6, 4, 2. With loops counted once
// they are 4, 3, 2: two loops at vertex 1 cancel out and only vertex 2 changes parity, so only
// vertex 2 may be named. In PiecesWithTwoOddVertices two odd vertices would suit a path, but the
// separate pieces rule it out and so come first in the text.
INSTANTIATE_TEST_SUITE_P(
    Table, Reason,
    testing::Values(
        ReasonCase{"PiecesWithTwoOddVertices",
                   5,
                   {{1, 2}, {2, 3}, {3, 1}, {4, 5}},
                   std::nullopt,
                   "Рёбра лежат в 2 несвязанных частях: {1, 2, 3} и {4, 5}. Один маршрут не может пройти по рёбрам "
                   "разных частей. Кроме того, нечётная степень у вершин 4 и 5."},
        ReasonCase{"Star",
                   4,
                   {{1, 2}, {1, 3}, {1, 4}},
                   std::nullopt,
                   "Все рёбра связаны, но нечётная степень у вершин 1, 2, 3 и 4 (их 4). В эйлеровом цикле нечётных "
                   "вершин нет, а в эйлеровом пути их ровно две."},
        ReasonCase{"TwoLoopsKeepTheParity",
                   3,
                   {{1, 1}, {1, 1}, {1, 2}, {2, 3}},
                   std::nullopt,
                   "Все рёбра связаны, но нечётная степень у вершин 1 и 3: эйлерова цикла нет, а эйлеров путь есть — "
                   "из 1 в 3."},
        ReasonCase{"TwoLoopsDoNotChangeTheSearchsParity",
                   3,
                   {{1, 2}, {2, 3}, {3, 1}, {1, 1}, {1, 1}, {2, 2}},
                   true,
                   "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть. «Найти эйлеров "
                   "цикл» всё же предупреждает, что граф не эйлеров. Петлю он считает за одно ребро, поэтому по его "
                   "счёту чётность степени у вершины 2 другая."},
        ReasonCase{"FourOddVertices",
                   5,
                   {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
                   std::nullopt,
                   "Все рёбра связаны, но нечётная степень у вершин 2, 3, 4 и 5 (их 4). В эйлеровом цикле нечётных "
                   "вершин нет, а в эйлеровом пути их ровно две."},
        ReasonCase{"RepeatedEdge",
                   2,
                   {{1, 2}, {2, 1}},
                   false,
                   "Все рёбра связаны между собой, и степень каждой вершины чётна: эйлеров цикл есть."},
        ReasonCase{"NoEdges",
                   3,
                   {},
                   false,
                   "В графе нет рёбер, обходить нечего: эйлерова цикла нет. «Найти эйлеров цикл» на графе без рёбер "
                   "ничего не выводит и не предупреждает."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reason, ContinuesInLowerCaseAfterAColon)
{
    EXPECT_EQ(ReasonAfterColon(EulerVerdict(4, {{1, 2}, {1, 3}, {1, 4}})),
              "все рёбра связаны, но нечётная степень у вершин 1, 2, 3 и 4 (их 4). В эйлеровом цикле нечётных "
              "вершин нет, а в эйлеровом пути их ровно две.");
    // In UTF-8 these letters take two bytes, and from Р to р both bytes change, so lowering the
    // case cannot be done by altering a single byte.
    EXPECT_EQ(LowerFirst("Рёбра"), "рёбра");
    // Ё lies outside the run А to Я in Unicode, and its distance to ё differs from that of the
    // other letters, so it needs its own check. Я below is the last letter of the run.
    EXPECT_EQ(LowerFirst("Ёж"), "ёж");
    EXPECT_EQ(LowerFirst("Я"), "я");
    EXPECT_EQ(LowerFirst("Abc"), "abc");
}

// Raising and then lowering the first letter must give the word back. That includes texts with no
// letter to change, "1 2" and the empty string, which have to pass through both functions
// untouched.
TEST(Phrases, FirstLetterInEitherCase)
{
    for (const char* word : {"эйлеров", "нет", "ёж", "рёбра", "abc", "1 2", ""})
        EXPECT_EQ(LowerFirst(UpperFirst(word)), word) << word;
    // Together with "нет" this covers both halves of the alphabet: from э to Э both UTF-8 bytes
    // change, from н to Н only the second.
    EXPECT_EQ(UpperFirst("эйлеров"), "Эйлеров");
    EXPECT_EQ(UpperFirst("нет"), "Нет");
    EXPECT_EQ(UpperFirst("ёж"), "Ёж");
    EXPECT_EQ(UpperFirst("я"), "Я");
    EXPECT_EQ(UpperFirst("abc"), "Abc");
    EXPECT_EQ(VerdictSentence(EulerVerdict(3, {{1, 2}, {2, 3}, {3, 1}})), "Эйлеров цикл есть.");
    EXPECT_EQ(VerdictSentence(EulerVerdict(4, {{1, 2}, {1, 3}, {1, 4}})), "Нет ни эйлерова цикла, ни эйлерова пути.");
}

// Every long list a sentence holds is shortened by one rule, "… и ещё N",
// past the number of items asked for, whatever names the vertices have; a
// list of no more items stays a sentence's list ("a, b и c").
struct ShortenedCase {
    const char* name;
    // Wraps the call under test, so that one table can hold ReasonText, CheckMessage and
    // CoveringSentence although their arguments differ. The limit on items shown is fixed inside
    // each lambda.
    std::function<std::string(const VertexNames&)> text;
    bool named;  // the vertices named "v1", "v2", ... as another tool's file names them
    const char* expected;
};

class ShortenedLists : public testing::TestWithParam<ShortenedCase> { };

// Runs the row's call with either named or plain numbered vertices, so the same shortening can be
// checked for both.
TEST_P(ShortenedLists, CutPastTheItemsShown)
{
    // Indexed by vertex number, hence the empty entry at 0. VertexNames is given the address of
    // the vector, which being static outlives the call.
    static const std::vector<std::string> names = {"", "v1", "v2", "v3", "v4", "v5", "v6", "v7"};
    const ShortenedCase& c = GetParam();
    EXPECT_EQ(c.text(c.named ? VertexNames(&names) : VertexNames()), c.expected);
}

const std::vector<Edge> kStar = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};  // six odd vertices
// A triangle and two single edges: three pieces, with 4, 5, 6 and 7 as the odd vertices, so both
// lists in the reason exceed a limit of 2.
const std::vector<Edge> kThreePieces = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {6, 7}};

// Walks only 1-2, leaving four edges of the star. With a limit of 1 the message shows v1–v3 and
// counts the other 3.
SequenceCheck walkedOneEdgeOfTheStar()
{
    return CheckSequence(6, kStar, {1, 2});
}

// The number after "и ещё" is what was cut, while "(их N)" stays the total: six odd vertices with
// two shown give 4 and 6. AsManyAsShownStay sets the limit to the exact length, where nothing may
// be cut. In PiecesAndInsideThem the limit works separately on the list of pieces and within each
// piece.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortenedLists,
    testing::Values(
        ShortenedCase{"OddVertices", [](const VertexNames& n) { return ReasonText(EulerVerdict(6, kStar), n, 2); },
                      false,
                      "Все рёбра связаны, но нечётная степень у вершин 1, 2 … и ещё 4 (их 6). В эйлеровом цикле "
                      "нечётных вершин нет, а в эйлеровом пути их ровно две."},
        ShortenedCase{"OddVerticesByName",
                      [](const VertexNames& n) { return ReasonText(EulerVerdict(6, kStar), n, 2); }, true,
                      "Все рёбра связаны, но нечётная степень у вершин v1, v2 … и ещё 4 (их 6). В эйлеровом цикле "
                      "нечётных вершин нет, а в эйлеровом пути их ровно две."},
        ShortenedCase{"AsManyAsShownStay",
                      [](const VertexNames& n) { return ReasonText(EulerVerdict(6, kStar), n, 6); }, false,
                      "Все рёбра связаны, но нечётная степень у вершин 1, 2, 3, 4, 5 и 6 (их 6). В эйлеровом цикле "
                      "нечётных вершин нет, а в эйлеровом пути их ровно две."},
        ShortenedCase{"PiecesAndInsideThem",
                      [](const VertexNames& n) { return ReasonText(EulerVerdict(7, kThreePieces), n, 2); }, false,
                      "Рёбра лежат в 3 несвязанных частях: {1, 2 … и ещё 1}, {4, 5} … и ещё 1. Один маршрут не "
                      "может пройти по рёбрам разных частей. Кроме того, нечётная степень у вершин 4, 5 … и ещё 2 "
                      "(их 4)."},
        ShortenedCase{"EdgesNeverWalked",
                      [](const VertexNames& n) { return CheckMessage(walkedOneEdgeOfTheStar(), kStar, n, 1); }, true,
                      "неверно: не пройдены рёбра v1–v3 … и ещё 3"},
        ShortenedCase{"EdgesTwiceAndTheRoute",
                      [](const VertexNames& n) {
                          // Returning to the start of the path 1-2-3-4 means walking its three
                          // edges again, so the route has six moves and seven vertices. The limits
                          // {2, 3} are for edges and route vertices: 3 - 2 leaves 1 edge, 7 - 3
                          // leaves 4 vertices.
                          Analysis a = EulerVerdict(4, {{1, 2}, {2, 3}, {3, 4}});
                          // Has to come before the dereference below, because EulerVerdict leaves
                          // eulerize empty.
                          AddCoveringWalks(a, {{1, 2}, {2, 3}, {3, 4}});
                          return CoveringSentence(*a.eulerize, true, n, {2, 3});
                      },
                      false,
                      "Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по рёбрам 1–2, 2–3 … и ещё 1: 1 2 "
                      "3 … и ещё 4"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    const char* numbers;  // the numbers read, or the error's text
};

class Parse : public testing::TestWithParam<ParseCase> { };

TEST_P(Parse, NumbersOrWhatIsWrong)
{
    const ParsedSequence parsed = ParseSequence(GetParam().text);
    // Folds both outcomes into one string, so a row needs a single expected text. Empty input
    // gives "" by way of an empty list, not through an error.
    EXPECT_EQ(parsed.error ? ParseErrorText(*parsed.error) : JoinedNumbers(parsed.numbers), GetParam().numbers);
}

// A hyphen is a separator here and never a minus sign, so "1-2" is two vertices. The Cyrillic row
// makes sure that an error quotes the whole two-byte character. The number in TooLarge does not
// fit a 32-bit int and is reported in full rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Table, Parse,
    testing::Values(ParseCase{"Blanks", "1 2  3 1", "1 2 3 1"}, ParseCase{"Hyphens", "1-2-3-1", "1 2 3 1"},
                    ParseCase{"Commas", "1,2, 3 ,1", "1 2 3 1"}, ParseCase{"Arrows", "1 → 2 → 3 → 1", "1 2 3 1"},
                    ParseCase{"AsciiArrows", "1->2=>3<-1", "1 2 3 1"}, ParseCase{"Dashes", "1–2—3‒1", "1 2 3 1"},
                    ParseCase{"LongArrow", "1⟶2", "1 2"}, ParseCase{"TabsAndCarriageReturn", "1\t2\r", "1 2"},
                    ParseCase{"Empty", "", ""}, ParseCase{"LeadingZero", "01 2", "1 2"},
                    ParseCase{"Letter", "1 a 2", "«a» — не номер вершины и не разделитель"},
                    ParseCase{"CyrillicLetter", "1 б", "«б» — не номер вершины и не разделитель"},
                    ParseCase{"Dot", "1.2", "«.» — не номер вершины и не разделитель"},
                    ParseCase{"TooLarge", "1 99999999999", "«99999999999» — слишком большое число"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    std::vector<int> sequence;
    bool correct;
    SequenceFault fault;
    // Moves are counted from 1: move k goes from element k - 1 of the sequence to element k,
    // counting elements from 0. It is 0 when the fault belongs to no single move, as with TooShort
    // and EdgesLeft, and when the sequence is correct.
    int step;
    const char* message;
    std::vector<int> unwalked;  // the edges never walked: of repeated ones, the latest copies
};

class Check : public testing::TestWithParam<CheckCase> { };

// Two triangles sharing vertex 1, and a second copy of the edge 2-3.
const std::vector<Edge> kGraph = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}, {3, 2}};

// The rows share kGraph, so the numbers in unwalked are positions in that list counted from 1: 4,
// 5, 6 are the second triangle and 7 is the second copy of 2-3.
TEST_P(Check, FirstWrongMoveOrEdgesLeft)
{
    const CheckCase& c = GetParam();
    const SequenceCheck check = CheckSequence(5, kGraph, c.sequence);
    EXPECT_EQ(check.correct, c.correct);
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.step, c.step);
    EXPECT_EQ(CheckMessage(check, kGraph), c.message);
    // Filled only when the walk itself was valid but incomplete. After a wrong move the list stays
    // empty, though edges are left then too.
    EXPECT_EQ(check.unwalked, c.unwalked);
}

// Copies of an edge are used up one at a time. EdgeWalkedAgain crosses 2-3 twice without fault and
// fails at move 5 on 1-3, which has one copy. ThirdCopyWalked fails at move 3, both copies being
// spent. OneCopyLeft crosses 2-3 once, which counts as edge 2 and leaves 7. ZeroAtTheStart blames
// move 1, since a bad first vertex has no move before it. Messages name the smaller end first, so
// edge {3, 1} reads 1–3.
INSTANTIATE_TEST_SUITE_P(
    Table, Check,
    testing::Values(
        CheckCase{"EdgeWalkedAgain",
                  {2, 1, 3, 2, 3, 1},
                  false,
                  SequenceFault::AlreadyWalked,
                  5,
                  "неверно: ход 5 (3 → 1): ребро 1–3 уже пройдено",
                  {}},
        CheckCase{"RepeatedEdgeWalkedTwice",
                  {2, 3, 2, 1, 3},
                  false,
                  SequenceFault::EdgesLeft,
                  0,
                  "неверно: не пройдены рёбра 1–4, 4–5, 1–5",
                  {4, 5, 6}},
        CheckCase{"NoSuchEdge",
                  {2, 3, 2, 1, 3, 4},
                  false,
                  SequenceFault::NoSuchEdge,
                  5,
                  "неверно: ход 5 (3 → 4): ребра 3–4 в графе нет",
                  {}},
        CheckCase{"ThirdCopyWalked",
                  {2, 3, 2, 3},
                  false,
                  SequenceFault::AlreadyWalked,
                  3,
                  "неверно: ход 3 (2 → 3): ребро 2–3 уже пройдено",
                  {}},
        CheckCase{"VertexOutside",
                  {1, 2, 9},
                  false,
                  SequenceFault::NotInGraph,
                  2,
                  "неверно: ход 2 (2 → 9): вершины 9 в графе нет",
                  {}},
        CheckCase{"ZeroAtTheStart",
                  {0, 1},
                  false,
                  SequenceFault::NotInGraph,
                  1,
                  "неверно: ход 1 (0 → 1): вершины 0 в графе нет",
                  {}},
        CheckCase{"OneVertex",
                  {1},
                  false,
                  SequenceFault::TooShort,
                  0,
                  "неверно: в последовательности меньше двух вершин",
                  {}},
        CheckCase{"OneCopyLeft",
                  {1, 2, 3, 1, 4, 5, 1},
                  false,
                  SequenceFault::EdgesLeft,
                  0,
                  "неверно: не пройдено ребро 2–3",
                  {7}},
        CheckCase{"EulerPath", {2, 3, 2, 1, 4, 5, 1, 3}, true, SequenceFault::None, 0, "верно: эйлеров путь", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cycle may start at a vertex other than that of the first edge, and edges may be walked against
// the direction they were written in: 2 1 3 2 does both.
TEST(Check, CycleAndPathKinds)
{
    const SequenceCheck cycle = CheckSequence(3, {{1, 2}, {2, 3}, {3, 1}}, {2, 1, 3, 2});
    EXPECT_TRUE(cycle.correct);
    EXPECT_EQ(cycle.kind, Verdict::Cycle);
    EXPECT_EQ(CheckMessage(cycle, {{1, 2}, {2, 3}, {3, 1}}), "верно: эйлеров цикл");
    const SequenceCheck path = CheckSequence(4, {{1, 2}, {2, 3}, {3, 4}}, {4, 3, 2, 1});
    EXPECT_TRUE(path.correct);
    EXPECT_EQ(path.kind, Verdict::Path);
    EXPECT_EQ(CheckMessage(path, {{1, 2}, {2, 3}, {3, 4}}), "верно: эйлеров путь");
    // The shortest sequence that can be correct: two equal numbers make one move, which uses up
    // the loop.
    const SequenceCheck loop = CheckSequence(1, {{1, 1}}, {1, 1});
    EXPECT_TRUE(loop.correct);
}

}  // namespace
}  // namespace grafokhod

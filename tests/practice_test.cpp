/*
 * Tests a click-by-click Euler walk trainer in three ways. Tables replay a short script of actions
 * on a small graph and compare one line of state and the exact Russian message. Random undirected
 * graphs then run against a referee that decides each click by brute force, and hint-led walks are
 * compared with Fleury's run and the sequence check. On small random directed graphs an exhaustive
 * search decides which clicks and starts must be refused. Vertices and the edge numbers shown to
 * the user count from 1, while vectors over edges are indexed from 0, so conversions by one recur
 * throughout.
 */
#include "graph/practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "graph/fleury.h"
#include "graph/sequence_check.h"
#include "row_name.h"
#include "walk_checks.h"
#include "wording/practice_text.h"
#include "wording/sequence_text.h"

namespace grafokhod {
namespace {

using row_name::operator<<;
using testing::BruteBridges;

// Writes numbers with single spaces between them: {1, 2, 3} gives "1 2 3", and an empty vector
// gives an empty string, which summary() shows as "[]".
std::string joined(const std::vector<int>& values)
{
    std::string text;
    // An empty text marks the first number. This works because std::to_string returns at least one
    // character, so from the second number on the separator is a space.
    for (const int v : values)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// Applies actions: a vertex number is a click; "undo", "restart", "hint", "warnings on|off" as named.
void apply(Practice& practice, const std::string& actions)
{
    // Words are split on whitespace and carried out in order, so an empty script leaves the
    // practice untouched. What Undo, Hint and Move return is dropped here; the cases judge the
    // state and message afterwards.
    std::istringstream in(actions);
    for (std::string word; in >> word;) {
        // Words are compared before anything is read as a number. The switch for warnings is the
        // bare word "on" or "off", as in "off 2 3 4". What is left goes to std::stoi, which
        // accepts "0" and "-1", so clicks outside the graph can be written too, and throws on a
        // misspelt word, which fails the test instead of skipping the action.
        if (word == "undo")
            practice.Undo();
        else if (word == "restart")
            practice.Restart();
        else if (word == "hint")
            practice.Hint();
        else if (word == "on" || word == "off")
            practice.SetWarnings(word == "on");
        else
            practice.Move(std::stoi(word));
    }
}

// The state in one line: walk, edges used, mistakes, hints, the end, the hint shown, the refused move.
std::string summary(const Practice& p)
{
    // The name is null while the walk has not ended, and adding a null pointer to a std::string is
    // undefined, so it is replaced by "-" below.
    const char* end = PracticeEndName(p.End());
    std::string text = "walk [" + joined(p.Walk()) + "] used [" + joined(p.Used()) + "] mistakes " +
                       std::to_string(p.Mistakes()) + " hints " + std::to_string(p.Hints()) + " end " +
                       (end ? end : "-");
    // Zero means no hint of that kind, because vertices and edges count from 1. A hint for the
    // start sets the vertex, as in "hint v1", and a hint for a move sets the edge, as in "hint
    // e3". Without a hint nothing is appended, so the expected strings must leave the part out as
    // well.
    if (p.HintShown().vertex)
        text += " hint v" + std::to_string(p.HintShown().vertex);
    if (p.HintShown().edge)
        text += " hint e" + std::to_string(p.HintShown().edge);
    // A refused start has no vertex to come from and shows 0, as in "0>4 e0". Edge 0 says that no
    // edge was there to take, as in "1>3 e0", while a refusal over an existing edge names it: "2>1
    // e1" for edge 1 already walked.
    if (p.Refused())
        text += " refused " + std::to_string(p.Refused()->from) + ">" + std::to_string(p.Refused()->to) + " e" +
                std::to_string(p.Refused()->edge);
    return text;
}

// Each vertex has degree 2, so any start is allowed and a full walk returns to it. Edge numbers
// follow the order in the list: going from 1 to 3 uses edge 3, stored as {3, 1}.
const std::vector<Edge> kTriangle = {{1, 2}, {2, 3}, {3, 1}};
// Vertices 1 and 4 have degree 1 and are the two allowed starts; 2 and 3 are even. Every edge is a
// bridge, so the bridge rule refuses nothing here: no other edge leaves the current vertex.
const std::vector<Edge> kPath = {{1, 2}, {2, 3}, {3, 4}};
// Edge 1 is the bridge 3-4 between the triangles 1-2-3 and 4-5-6; 3 and 4 are the odd vertices.
const std::vector<Edge> kBridged = {{3, 4}, {1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}};

// One table row: a graph, a script for apply() and the two texts expected after it. The members
// are filled by position, so a new one belongs at the end with a default, or the existing rows
// shift.
struct PracticeCase {
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters, digits and underscores. Both tables may hold a "CycleCompleted", since their
    // prefixes differ.
    const char* name;
    int n;
    std::vector<Edge> edges;
    const char* actions;
    const char* state;  // summary() after the actions
    const char* message;  // the message after them, exactly
    // Stands last with a default so that the undirected rows can leave it out; the rows with arcs
    // end in kArcs.
    Direction direction = Direction::Undirected;
};

// Carries no state of its own. It ties the single test body below to both tables, the undirected
// one and the one with arcs.
class PracticeCases : public ::testing::TestWithParam<PracticeCase> { };

TEST_P(PracticeCases, StateAndMessage)
{
    const PracticeCase& c = GetParam();
    // Every case starts with warnings on. A row that needs a move the rules would refuse, such as
    // crossing a bridge too early, switches them off in its own script.
    Practice practice(c.n, c.edges, true, c.direction);
    apply(practice, c.actions);
    // Both checks are EXPECT, so a failing row reports the state and the message together. That
    // tells a wrong move from a wrong wording.
    EXPECT_EQ(summary(practice), c.state);
    EXPECT_EQ(PracticeMessage(practice), c.message);
}

// Rows with the same graph and a different script show where a rule starts to apply. On kBridged
// "3 4" is refused, since edge 1 is a bridge while edges 3 and 4 also leave vertex 3. In "3 2 1 3
// 4 5 6 4" the first three moves use up edges 3, 2 and 4, the bridge is then the one edge left at
// 3, and it is accepted. With "off" first the early crossing is allowed and ends stuck at 4 with
// three edges left.
INSTANTIATE_TEST_SUITE_P(
    Table, PracticeCases,
    ::testing::Values(
        PracticeCase{"Prompt", 3, kTriangle, "", "walk [] used [] mistakes 0 hints 0 end -",
                     "Щёлкните вершину, с которой начнёте обход, или введите её номер."},
        PracticeCase{"Started", 3, kTriangle, "2", "walk [2] used [] mistakes 0 hints 0 end -",
                     "Начало — вершина 2. Теперь щёлкайте вершины по очереди: каждый щелчок проходит ребро из "
                     "текущей вершины в выбранную."},
        PracticeCase{"OneMove", 3, kTriangle, "1 3", "walk [1 3] used [3] mistakes 0 hints 0 end -",
                     "Ход 1: пройдено ребро 1–3 (№ 3), теперь вы в вершине 3. Осталось рёбер: 2."},
        PracticeCase{"CycleCompleted", 3, kTriangle, "1 2 3 1",
                     "walk [1 2 3 1] used [1 2 3] mistakes 0 hints 0 end cycle",
                     "Готово: все рёбра пройдены, и обход вернулся в вершину 1 — это эйлеров цикл. Ходов: 3, "
                     "ошибок: 0, подсказок: 0."},
        PracticeCase{"PathFromTheOtherOddEnd", 4, kPath, "4 3 2 1",
                     "walk [4 3 2 1] used [3 2 1] mistakes 0 hints 0 end path",
                     "Готово: все рёбра пройдены — это эйлеров путь из 4 в 1. Ходов: 3, ошибок: 0, подсказок: 0."},
        PracticeCase{"StartWithoutEdges", 4, kTriangle, "4", "walk [] used [] mistakes 1 hints 0 end - refused 0>4 e0",
                     "Ход не принят: у вершины 4 нет рёбер — с неё обход не начать."},
        PracticeCase{"StartAtAnEvenVertexOfAPath", 4, kPath, "2",
                     "walk [] used [] mistakes 1 hints 0 end - refused 0>2 e0",
                     "Ход не принят: нечётная степень только у вершин 1 и 4 — эйлеров путь идёт из одной из них в "
                     "другую, поэтому начинать надо с 1 или 4, а не с 2."},
        PracticeCase{"NoSuchEdge", 4, kPath, "1 3", "walk [1] used [] mistakes 1 hints 0 end - refused 1>3 e0",
                     "Ход не принят: в графе нет ребра 1–3."},
        PracticeCase{"NoLoop", 3, kTriangle, "1 1", "walk [1] used [] mistakes 1 hints 0 end - refused 1>1 e0",
                     "Ход не принят: в графе нет петли при вершине 1."},
        PracticeCase{"EdgeWalkedAlready", 3, kTriangle, "1 2 1",
                     "walk [1 2] used [1] mistakes 1 hints 0 end - refused 2>1 e1",
                     "Ход не принят: ребро 1–2 (№ 1) уже пройдено — по каждому ребру проходят один раз."},
        PracticeCase{"BothCopiesWalked",
                     3,
                     {{1, 2}, {2, 1}, {1, 3}, {3, 1}},
                     "1 2 1 2",
                     "walk [1 2 1] used [1 2] mistakes 1 hints 0 end - refused 1>2 e1",
                     "Ход не принят: все рёбра 1–2 (№ 1, 2) уже пройдены — по каждому ребру проходят один раз."},
        PracticeCase{"BridgeWhileAnotherEdgeLeaves", 6, kBridged, "3 4",
                     "walk [3] used [] mistakes 1 hints 0 end - refused 3>4 e1",
                     "Ход не принят: ребро 3–4 (№ 1) — мост среди непройденных рёбер. Пройдя его, вы отрежете "
                     "3 непройденных ребра при вершинах 1, 2, 3: вернуться туда будет нельзя. Сначала пройдите из "
                     "вершины 3 ребро, которое не мост."},
        // A loop is never a bridge: the edge 1-2 must wait for it.
        PracticeCase{"BridgeWhileALoopIsLeft",
                     2,
                     {{1, 2}, {1, 1}, {2, 2}},
                     "1 2",
                     "walk [1] used [] mistakes 1 hints 0 end - refused 1>2 e1",
                     "Ход не принят: ребро 1–2 (№ 1) — мост среди непройденных рёбер. Пройдя его, вы отрежете "
                     "1 непройденное ребро при вершине 1: вернуться туда будет нельзя. Сначала пройдите из вершины 1 "
                     "ребро, которое не мост."},
        PracticeCase{"BridgeWhenNoOtherEdgeIsLeft", 6, kBridged, "3 2 1 3 4 5 6 4",
                     "walk [3 2 1 3 4 5 6 4] used [3 2 4 1 5 6 7] mistakes 0 hints 0 end path",
                     "Готово: все рёбра пройдены — это эйлеров путь из 3 в 4. Ходов: 7, ошибок: 0, подсказок: 0."},
        PracticeCase{"BridgeTakenWithoutWarningsIsStuck", 6, kBridged, "off 3 4 5 6 4",
                     "walk [3 4 5 6 4] used [1 5 6 7] mistakes 0 hints 0 end stuck",
                     "Тупик: из вершины 4 не выходит ни одного непройденного ребра, а всего их осталось 3. Отмените "
                     "ход (Ctrl+Z) или начните заново."},
        PracticeCase{"EvenStartWithoutWarningsIsStuck", 4, kPath, "off 2 3 4",
                     "walk [2 3 4] used [2 3] mistakes 0 hints 0 end stuck",
                     "Тупик: из вершины 4 не выходит ни одного непройденного ребра, а всего их осталось 1. Отмените "
                     "ход (Ctrl+Z) или начните заново."},
        PracticeCase{"ClicksAfterTheEndDoNothing", 3, kTriangle, "1 2 3 1 2 99 0",
                     "walk [1 2 3 1] used [1 2 3] mistakes 0 hints 0 end cycle",
                     "Готово: все рёбра пройдены, и обход вернулся в вершину 1 — это эйлеров цикл. Ходов: 3, "
                     "ошибок: 0, подсказок: 0."},
        PracticeCase{"ClickBesideEveryVertex", 3, kTriangle, "0 4 -1", "walk [] used [] mistakes 0 hints 0 end -",
                     "Щёлкните вершину, с которой начнёте обход, или введите её номер."},
        PracticeCase{"UndoAMove", 3, kTriangle, "1 2 undo", "walk [1] used [] mistakes 0 hints 0 end -",
                     "Ход отменён: ребро 1–2 (№ 1) снова не пройдено, вы снова в вершине 1."},
        PracticeCase{"UndoTheStart", 3, kTriangle, "1 undo", "walk [] used [] mistakes 0 hints 0 end -",
                     "Начало отменено. Щёлкните вершину, с которой начнёте обход, или введите её номер."},
        PracticeCase{"UndoNothing", 3, kTriangle, "undo", "walk [] used [] mistakes 0 hints 0 end -",
                     "Отменять нечего: обход ещё не начат."},
        // After the undo clicks count again: a refused one, then the dead end once more.
        PracticeCase{"UndoLeavesTheDeadEnd", 4, kPath, "off 2 3 4 undo 1 4",
                     "walk [2 3 4] used [2 3] mistakes 1 hints 0 end stuck",
                     "Тупик: из вершины 4 не выходит ни одного непройденного ребра, а всего их осталось 1. Отмените "
                     "ход (Ctrl+Z) или начните заново."},
        PracticeCase{"RestartZeroesTheCounts", 3, kTriangle, "1 1 hint restart",
                     "walk [] used [] mistakes 0 hints 0 end -",
                     "Начато заново. Щёлкните вершину, с которой начнёте обход, или введите её номер."},
        PracticeCase{"HintTheStartOfAPath",
                     4,
                     {{3, 4}, {2, 3}, {1, 2}},
                     "hint",
                     "walk [] used [] mistakes 0 hints 1 end - hint v1",
                     "Подсказка: начните с вершины 1 — у неё нечётная степень."},
        PracticeCase{"HintTheStartOfACycle",
                     3,
                     {{2, 3}, {3, 1}, {1, 2}},
                     "hint",
                     "walk [] used [] mistakes 0 hints 1 end - hint v2",
                     "Подсказка: начните с вершины 2."},
        PracticeCase{"HintPassesTheBridge", 6, kBridged, "3 hint", "walk [3] used [] mistakes 0 hints 1 end - hint e3",
                     "Подсказка: пройдите ребро 2–3 (№ 3) в вершину 2 — это не мост."},
        PracticeCase{"HintTheOnlyBridge", 4, kPath, "1 2 hint", "walk [1 2] used [1] mistakes 0 hints 1 end - hint e2",
                     "Подсказка: пройдите ребро 2–3 (№ 2) в вершину 3 — это мост, но другого ребра из вершины 2 нет."},
        PracticeCase{"HintGoneAfterAMove", 4, kPath, "1 hint 2", "walk [1 2] used [1] mistakes 0 hints 1 end -",
                     "Ход 1: пройдено ребро 1–2 (№ 1), теперь вы в вершине 2. Осталось рёбер: 2."},
        PracticeCase{"HintStaysAfterARefusal", 4, kPath, "1 hint 4",
                     "walk [1] used [] mistakes 1 hints 1 end - hint e1 refused 1>4 e0",
                     "Ход не принят: в графе нет ребра 1–4."},
        PracticeCase{"NoHintWhenStuck", 4, kPath, "off 2 3 4 hint",
                     "walk [2 3 4] used [2 3] mistakes 0 hints 0 end stuck",
                     "Подсказки нет: это тупик. Отмените ход (Ctrl+Z) или начните заново."},
        PracticeCase{"NoHintWhenFinished", 3, kTriangle, "1 2 3 1 hint",
                     "walk [1 2 3 1] used [1 2 3] mistakes 0 hints 0 end cycle",
                     "Подсказки нет: все рёбра уже пройдены."},
        PracticeCase{"NoEdgesIgnoresEverything",
                     3,
                     {},
                     "1 hint undo restart 2",
                     "walk [] used [] mistakes 0 hints 0 end -",
                     "В графе нет рёбер: обходить нечего."},
        PracticeCase{"WarningsOff", 3, kTriangle, "1 off", "walk [1] used [] mistakes 0 hints 0 end -",
                     "Предупреждения выключены: принимается любой ход по непройденному ребру."},
        PracticeCase{"WarningsOnAgain", 3, kTriangle, "off on", "walk [] used [] mistakes 0 hints 0 end -",
                     "Предупреждения включены: будут отклонены ход по мосту, когда из вершины выходит ребро, которое "
                     "не мост, и начало не в нечётной вершине, когда в графе есть эйлеров путь."},
        PracticeCase{"StartIsFreeWhenPiecesHaveTwoOddVertices",
                     5,
                     {{1, 2}, {2, 3}, {3, 1}, {4, 5}},
                     "1",
                     "walk [1] used [] mistakes 0 hints 0 end -",
                     "Начало — вершина 1. Теперь щёлкайте вершины по очереди: каждый щелчок проходит ребро из "
                     "текущей вершины в выбранную."},
        PracticeCase{"StartHintOnFourOddVerticesIsOdd",
                     5,
                     {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
                     "hint",
                     "walk [] used [] mistakes 0 hints 1 end - hint v2",
                     "Подсказка: начните с вершины 2 — у неё нечётная степень."},
        PracticeCase{"StartHintWithoutOddVertices", 3, kTriangle, "hint",
                     "walk [] used [] mistakes 0 hints 1 end - hint v1", "Подсказка: начните с вершины 1."},
        PracticeCase{
            "HintWhereEveryEdgeIsABridge",
            4,
            {{1, 2}, {1, 3}, {1, 4}},
            "1 hint",
            "walk [1] used [] mistakes 0 hints 1 end - hint e1",
            "Подсказка: пройдите ребро 1–2 (№ 1) в вершину 2 — это мост, но и все рёбра из вершины 1 — мосты."},
        PracticeCase{"BridgeTakenWhereEveryEdgeIsOne",
                     4,
                     {{1, 2}, {1, 3}, {1, 4}},
                     "1 3",
                     "walk [1 3] used [2] mistakes 0 hints 0 end stuck",
                     "Тупик: из вершины 3 не выходит ни одного непройденного ребра, а всего их осталось 2. Отмените "
                     "ход (Ctrl+Z) или начните заново."},
        PracticeCase{"TwoLoopsOnOneVertex",
                     2,
                     {{1, 1}, {1, 1}, {1, 2}},
                     "2 hint",
                     "walk [2] used [] mistakes 0 hints 1 end - hint e3",
                     "Подсказка: пройдите ребро 1–2 (№ 3) в вершину 1 — это мост, но другого ребра из вершины 2 нет."},
        PracticeCase{"LoopWalkedAlready",
                     2,
                     {{1, 1}, {1, 2}},
                     "1 1 1",
                     "walk [1 1] used [1] mistakes 1 hints 0 end - refused 1>1 e1",
                     "Ход не принят: петля при вершине 1 (№ 1) уже пройдена — по каждому ребру проходят один раз."}),
    [](const auto& info) { return std::string(info.param.name); });

// Arcs: the circuit 1 -> 2 -> 3 -> 1; the path 1 -> 2 -> 3 -> 1 -> 4 with its start 1 and end 4; two
// circuits through 1.
const std::vector<Edge> kArcTriangle = {{1, 2}, {2, 3}, {3, 1}};
// Vertex 1 has two arcs out and one in, vertex 4 one in and none out, so a walk over all four must
// start at 1 and take arc 4 last. Going "1 4" at once leaves arcs 1, 2 and 3 out of reach, because
// nothing leaves 4.
const std::vector<Edge> kArcPath = {{1, 2}, {2, 3}, {3, 1}, {1, 4}};
// After "1 2 1" arc 3 still leaves vertex 1, so the walk has not ended and another click on 2 is
// refused as walked already. On a walk that had ended the click would be ignored instead.
const std::vector<Edge> kArcCircuits = {{1, 2}, {2, 1}, {1, 3}, {3, 1}};
constexpr Direction kArcs = Direction::Directed;

// The same test body with arrows. Instead of bridges, a move is refused when the arcs left could
// be walked before it and no longer after it. In "CutsOffOneArc" the walk stands at 3 and the arc
// to 1 would leave the loop 3 → 3 behind, as no unwalked arc leads back. Once nothing can be
// saved, as after "off 2 3 1", a hint still names an arc but promises nothing about the rest.
INSTANTIATE_TEST_SUITE_P(
    Arcs, PracticeCases,
    ::testing::Values(
        PracticeCase{"Walked", 3, kArcTriangle, "1 2", "walk [1 2] used [1] mistakes 0 hints 0 end -",
                     "Ход 1: пройдено ребро 1 → 2 (№ 1), теперь вы в вершине 2. Осталось рёбер: 2.", kArcs},
        PracticeCase{"AgainstTheArrow", 3, kArcTriangle, "1 3",
                     "walk [1] used [] mistakes 1 hints 0 end - refused 1>3 e0",
                     "Ход не принят: ребро идёт из 3 в 1, а не из 1 в 3: по ребру ходят только по стрелке.", kArcs},
        PracticeCase{"NoSuchArc", 4, kArcPath, "1 2 4", "walk [1 2] used [1] mistakes 1 hints 0 end - refused 2>4 e0",
                     "Ход не принят: в графе нет ребра 2 → 4.", kArcs},
        PracticeCase{"CycleCompleted", 3, kArcTriangle, "2 3 1 2",
                     "walk [2 3 1 2] used [2 3 1] mistakes 0 hints 0 end cycle",
                     "Готово: все рёбра пройдены, и обход вернулся в вершину 2 — это эйлеров цикл. Ходов: 3, "
                     "ошибок: 0, подсказок: 0.",
                     kArcs},
        PracticeCase{
            "PathCompleted", 4, kArcPath, "1 2 3 1 4", "walk [1 2 3 1 4] used [1 2 3 4] mistakes 0 hints 0 end path",
            "Готово: все рёбра пройдены — это эйлеров путь из 1 в 4. Ходов: 4, ошибок: 0, подсказок: 0.", kArcs},
        PracticeCase{"StartWithoutArcsOut", 4, kArcPath, "4", "walk [] used [] mistakes 1 hints 0 end - refused 0>4 e0",
                     "Ход не принят: из вершины 4 не выходит ни одного ребра — с неё обход не начать.", kArcs},
        PracticeCase{"StartNotThePathsStart", 4, kArcPath, "2",
                     "walk [] used [] mistakes 1 hints 0 end - refused 0>2 e0",
                     "Ход не принят: эйлеров путь идёт по стрелкам из вершины 1 — из неё выходит на одно ребро больше, "
                     "чем входит, — поэтому начинать надо с 1, а не с 2.",
                     kArcs},
        PracticeCase{"CutsOff", 4, kArcPath, "1 4", "walk [1] used [] mistakes 1 hints 0 end - refused 1>4 e4",
                     "Ход не принят: после ребра 1 → 4 (№ 4) оставшиеся рёбра уже не пройти по стрелкам: из вершины 4 "
                     "не попасть к рёбрам 1 → 2 (№ 1), 2 → 3 (№ 2) и 3 → 1 (№ 3). Выберите другое ребро из вершины 1.",
                     kArcs},
        PracticeCase{"CutsOffOneArc",
                     3,
                     {{1, 2}, {2, 1}, {1, 3}, {3, 3}, {3, 1}},
                     "1 3 1",
                     "walk [1 3] used [3] mistakes 1 hints 0 end - refused 3>1 e5",
                     "Ход не принят: после ребра 3 → 1 (№ 5) оставшиеся рёбра уже не пройти по стрелкам: из вершины 1 "
                     "не попасть к ребру 3 → 3 (№ 4). Выберите другое ребро из вершины 3.",
                     kArcs},
        PracticeCase{"CutWithoutWarningsIsStuck", 4, kArcPath, "off 1 4",
                     "walk [1 4] used [4] mistakes 0 hints 0 end stuck",
                     "Тупик: из вершины 4 не выходит ни одного непройденного ребра, а всего их осталось 3. Отмените "
                     "ход (Ctrl+Z) или начните заново.",
                     kArcs},
        PracticeCase{"WalkedAlready", 3, kArcCircuits, "1 2 1 2",
                     "walk [1 2 1] used [1 2] mistakes 1 hints 0 end - refused 1>2 e1",
                     "Ход не принят: ребро 1 → 2 (№ 1) уже пройдено — по каждому ребру проходят один раз.", kArcs},
        PracticeCase{"HintTheStart", 4, kArcPath, "hint", "walk [] used [] mistakes 0 hints 1 end - hint v1",
                     "Подсказка: начните с вершины 1 — из неё выходит на одно ребро больше, чем входит.", kArcs},
        PracticeCase{"HintTheStartOfACircuit",
                     3,
                     {{2, 3}, {3, 1}, {1, 2}},
                     "hint",
                     "walk [] used [] mistakes 0 hints 1 end - hint v2",
                     "Подсказка: начните с вершины 2.",
                     kArcs},
        PracticeCase{"HintPassesTheCut",
                     4,
                     {{1, 4}, {1, 2}, {2, 3}, {3, 1}},
                     "1 hint",
                     "walk [1] used [] mistakes 0 hints 1 end - hint e2",
                     "Подсказка: пройдите ребро 1 → 2 (№ 2) в вершину 2 — после него все оставшиеся рёбра ещё можно "
                     "пройти по стрелкам.",
                     kArcs},
        PracticeCase{"HintWhereNothingCanBeSaved", 4, kArcPath, "off 2 3 1 hint",
                     "walk [2 3 1] used [2 3] mistakes 0 hints 1 end - hint e1",
                     "Подсказка: пройдите ребро 1 → 2 (№ 1) в вершину 2.", kArcs},
        PracticeCase{"UndoAnArc", 3, kArcTriangle, "1 2 undo", "walk [1] used [] mistakes 0 hints 0 end -",
                     "Ход отменён: ребро 1 → 2 (№ 1) снова не пройдено, вы снова в вершине 1.", kArcs},
        PracticeCase{"WarningsOn", 3, kArcTriangle, "off on", "walk [] used [] mistakes 0 hints 0 end -",
                     "Предупреждения включены: будут отклонены ход, после которого оставшиеся рёбра уже не пройти по "
                     "стрелкам, и начало не в начале эйлерова пути, когда он есть.",
                     kArcs},
        PracticeCase{"WarningsOff", 3, kArcTriangle, "off", "walk [] used [] mistakes 0 hints 0 end -",
                     "Предупреждения выключены: принимается любой ход по стрелке непройденного ребра.", kArcs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Practice, ArcsHaveNoBridges)
{
    Practice practice(4, kArcPath, true, Direction::Directed);
    EXPECT_TRUE(practice.Directed());
    EXPECT_EQ(practice.PathStart(), 1);
    // Read without arrows, edge 4 between 1 and 4 would be a bridge of this graph. The list stays
    // empty because the notion is not used for arcs.
    EXPECT_TRUE(practice.Bridges().empty());
    EXPECT_TRUE(practice.ArcsLeftWalkable());
    // Warnings go off first, since the start at 2 would be refused otherwise. At 1 the arcs left
    // are 1 → 2 and 1 → 4, and either one leads to a vertex from which the other cannot be
    // reached.
    apply(practice, "off 2 3 1");
    EXPECT_FALSE(practice.ArcsLeftWalkable());
    // Without arrows the answer is false even on a fresh triangle that can be walked completely,
    // so a caller must look at the direction before reading false as a lost walk.
    EXPECT_FALSE(Practice(3, kTriangle).ArcsLeftWalkable());
}

TEST(Practice, GraphChangedIsSaid)
{
    Practice practice(3, kTriangle);
    // Nothing has been clicked yet, so the message has to carry both the news about the graph and
    // the prompt for a start.
    practice.SayGraphChanged();
    EXPECT_EQ(PracticeMessage(practice),
              "Граф в главном окне изменился — тренировка начата заново. Щёлкните вершину, с "
              "которой начнёте обход, или введите её номер.");
}

TEST(Practice, RemainingAndBridgesFollowTheWalk)
{
    // Bridges are sought among the edges not yet walked, not in the whole graph, so the list grows
    // as cycles are opened and shrinks again on undo. Edges 5, 6 and 7 stay out of it throughout,
    // as the triangle 4-5-6 is not touched.
    Practice practice(6, kBridged);
    EXPECT_EQ(joined(practice.Bridges()), "1");
    apply(practice, "3 2 1");  // the triangle 1-2-3 is opened: its last edge and the bridge are bridges now
    EXPECT_EQ(joined(practice.Remaining()), "1 4 5 6 7");
    EXPECT_EQ(joined(practice.Bridges()), "1 4");
    // Takes the edge number counted from 1, as the lists do: 4 is the edge 3-1.
    EXPECT_TRUE(practice.IsBridge(4));
    apply(practice, "undo");  // back at 2: the path 2-1-3 and the bridge
    EXPECT_EQ(joined(practice.Bridges()), "1 2 4");
}

// The practice against a referee written from the rules alone: random clicks (and undos) on random multigraphs
// with loops, repeated edges and bridges, with warnings on or off; the outcome, the walk, the mistakes and the
// bridges agree after every action.
class Referee {
public:
    // Works out once what depends on the whole graph: the degrees, the odd vertices and whether an
    // Euler path exists. Moves change none of these, so the rule for the start still holds after
    // an undo back to an empty walk.
    Referee(int n, const std::vector<Edge>& edges, bool warnings)
        : n_(n),
          edges_(edges),
          warnings_(warnings),
          walked_(edges.size(), false),
          degree_(n + 1, 0)
    {
        // A loop raises the same vertex twice, so it adds 2 to the degree and leaves its parity
        // alone. A vertex with just a loop thus has edges and may be a start.
        for (const auto& [a, b] : edges)
            ++degree_[a], ++degree_[b];
        for (int v = 1; v <= n; ++v)
            if (degree_[v] % 2)
                odd_.push_back(v);
        // The order matters: two odd vertices guarantee at least one edge, and edgesConnected()
        // reads the first edge without checking. Connectedness is needed too, for a triangle 1-2-3
        // beside an edge 4-5 has two odd vertices but no Euler path.
        eulerPath_ = odd_.size() == 2 && edgesConnected();
    }

    // Decides one click from the definitions, trading speed for plainness: the bridges are worked
    // out anew for each move. A refusal changes nothing but the mistake count, and an ignored
    // click changes nothing at all.
    MoveOutcome Move(int v)
    {
        if (edges_.empty() || ended_ || v < 1 || v > n_)
            return MoveOutcome::Ignored;
        if (walk_.empty()) {
            // The two odd vertices are read only after eulerPath_ has proved that they exist. A
            // start without edges is refused with warnings off as well.
            const bool oddRule = warnings_ && eulerPath_ && v != odd_[0] && v != odd_[1];
            if (degree_[v] == 0 || oddRule)
                return refused();
            walk_.push_back(v);
            return MoveOutcome::Started;
        }
        const int c = walk_.back();
        const std::vector<bool> bridges = BruteBridges(n_, edges_, walked_);
        // One pass finds the edge the click would take and whether some other unwalked edge at the
        // current vertex is not a bridge. For edge 3-4 of kBridged at vertex 3, edges 2-3 and 3-1
        // set the flag and the click on 4 is refused.
        int pick = -1;
        bool otherNonBridge = false;
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            if (walked_[i] || (edges_[i].first != c && edges_[i].second != c))
                continue;
            // For a loop the first end equals c and so does the second, so w is c itself and a
            // click on the current vertex walks the loop.
            const int w = edges_[i].first == c ? edges_[i].second : edges_[i].first;
            // The lowest-numbered copy of a repeated edge is taken. A further unwalked copy falls
            // into the second branch and sets the flag, which does no harm: with two copies left
            // the picked one is not a bridge.
            if (w == v && pick < 0)
                pick = static_cast<int>(i);
            else if (!bridges[i])
                otherNonBridge = true;
        }
        // With no edge to take the click is refused whatever the warnings say. The bridge rule
        // needs both the warnings and another way out; where every edge left at c is a bridge, any
        // of them may be taken.
        if (pick < 0 || (warnings_ && bridges[pick] && otherNonBridge))
            return refused();
        walked_[pick] = true;
        // used_ keeps numbers from 1, as the practice reports them, while walked_ is indexed from
        // 0. Undo() takes the 1 off again.
        used_.push_back(pick + 1);
        walk_.push_back(v);
        return afterMove(v);
    }

    const std::vector<int>& Walk() const { return walk_; }
    int Mistakes() const { return mistakes_; }
    // Turns the flags into edge numbers from 1 in ascending order, so that the result can be
    // compared directly with the list from the practice.
    std::vector<int> Bridges() const
    {
        std::vector<int> numbers;
        const std::vector<bool> bridges = BruteBridges(n_, edges_, walked_);
        for (std::size_t i = 0; i < bridges.size(); ++i)
            if (bridges[i])
                numbers.push_back(static_cast<int>(i) + 1);
        return numbers;
    }
    // Takes back the last move or, when no edge has been used, the start. Mistakes are kept, since
    // undoing a walk does not undo a refusal.
    void Undo()
    {
        if (walk_.empty())
            return;
        walk_.pop_back();
        // Once started, the walk holds one vertex more than the edges used. With walk [2] and no
        // edges only the start goes; with walk [2 3] edge 2 of kPath becomes unwalked again.
        if (!used_.empty()) {
            walked_[used_.back() - 1] = false;
            used_.pop_back();
        }
        // Leaving a finished or stuck walk makes clicks count again; otherwise Move() would go on
        // ignoring them.
        ended_ = false;
    }
    const std::vector<int>& Used() const { return used_; }

private:
    // Whether every vertex with an edge is reached from the first edge's end over the edges.
    bool edgesConnected() const
    {
        // Needs at least one edge and degrees already counted. The spread starts from an end of
        // the first edge, so vertices in other pieces stay unseen.
        std::vector<bool> seen(static_cast<std::size_t>(n_) + 1, false);
        seen[static_cast<std::size_t>(edges_[0].first)] = true;
        // Passes over the edges until one of them adds nothing. Each further pass needs a newly
        // seen vertex, so the loop ends after at most n_ passes. A loop edge has equal ends and
        // never counts as growth.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [a, b] : edges_)
                if (seen[static_cast<std::size_t>(a)] != seen[static_cast<std::size_t>(b)])
                    seen[static_cast<std::size_t>(a)] = seen[static_cast<std::size_t>(b)] = grew = true;
        }
        // Vertices without edges are passed over: they have nothing to walk and do not stand in
        // the way of an Euler path.
        for (int v = 1; v <= n_; ++v)
            if (degree_[v] > 0 && !seen[static_cast<std::size_t>(v)])
                return false;
        return true;
    }
    MoveOutcome refused()
    {
        ++mistakes_;
        return MoveOutcome::Refused;
    }
    MoveOutcome afterMove(int v)
    {
        // Tested before the dead end, because a completed walk has no unwalked edge at v either
        // and would be reported as stuck.
        if (std::find(walked_.begin(), walked_.end(), false) == walked_.end()) {
            ended_ = true;
            return MoveOutcome::Finished;
        }
        // One unwalked edge at v is enough to go on, a loop included. Whether the rest can still
        // be completed is not asked here.
        for (std::size_t i = 0; i < edges_.size(); ++i)
            if (!walked_[i] && (edges_[i].first == v || edges_[i].second == v))
                return MoveOutcome::Walked;
        ended_ = true;
        return MoveOutcome::Stuck;
    }

    int n_;
    std::vector<Edge> edges_;
    bool warnings_;
    // By edge, indexed from 0; the single record of what is left, read by the bridge search,
    // Move() and afterMove().
    std::vector<bool> walked_;
    // degree_ is indexed by vertex with slot 0 unused, odd_ is ascending, walk_ holds the vertices
    // visited and used_ the edge numbers between them, from 1.
    std::vector<int> degree_, odd_, walk_, used_;
    bool eulerPath_ = false;
    int mistakes_ = 0;
    // Set for a finished walk and for a stuck one alike; while it holds, every click is ignored.
    bool ended_ = false;
};

TEST(PracticeRandom, AgreesWithTheRulesMoveByMove)
{
    // A fixed seed makes the engine give the same numbers on each run, so a failing round and
    // action can be found again from the trace.
    std::mt19937 rng(90417);
    int refusals = 0, stuck = 0, finished = 0;
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + static_cast<int>(rng() % 7);
        // Rounds 0, 3, 6 and so on run without warnings, where bridges may be crossed early and
        // starts are free.
        const bool warnings = round % 3 != 0;
        const auto edges = round % 2
                               ? testing::RandomMultigraph(rng, n, static_cast<int>(rng() % 12))
                               : testing::RandomWalkGraph(rng, n, 1 + static_cast<int>(rng() % 14), round % 4 == 0);
        Practice practice(n, edges, warnings);
        Referee referee(n, edges, warnings);
        for (int action = 0; action < 120; ++action) {
            SCOPED_TRACE("round " + std::to_string(round) + " action " + std::to_string(action));
            // About one action in ten is an undo. Without them the clicks after the end of a walk
            // would all be ignored and most of the 120 actions would test nothing. Only the used
            // edges are compared here; the next click compares the rest.
            if (rng() % 10 == 0) {
                practice.Undo();
                referee.Undo();
                ASSERT_EQ(practice.Used(), referee.Used());
                continue;
            }
            // Ranges from 0 to n + 1, so vertex numbers just outside the graph on both sides are
            // clicked too and must be ignored.
            const int v = static_cast<int>(rng() % (n + 2));
            const MoveOutcome got = practice.Move(v);
            // ASSERT ends the test at the first difference, since once the two walks part every
            // later comparison would fail as well.
            ASSERT_EQ(static_cast<int>(got), static_cast<int>(referee.Move(v))) << "click " << v;
            ASSERT_EQ(practice.Walk(), referee.Walk());
            ASSERT_EQ(practice.Used(), referee.Used());
            ASSERT_EQ(practice.Mistakes(), referee.Mistakes());
            ASSERT_EQ(practice.Bridges(), referee.Bridges());
            refusals += got == MoveOutcome::Refused;
            stuck += got == MoveOutcome::Stuck;
            finished += got == MoveOutcome::Finished;
        }
    }
    // Lower bounds that keep the test from passing without meeting the interesting outcomes. If a
    // change to the generators makes refusals or ends rare, these fail first.
    EXPECT_GT(refusals, 1000);
    EXPECT_GT(stuck, 20);
    EXPECT_GT(finished, 50);
}

// Following every hint walks Fleury's run, and on graphs with an Euler cycle or path (loops, repeated edges and
// bridges among them) the sequence check accepts that walk as the kind the practice names.
TEST(PracticeRandom, HintsWalkFleurysRunAndTheSequenceCheckAgrees)
{
    std::mt19937 rng(31337);
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + static_cast<int>(rng() % 10);
        const auto edges = testing::RandomWalkGraph(rng, n, 1 + static_cast<int>(rng() % 25), round % 2 == 0);
        SCOPED_TRACE("round " + std::to_string(round));
        Practice practice(n, edges);
        // The first hint names a start and each later one an edge. Hint() gives false when the
        // walk has ended, which stops the loop.
        while (practice.Hint()) {
            // Copied because the move below removes the hint shown, while its edge is still needed
            // for the check after it.
            const PracticeHint hint = practice.HintShown();
            // A click names a vertex, so the hinted edge is turned into its far end from the
            // current vertex. For a loop both ends are the same and the click stays in place.
            const int to = hint.vertex
                               ? hint.vertex
                               : (edges[hint.edge - 1].first == practice.Current() ? edges[hint.edge - 1].second
                                                                                   : edges[hint.edge - 1].first);
            ASSERT_NE(practice.Move(to), MoveOutcome::Refused) << PracticeMessage(practice);
            // The practice picks the edge itself from the clicked vertex. With repeated edges this
            // shows that the hint named the very copy that gets walked. For the start no edge has
            // been used yet, so reading the last one must be skipped.
            if (hint.edge) {
                ASSERT_EQ(practice.Used().back(), hint.edge);
            }
        }
        const FleuryRun run = RunFleury(n, edges);
        EXPECT_EQ(practice.Walk(), run.walk);
        ASSERT_NE(practice.End(), PracticeEnd::Stuck);
        const SequenceCheck check = CheckSequence(n, edges, run.walk);
        EXPECT_TRUE(check.correct) << CheckMessage(check, edges);
        EXPECT_EQ(check.kind == Verdict::Cycle, practice.End() == PracticeEnd::Cycle);
        // One hint for the start and one for each edge: a graph with 3 edges takes 4. A walk that
        // ended early would give fewer.
        EXPECT_EQ(practice.Hints(), static_cast<int>(edges.size()) + 1);
    }
}

// ---- The rule along the arrows against an exhaustive search --------------------------------------------

// Every walk along the arcs not yet walked from v, each arc at most once, tried: whether one takes them all,
// and the arcs no such walk takes.
struct Walks {
    // True also when no arc was left to begin with.
    bool all = false;
    std::vector<int> never;  // arc numbers, ascending
};

// Tries every order depth first from v. The mask is taken by value and serves as scratch space.
// The work can grow like the factorial of the arcs left, so callers keep the graphs small. For
// kArcPath with arc 4 walked and v = 4 nothing leaves 4, so `all` is false and `never` is {1, 2,
// 3}.
Walks walksFrom(const std::vector<Edge>& arcs, std::vector<bool> walked, int v)
{
    std::vector<bool> taken(arcs.size(), false);
    bool all = false;
    // A std::function, because the lambda has to call itself through a captured name.
    std::function<void(int, std::size_t)> go = [&](int at, std::size_t left) {
        all = all || left == 0;
        for (std::size_t e = 0; e < arcs.size(); ++e)
            if (!walked[e] && arcs[e].first == at) {
                // The mark in `walked` is undone after the call so that the next order can use the
                // arc, while `taken` stays set: it gathers the arcs of all walks tried.
                walked[e] = taken[e] = true;
                go(arcs[e].second, left - 1);
                walked[e] = false;
            }
    };
    go(v, static_cast<std::size_t>(std::count(walked.begin(), walked.end(), false)));
    Walks walks{all, {}};
    // The search has restored `walked` to what the caller passed, so this singles out the arcs
    // that were free and that no walk reached.
    for (std::size_t e = 0; e < arcs.size(); ++e)
        if (!walked[e] && !taken[e])
            walks.never.push_back(static_cast<int>(e) + 1);
    return walks;
}

// The walk so far as a mask of arcs walked.
std::vector<bool> walkedMask(const Practice& p)
{
    // Turns the edge numbers, counted from 1, into flags indexed from 0, the form the search
    // takes.
    std::vector<bool> walked(p.Edges().size(), false);
    for (const int e : p.Used())
        walked[static_cast<std::size_t>(e) - 1] = true;
    return walked;
}

// The lowest-numbered arc not yet walked from `from` to `to`, 0-based; -1 for none.
int lowestArc(const std::vector<Edge>& arcs, const std::vector<bool>& walked, int from, int to)
{
    // Compares ordered pairs, so an arc from 3 to 1 does not answer for 1 to 3. Taking the first
    // match follows the practice, which walks the lowest-numbered copy.
    for (std::size_t e = 0; e < arcs.size(); ++e)
        if (!walked[e] && arcs[e] == Edge(from, to))
            return static_cast<int>(e);
    return -1;
}

// At the walk `at` stands at (made with warnings off), every click with warnings on is refused by the rule
// exactly when the arcs left could all be walked before it and no longer after; what it cuts off is what no
// walk from there can take; a hint keeps what can be walked. Then every click accepted without warnings is
// followed on. Counts the refusals.
int checkEveryClick(const Practice& at, const std::vector<Edge>& arcs, int n)
{
    // Expects a started walk that has not ended. The checks are EXPECT because gtest's ASSERT
    // macros need a function returning void, and this one returns a count.
    int refused = 0;
    const std::vector<bool> walked = walkedMask(at);
    const bool before = walksFrom(arcs, walked, at.Current()).all;
    // Each trial works on its own copy, since a hint or a click would change the walk that the
    // other clicks are tried from.
    Practice hinted = at;
    hinted.SetWarnings(true);
    // When the arcs left can no longer all be walked, no hint could keep them so, and only the
    // refusals are checked.
    if (hinted.Hint() && before) {
        std::vector<bool> after = walked;
        after[static_cast<std::size_t>(hinted.HintShown().edge) - 1] = true;
        EXPECT_TRUE(walksFrom(arcs, after, arcs[hinted.HintShown().edge - 1].second).all);
    }
    for (int to = 1; to <= n; ++to) {
        Practice warned = at;
        warned.SetWarnings(true);
        const MoveOutcome outcome = warned.Move(to);
        const int arc = lowestArc(arcs, walked, at.Current(), to);
        // No unwalked arc leads there, so the click is refused for another reason: no such arc,
        // the wrong way along it, or walked already. It must not be reported as cutting something
        // off.
        if (arc < 0) {
            EXPECT_EQ(outcome, MoveOutcome::Refused);
            EXPECT_NE(warned.Note().said, PracticeSaid::CutsOff);
            continue;
        }
        std::vector<bool> after = walked;
        after[static_cast<std::size_t>(arc)] = true;
        const Walks walks = walksFrom(arcs, after, to);
        // A move that leaves arcs behind is refused only if they could all be walked until then.
        // After an earlier mistake made without warnings, every existing unwalked arc is accepted.
        const bool cuts = before && !walks.all;
        EXPECT_EQ(outcome == MoveOutcome::Refused, cuts) << summary(at) << " click " << to;
        if (cuts) {
            EXPECT_EQ(warned.Note().said, PracticeSaid::CutsOff);
            EXPECT_EQ(warned.Note().cutArcs, walks.never) << summary(at) << " click " << to;
            ++refused;
        }
        // This copy keeps the warnings off, so moves refused above are followed as well and the
        // search also reaches walks that can no longer be completed. Each step uses up an arc,
        // which bounds the depth, and a finished or stuck walk is not followed.
        Practice next = at;
        if (next.Move(to) == MoveOutcome::Walked)
            refused += checkEveryClick(next, arcs, n);
    }
    return refused;
}

TEST(PracticeRandom, ArcRuleRefusesExactlyWhatAnExhaustiveSearchForbids)
{
    // The engine's numbers are fixed by the C++ standard, but how a distribution maps them is not,
    // so the graphs and the counts below may differ between standard libraries.
    std::mt19937 rng(424242);
    int refused = 0, startsRefused = 0;
    for (int round = 0; round < 1000; ++round) {
        // At most 5 vertices and 7 arcs keep the search over all orders affordable. Loops and
        // repeated arcs come up because both ends are drawn independently.
        const int n = std::uniform_int_distribution<int>(1, 5)(rng);
        std::uniform_int_distribution<int> vertex(1, n);
        std::vector<Edge> arcs(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 7)(rng)));
        for (Edge& arc : arcs)
            arc = {vertex(rng), vertex(rng)};
        const std::vector<bool> none(arcs.size(), false);
        // Whether any start at all allows a complete walk. If none does, the rule for the start
        // has nothing to protect and must not refuse.
        bool fromSomewhere = false;
        for (int v = 1; v <= n; ++v)
            fromSomewhere = fromSomewhere || walksFrom(arcs, none, v).all;
        for (int start = 1; start <= n; ++start) {
            SCOPED_TRACE("round " + std::to_string(round) + " start " + std::to_string(start));
            Practice warned(n, arcs, true, Direction::Directed);
            const bool hasArcOut =
                std::any_of(arcs.begin(), arcs.end(), [&](const Edge& e) { return e.first == start; });
            const bool refusedStart = warned.Move(start) == MoveOutcome::Refused;
            // Two reasons to refuse a start: no arc leaves it, or a complete walk exists from
            // elsewhere but not from here. On kArcPath vertex 4 falls under the first, vertex 2
            // under the second.
            EXPECT_EQ(refusedStart, !hasArcOut || (fromSomewhere && !walksFrom(arcs, none, start).all));
            // Leaves out starts without an arc out, so the count shows how often the path rule
            // itself was at work.
            startsRefused += refusedStart && hasArcOut;
            Practice free(n, arcs, false, Direction::Directed);
            // Without warnings any vertex with an arc out is accepted, so the moves are also
            // checked from starts that the rule would refuse.
            if (free.Move(start) == MoveOutcome::Started)
                refused += checkEveryClick(free, arcs, n);
        }
    }
    // As in the referee test, these bounds show that the rules were really met and not just agreed
    // on by refusing nothing.
    EXPECT_GT(refused, 300);
    EXPECT_GT(startsRefused, 30);
}

TEST(Practice, RejectsAnEdgeEndBelowOne)
{
    // Vertex numbers start at 1, so an end of 0 is rejected on construction, before it could be
    // used as an index.
    EXPECT_THROW(Practice(3, {{1, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace grafokhod

// The indexed walk against a literal reading of the walk: pass after pass
// over the whole edge list, a used edge marked, on thousands of random lists.
#include <gtest/gtest.h>

#include <random>

#include "fuzz/reference.h"
#include "graph/cycle_search.h"

namespace grafokhod {
namespace {

// Lays one step and the state after it out as a line, so that a mismatch prints readably. The
// stack and the result enter by size alone; the order of the vertices in the result is held by
// comparing the final sequences.
std::string step(const char* kind, int edge, int current, int trail, const std::vector<int>& stack,
                 const std::vector<int>& result)
{
    return std::string(kind) + " " + std::to_string(edge) + " cur " + std::to_string(current) + " trail " +
           std::to_string(trail) + " depth " + std::to_string(stack.size()) + " got " + std::to_string(result.size());
}

// With a null steps the walk still runs but no text is built, which suits the long lists.
std::vector<int> literalWalk(const std::vector<Edge>& edges, std::vector<std::string>* steps)
{
    return reference::LiteralWalk(edges, [&](const char* kind, int edge, int current, int trail,
                                             const std::vector<int>& stack, const std::vector<int>& result) {
        if (steps)
            steps->push_back(step(kind, edge, current, trail, stack, result));
    });
}

std::vector<std::string> indexedSteps(const std::vector<Edge>& edges, std::vector<int>& sequence)
{
    std::vector<std::string> steps;
    // Indexed by the numeric value of s.kind, so the words must stand in the order of that
    // enumeration.
    static const char* const kinds[] = {"start", "push", "close", "pop"};
    std::vector<WalkStep> recorded;
    sequence = WalkEulerCycle(edges, &recorded);
    // The states are rebuilt from the compact steps, so the replay is held to the literal walk too.
    WalkState state;
    for (const WalkStep& s : recorded) {
        // The state carries over from step to step: each step has to be applied once, in recorded
        // order, before its line is made.
        ApplyWalkStep(state, s, edges);
        steps.push_back(
            step(kinds[static_cast<int>(s.kind)], s.edge, state.current, state.trailStart, state.stack, state.result));
    }
    return steps;
}

TEST(WalkDifferential, SameStepsAsTheLiteralWalk)
{
    std::mt19937 random(20261214);
    for (int round = 0; round < 4000; ++round) {
        const int vertices = 1 + static_cast<int>(random() % 9);
        const int edgeCount = static_cast<int>(random() % 25);
        const bool spread = random() % 4 == 0;  // sometimes numbers far apart, negative or zero
        std::vector<Edge> edges;
        for (int i = 0; i < edgeCount; ++i) {
            int a = 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
            // One time in six a loop is forced; otherwise b may still equal a by chance.
            int b = random() % 6 == 0 ? a : 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
            if (spread) {
                // The mapping is one-to-one, so the graph keeps its shape: vertex 1 becomes
                // -2999997, 4 becomes 12 and 9 becomes 5000027.
                a = a * 1000003 - 4000000;
                b = b * 1000003 - 4000000;
            }
            edges.emplace_back(a, b);
        }
        std::vector<std::string> literal;
        const std::vector<int> expected = literalWalk(edges, &literal);
        std::vector<int> sequence;
        const std::vector<std::string> indexed = indexedSteps(edges, sequence);
        ASSERT_EQ(sequence, expected) << "round " << round;
        ASSERT_EQ(indexed, literal) << "round " << round;
    }
}

TEST(WalkDifferential, LongEulerianListsAgree)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        // A random closed walk: every degree even, all connected.
        const int vertices = 2 + static_cast<int>(random() % 30);
        std::vector<Edge> edges;
        int at = 1;
        for (int i = 0; i < 300; ++i) {
            const int next = 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
            edges.emplace_back(at, next);
            at = next;
        }
        // Back to where the walk began. Without this edge vertex 1 and the last vertex would have
        // odd degrees, unless they happened to be the same.
        edges.emplace_back(at, 1);
        // The first edge keeps its place, so the walk still begins with the edge from vertex 1;
        // the rest no longer lie in walking order.
        std::shuffle(edges.begin() + 1, edges.end(), random);
        EXPECT_EQ(WalkEulerCycle(edges), literalWalk(edges, nullptr)) << "round " << round;
    }
}

}  // namespace
}  // namespace grafokhod

// The indexed walk against a literal reading of the walk: pass after pass
// over the whole edge list, a used edge marked, on thousands of random lists.
#include <gtest/gtest.h>

#include <random>

#include "graph/euler.h"

namespace grafokhod {
namespace {

std::vector<int> literalWalk(const std::vector<Edge>& edges, std::vector<std::string>* steps)
{
    std::vector<int> result;
    const std::size_t m = edges.size();
    if (m == 0)
        return result;
    std::vector<bool> used(m, false);
    std::vector<int> stack = {edges[0].first, edges[0].second};
    int trail = edges[0].first;
    int current = edges[0].second;
    used[0] = true;
    auto note = [&](const std::string& what) {
        if (steps)
            steps->push_back(what + " cur " + std::to_string(current) + " trail " + std::to_string(trail) +
                             " depth " + std::to_string(stack.size()) + " got " + std::to_string(result.size()));
    };
    note("start");
    auto take = [&](std::size_t i, int other) {
        used[i] = true;
        if (trail == other) {
            result.push_back(trail);
            trail = current;
            note("close " + std::to_string(i + 1));
        } else {
            stack.push_back(other);
            current = other;
            note("push " + std::to_string(i + 1));
        }
    };
    while (true) {
        bool any = false;
        for (std::size_t i = 1; i < m; ++i) {
            if (!used[i] && current == edges[i].first) {
                take(i, edges[i].second);
                any = true;
            }
            if (!used[i] && current == edges[i].second) {
                take(i, edges[i].first);
                any = true;
            }
        }
        if (!any) {
            result.push_back(stack.back());
            stack.pop_back();
            if (!stack.empty())
                current = trail = stack.back();
            note("pop");
        }
        if (result.size() >= m + 1 || stack.empty())
            return result;
    }
}

std::vector<std::string> indexedSteps(const std::vector<Edge>& edges, std::vector<int>& sequence)
{
    std::vector<std::string> steps;
    static const char* const kinds[] = {"start", "push", "close", "pop"};
    sequence = WalkEulerCycle(edges, [&](const WalkEvent& e) {
        std::string what = kinds[static_cast<int>(e.kind)];
        if (e.kind == WalkEvent::Kind::Push || e.kind == WalkEvent::Kind::Close)
            what += " " + std::to_string(e.edge);
        steps.push_back(what + " cur " + std::to_string(e.current) + " trail " + std::to_string(e.trailStart) +
                        " depth " + std::to_string(e.stack.size()) + " got " + std::to_string(e.result.size()));
    });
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
            int b = random() % 6 == 0 ? a : 1 + static_cast<int>(random() % static_cast<unsigned>(vertices));
            if (spread) {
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
        edges.emplace_back(at, 1);
        std::shuffle(edges.begin() + 1, edges.end(), random);
        EXPECT_EQ(WalkEulerCycle(edges), literalWalk(edges, nullptr)) << "round " << round;
    }
}

}  // namespace
}  // namespace grafokhod

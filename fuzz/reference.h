// Independent readings of two rules, for differential tests and fuzzing:
// the walk as its steps are described, pass after pass over the whole edge
// list; and the text-to-integer rules as a grammar matched by a regular
// expression, its value computed apart.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "graph/cycle_search.h"

namespace grafokhod::reference {

// Calls note(kind, edge) after every step: "start", "push", "close", "pop".
template <typename Note> std::vector<int> LiteralWalk(const std::vector<Edge>& edges, Note note)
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
    note("start", 1, current, trail, stack, result);
    auto take = [&](std::size_t i, int other) {
        used[i] = true;
        if (trail == other) {
            result.push_back(trail);
            trail = current;
            note("close", static_cast<int>(i) + 1, current, trail, stack, result);
        } else {
            stack.push_back(other);
            current = other;
            note("push", static_cast<int>(i) + 1, current, trail, stack, result);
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
            note("pop", 0, current, trail, stack, result);
        }
        if (result.size() >= m + 1 || stack.empty())
            return result;
    }
}

inline std::vector<int> LiteralWalk(const std::vector<Edge>& edges)
{
    return LiteralWalk(edges, [](const char*, int, int, int, const std::vector<int>&, const std::vector<int>&) {});
}

// The value the strict conversion gives for text, or nothing where it refuses.
inline std::optional<int> StrictInteger(const std::string& text)
{
    static const std::regex decimal("^ *([+-]?)([0-9]+)$");
    static const std::regex hex("^ *([+-]?)(\\$|x|X|0x|0X)([0-9A-Fa-f]+)$");
    std::smatch match;
    if (std::regex_match(text, match, hex)) {
        const std::string digits = match[3].str();
        const auto firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant != std::string::npos && digits.size() - firstSignificant > 8)
            return std::nullopt;
        const auto value = static_cast<std::uint32_t>(std::stoull(digits, nullptr, 16));
        const std::uint32_t bits = match[1].str() == "-" ? 0u - value : value;
        return static_cast<std::int32_t>(bits);
    }
    if (std::regex_match(text, match, decimal)) {
        const std::string digits = match[2].str();
        const auto firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant != std::string::npos && digits.size() - firstSignificant > 10)
            return std::nullopt;
        long long value = std::stoll(digits);
        if (match[1].str() == "-")
            value = -value;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

}  // namespace grafokhod::reference

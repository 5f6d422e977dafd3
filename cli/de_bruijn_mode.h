// --de-bruijn: a de Bruijn sequence found as an Euler circuit of the de
// Bruijn graph, and the graph itself for the teaching forms.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"

namespace grafokhod {

// --de-bruijn K N [--out FILE]: prints the de Bruijn sequence that the Euler
// circuit of the de Bruijn graph from the word 0…0 spells, one line of K^N
// digits, each word of length N once when read around. With --out, first
// writes the graph to FILE (.dot or .gv) as a DOT digraph whose vertices are
// named by their words. Returns 0, or 2 with a message when FILE has another
// suffix or cannot be written (nothing printed then).
int RunDeBruijn(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace grafokhod

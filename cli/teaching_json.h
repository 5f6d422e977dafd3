// The JSON shapes the teacher's command line and the script mode share.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

#include "graph/analysis.h"
#include "graph/cycle_search.h"
#include "graph/sequence_check.h"

namespace grafokhod {

// The members of a --explain --json row but "file": vertices, edges, degrees,
// odd, isolated, components, verdict, path_ends, reason, example,
// program_cycle, program_warns.
QJsonObject AnalysisJson(int vertices, const CycleSearch& search, const Analysis& analysis);

// A --check --json row: sequence (null when the text did not read), correct,
// kind, step, message.
QJsonObject CheckJson(const std::vector<int>* sequence, const SequenceCheck& check);

QJsonArray JsonList(const std::vector<int>& values);

}  // namespace grafokhod

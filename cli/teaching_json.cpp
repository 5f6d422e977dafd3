/*
 * Builds the teacher's JSON lines by streaming members straight into a JsonWriter, with null
 * standing for whatever an answer lacks. The writer keeps the order of the calls, so the
 * alphabetical order of members rests entirely on the order of statements here. JsonObject goes
 * the other way and parses such a line back for callers that need a Qt object.
 */
#include "cli/teaching_json.h"

#include <QJsonDocument>

#include "cli/json_writer.h"
#include "wording/analysis_text.h"

namespace grafokhod {

namespace {

void writeComponents(JsonWriter& json, const std::vector<std::vector<int>>& components)
{
    json.BeginArray();
    for (const auto& component : components)
        json.Numbers(component);
    json.EndArray();
}

// The names of vertices 1..n in number order, null for a vertex the file did
// not name; null for a graph file.
void writeNames(JsonWriter& json, const std::vector<std::string>* names)
{
    if (!names) {
        json.Null();
        return;
    }
    json.BeginArray();
    // Entry 0 is skipped: with vertices 1 and 3 named A and C and vertex 2 unnamed, the array is
    // ["A",null,"C"].
    for (std::size_t v = 1; v < names->size(); ++v)
        (*names)[v].empty() ? json.Null() : json.String((*names)[v]);
    json.EndArray();
}

}  // namespace

static void writeCoveringWalk(JsonWriter& json, const std::optional<CoveringWalk>& walk)
{
    if (!walk) {
        json.Null();
        return;
    }
    // The key is left waiting for the pairs written by the next statement, giving
    // {"repeat":[[2,3]],"route":[...]}.
    json.BeginObject().Key("repeat");
    json.NumberPairs(walk->repeat);
    json.Key("route").Numbers(walk->route).EndObject();
}

std::string AnalysisJson(int vertices, const std::vector<Edge>& edges, const CycleSearch* search, const Analysis& a,
                         const ExplainedFile* file)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("components");
    writeComponents(json, a.components);
    json.Key("degrees").Numbers(a.degrees);
    // The members of a directed graph are tested for one by one, not in a single block, because
    // each has its own alphabetical place among the others.
    if (a.directed)
        json.Key("directed").Bool(true);
    json.Key("edges").NumberPairs(edges);
    json.Key("eulerize");
    writeCoveringWalk(json, a.eulerize);
    json.Key("example").Numbers(a.example);
    if (file)
        json.Key("file").String(file->path);
    if (a.directed)
        json.Key("in_degrees").Numbers(a.directed->inDegrees);
    json.Key("isolated").Numbers(a.isolated);
    // Here file->names may still be null, which writes "names":null; without a file the member is
    // absent altogether.
    if (file) {
        json.Key("names");
        writeNames(json, file->names);
    }
    json.Key("odd").Numbers(a.odd);
    if (a.directed)
        json.Key("out_degrees").Numbers(a.directed->outDegrees);
    json.Key("path_ends");
    if (a.pathEnds)
        json.BeginArray().Int(a.pathEnds->first).Int(a.pathEnds->second).EndArray();
    else
        json.Null();
    json.Key("program_cycle");
    // A null search turns both program_ members into null but keeps them in the row.
    search ? json.Numbers(search->sequence) : json.Null();
    json.Key("program_warns");
    search ? json.Bool(search->Warns()) : json.Null();
    json.Key("reason").String(ReasonText(a));
    json.Key("semi_eulerize");
    writeCoveringWalk(json, a.semiEulerize);
    if (a.directed)
        json.Key("unbalanced").NumberPairs(a.directed->unbalanced);
    json.Key("verdict").String(VerdictName(a.verdict));
    json.Key("vertices").Int(vertices);
    // Text() refers to a string inside the local writer, so the result has to be returned by
    // value.
    return json.EndObject().Text();
}

std::string CheckJson(const std::vector<int>* sequence, const SequenceCheck& check, const std::string& message)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("correct").Bool(check.correct);
    json.Key("kind");
    if (check.kind)
        json.String(VerdictName(*check.kind));
    else
        json.Null();
    json.Key("message").String(message);
    json.Key("sequence");
    if (sequence)
        json.Numbers(*sequence);
    else
        json.Null();
    json.Key("step");
    // Step 3 is written as 3; 0 means there is no step to point at and becomes null.
    if (check.step > 0)
        json.Int(check.step);
    else
        json.Null();
    return json.EndObject().Text();
}

QJsonObject JsonObject(const std::string& json)
{
    // Text that does not parse, or is not an object, gives an empty QJsonObject without any error.
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

}  // namespace grafokhod

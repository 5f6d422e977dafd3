#include "cli/teaching_json.h"

#include <QJsonArray>

namespace grafokhod {

QJsonArray JsonList(const std::vector<int>& values)
{
    QJsonArray array;
    for (const int v : values)
        array.append(v);
    return array;
}

QJsonObject AnalysisJson(int vertices, const CycleSearch& search, const Analysis& a)
{
    QJsonArray edges;
    for (const auto& [from, to] : search.edges)
        edges.append(QJsonArray{from, to});
    QJsonArray components;
    for (const auto& component : a.components)
        components.append(JsonList(component));
    QJsonValue pathEnds = QJsonValue::Null;
    if (a.pathEnds)
        pathEnds = QJsonArray{a.pathEnds->first, a.pathEnds->second};
    return QJsonObject{
        {QStringLiteral("vertices"), vertices},
        {QStringLiteral("edges"), edges},
        {QStringLiteral("degrees"), JsonList(a.degrees)},
        {QStringLiteral("odd"), JsonList(a.odd)},
        {QStringLiteral("isolated"), JsonList(a.isolated)},
        {QStringLiteral("components"), components},
        {QStringLiteral("verdict"), QString::fromLatin1(VerdictName(a.verdict))},
        {QStringLiteral("path_ends"), pathEnds},
        {QStringLiteral("reason"), QString::fromStdString(a.reason)},
        {QStringLiteral("example"), JsonList(a.example)},
        {QStringLiteral("program_cycle"), JsonList(search.sequence)},
        {QStringLiteral("program_warns"), search.Warns()},
    };
}

QJsonObject CheckJson(const std::vector<int>* sequence, const SequenceCheck& check)
{
    QJsonValue kind = QJsonValue::Null;
    if (check.kind)
        kind = QString::fromLatin1(VerdictName(*check.kind));
    return QJsonObject{
        {QStringLiteral("sequence"), sequence ? QJsonValue(JsonList(*sequence)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("correct"), check.correct},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("step"), check.step > 0 ? QJsonValue(check.step) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("message"), QString::fromStdString(check.message)},
    };
}

}  // namespace grafokhod

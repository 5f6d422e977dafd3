// The teacher's command line on directed graphs: --explain and its JSON over
// a table of directed graphs, --check along the arrows, --export with
// directions, --de-bruijn, and the forms that refuse directions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>
#include <string>

#include "program_run.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// Runs the built program in a folder of its own for each test. Input files are written with
// file(), the program gets their bare names through run(), and what it wrote comes back through
// read(). The files last as long as the fixture, so a test can feed the output of one run to the
// next.
class DirectedCommandLine : public testing::Test {
protected:
    // A file of this folder with content; its name.
    QString file(const char* name, const std::string& content)
    {
        // The name is decoded as UTF-8, here and in read(), because tests also use Cyrillic names.
        // The check is an EXPECT since a fatal assertion needs a function that returns void.
        QFile out(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content.data(), static_cast<qint64>(content.size()));
        // The bare name and not the full path: the program puts the name it was given at the head
        // of its messages, and the expected texts begin with "g.dot:" whatever the temporary
        // folder is called.
        return QString::fromUtf8(name);
    }
    // A file that cannot be opened reads as "(missing)" and not as an empty string, so a failed
    // comparison tells a file that was not written from one written empty.
    std::string read(const char* name) const
    {
        QFile in(dir.filePath(QString::fromUtf8(name)));
        return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : "(missing)";
    }
    // Runs the program with the fixture's folder given as its directory, so relative names in args
    // refer to files made by file(). Standard input is empty unless the caller supplies it, which
    // only --check without sequences needs here.
    ProgramRun run(const QStringList& args, const QByteArray& input = {}) const
    {
        return RunProgram(args, dir.path(), input);
    }
    QTemporaryDir dir;
};

// ---- --explain over a table of directed graphs --------------------------------------------------

struct ExplainCase {
    const char* name;
    const char* dot;
    // The status follows the verdict: 0 when there is an Euler cycle, 1 when there is only a path
    // or neither. Both output forms must return the same one.
    int status;
    // The complete report, so any change of wording or spacing shows. Vertices appear under the
    // names the file gives them, with arcs in before arcs out: "1:1/2" is one in and two out.
    const char* text;
    // The complete JSON without its closing newline, which the test adds. Vertices are numbers
    // from 1 even when the file names them, and "names" gives the name of each number in order.
    // "unbalanced" pairs a vertex with arcs out minus arcs in, so one in and three out gives
    // [1,2]. "odd" goes by the sum of both, which is why a vertex with one in and three out is
    // unbalanced but not odd.
    const char* json;
    // It stays empty for vertices already named 1, 2, 3. Only names that need numbering, such as
    // 00 and 01, produce the line that says which number each one got.
    const char* err = "";  // standard error: the numbering of the file's names
};

class DirectedExplain : public DirectedCommandLine, public testing::WithParamInterface<ExplainCase> { };

TEST_P(DirectedExplain, WholeTextAndJson)
{
    const ExplainCase& c = GetParam();
    // One file serves both runs, so the text and the JSON describe the same graph and can differ
    // only in form.
    const QString name = file("g.dot", c.dot);
    const ProgramRun text = run({QStringLiteral("--explain"), name});
    EXPECT_EQ(text.status, c.status) << text.err;
    EXPECT_EQ(text.out, c.text);
    // The numbering of names is a remark for the reader and goes to standard error, so it must not
    // appear in the report itself.
    EXPECT_EQ(text.err, c.err);
    const ProgramRun json = run({QStringLiteral("--explain"), QStringLiteral("--json"), name});
    EXPECT_EQ(json.status, c.status);
    EXPECT_EQ(json.out, std::string(c.json) + "\n");
}

// In VertexWithTwoMoreOut vertex 1 has two more arcs out than in, and 2 and 3 one fewer each. To
// return, the route needs a way back from 2 (2 → 3, 3 → 1) and from 3 (3 → 1): 5 + 3 = 8 steps,
// nine vertices listed. Without returning, one repeat of 3 → 1 is enough and the route ends at 2.
// "eulerize" is null where no repeats can help, as in OneStartOneEnd, where no arc leaves 4. A
// loop counts once in and once out, so it adds 2 to the degree.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectedExplain,
    testing::Values(
        ExplainCase{
            "BalancedStronglyConnected", "digraph { 1 -> 2; 2 -> 3; 3 -> 1; 1 -> 4; 4 -> 1 }", 0,
            "g.dot: ориентированный граф, вершин 4, рёбер 5\n"
            "  Входит/выходит: 1:2/2 2:1/1 3:1/1 4:1/1\n"
            "  Выходит больше или меньше, чем входит: нет\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2, 3, 4}\n"
            "  Ответ: эйлеров цикл есть\n"
            "  Почему: Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё "
            "выходит: эйлеров цикл есть.\n"
            "  Пример: 1 2 3 1 4 1\n",
            R"({"components":[[1,2,3,4]],"degrees":[4,2,2,2],"directed":true,"edges":[[1,2],[1,4],[2,3],[3,1],[4,1]],)"
            R"("eulerize":{"repeat":[],"route":[1,2,3,1,4,1]},"example":[1,2,3,1,4,1],"file":"g.dot",)"
            R"("in_degrees":[2,1,1,1],"isolated":[],"names":["1","2","3","4"],"odd":[],"out_degrees":[2,1,1,1],)"
            R"("path_ends":null,"program_cycle":null,"program_warns":null,"reason":"Все рёбра связаны между собой, )"
            R"(и в каждую вершину входит столько же рёбер, сколько из неё выходит: эйлеров цикл есть.",)"
            R"("semi_eulerize":{"repeat":[],"route":[1,2,3,1,4,1]},"unbalanced":[],"verdict":"cycle","vertices":4})"},
        ExplainCase{
            "BalancedInTwoPieces", "digraph { 1 -> 2; 2 -> 1; 3 -> 4; 4 -> 5; 5 -> 3 }", 1,
            "g.dot: ориентированный граф, вершин 5, рёбер 5\n"
            "  Входит/выходит: 1:1/1 2:1/1 3:1/1 4:1/1 5:1/1\n"
            "  Выходит больше или меньше, чем входит: нет\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2}, {3, 4, 5}\n"
            "  Ответ: нет ни эйлерова цикла, ни эйлерова пути\n"
            "  Почему: Рёбра лежат в 2 несвязанных частях: {1, 2} и {3, 4, 5}. Один маршрут не может пройти по "
            "рёбрам разных частей.\n"
            "  Обойти все рёбра одним маршрутом нельзя, пока части не соединены.\n",
            R"({"components":[[1,2],[3,4,5]],"degrees":[2,2,2,2,2],"directed":true,)"
            R"("edges":[[1,2],[2,1],[3,4],[4,5],[5,3]],"eulerize":null,"example":[],"file":"g.dot",)"
            R"("in_degrees":[1,1,1,1,1],"isolated":[],"names":["1","2","3","4","5"],"odd":[],)"
            R"("out_degrees":[1,1,1,1,1],"path_ends":null,"program_cycle":null,"program_warns":null,)"
            R"("reason":"Рёбра лежат в 2 несвязанных частях: {1, 2} и {3, 4, 5}. Один маршрут не может пройти по )"
            R"(рёбрам разных частей.","semi_eulerize":null,"unbalanced":[],"verdict":"none","vertices":5})"},
        ExplainCase{
            "OneStartOneEnd", "digraph { 1 -> 2; 2 -> 3; 3 -> 1; 1 -> 4 }", 1,
            "g.dot: ориентированный граф, вершин 4, рёбер 4\n"
            "  Входит/выходит: 1:1/2 2:1/1 3:1/1 4:1/0\n"
            "  Выходит больше или меньше, чем входит: 1 (+1), 4 (−1)\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2, 3, 4}\n"
            "  Ответ: эйлерова цикла нет, есть эйлеров путь из 1 в 4\n"
            "  Почему: Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 2; в вершину 4 входит 1 ребро, а "
            "не выходит ни одного: эйлерова цикла нет, а эйлеров путь есть — из 1 в 4.\n"
            "  Пример: 1 2 3 1 4\n"
            "  Обойти все рёбра и вернуться нельзя: из вершины 4 по стрелкам не попасть в вершину 1.\n",
            R"({"components":[[1,2,3,4]],"degrees":[3,2,2,1],"directed":true,"edges":[[1,2],[1,4],[2,3],[3,1]],)"
            R"("eulerize":null,"example":[1,2,3,1,4],"file":"g.dot","in_degrees":[1,1,1,1],"isolated":[],)"
            R"("names":["1","2","3","4"],"odd":[1,4],"out_degrees":[2,1,1,0],"path_ends":[1,4],"program_cycle":null,)"
            R"("program_warns":null,"reason":"Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 2; в )"
            R"(вершину 4 входит 1 ребро, а не выходит ни одного: эйлерова цикла нет, а эйлеров путь есть — из 1 в )"
            R"(4.","semi_eulerize":{"repeat":[],"route":[1,2,3,1,4]},"unbalanced":[[1,1],[4,-1]],"verdict":"path",)"
            R"("vertices":4})"},
        ExplainCase{
            "VertexWithTwoMoreOut", "digraph { 1 -> 2; 1 -> 3; 2 -> 3; 3 -> 1; 1 -> 2 }", 1,
            "g.dot: ориентированный граф, вершин 3, рёбер 5\n"
            "  Входит/выходит: 1:1/3 2:2/1 3:2/1\n"
            "  Выходит больше или меньше, чем входит: 1 (+2), 2 (−1), 3 (−1)\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2, 3}\n"
            "  Ответ: нет ни эйлерова цикла, ни эйлерова пути\n"
            "  Почему: Все рёбра связаны, но в вершину 1 входит 1 ребро, а выходит 3; в вершину 2 входит 2 ребра, а "
            "выходит 1; в вершину 3 входит 2 ребра, а выходит 1. В эйлеровом цикле в каждую вершину входит столько "
            "же рёбер, сколько выходит, а в эйлеровом пути так у всех вершин, кроме начала, из которого выходит на "
            "одно ребро больше, и конца, в который входит на одно больше.\n"
            "  Чтобы обойти все рёбра и вернуться, придётся пройти ещё раз по рёбрам 2 → 3, 3 → 1 и 3 → 1: 1 2 3 1 2 "
            "3 1 3 1\n"
            "  Чтобы обойти все рёбра, не возвращаясь, придётся пройти ещё раз по ребру 3 → 1: 1 2 3 1 3 1 2\n",
            R"({"components":[[1,2,3]],"degrees":[4,3,3],"directed":true,"edges":[[1,2],[1,2],[1,3],[2,3],[3,1]],)"
            R"("eulerize":{"repeat":[[2,3],[3,1],[3,1]],"route":[1,2,3,1,2,3,1,3,1]},"example":[],"file":"g.dot",)"
            R"("in_degrees":[1,2,2],"isolated":[],"names":["1","2","3"],"odd":[2,3],"out_degrees":[3,1,1],)"
            R"("path_ends":null,"program_cycle":null,"program_warns":null,"reason":"Все рёбра связаны, но в вершину )"
            R"(1 входит 1 ребро, а выходит 3; в вершину 2 входит 2 ребра, а выходит 1; в вершину 3 входит 2 ребра, а )"
            R"(выходит 1. В эйлеровом цикле в каждую вершину входит столько же рёбер, сколько выходит, а в эйлеровом )"
            R"(пути так у всех вершин, кроме начала, из которого выходит на одно ребро больше, и конца, в который )"
            R"(входит на одно больше.","semi_eulerize":{"repeat":[[3,1]],"route":[1,2,3,1,3,1,2]},)"
            R"("unbalanced":[[1,2],[2,-1],[3,-1]],"verdict":"none","vertices":3})"},
        ExplainCase{
            "Loop", "digraph { 1 -> 1; 1 -> 2; 2 -> 1 }", 0,
            "g.dot: ориентированный граф, вершин 2, рёбер 3\n"
            "  Входит/выходит: 1:2/2 2:1/1\n"
            "  Выходит больше или меньше, чем входит: нет\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2}\n"
            "  Ответ: эйлеров цикл есть\n"
            "  Почему: Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё "
            "выходит: эйлеров цикл есть.\n"
            "  Пример: 1 1 2 1\n",
            R"({"components":[[1,2]],"degrees":[4,2],"directed":true,"edges":[[1,1],[1,2],[2,1]],)"
            R"("eulerize":{"repeat":[],"route":[1,1,2,1]},"example":[1,1,2,1],"file":"g.dot","in_degrees":[2,1],)"
            R"("isolated":[],"names":["1","2"],"odd":[],"out_degrees":[2,1],"path_ends":null,"program_cycle":null,)"
            R"("program_warns":null,"reason":"Все рёбра связаны между собой, и в каждую вершину входит столько же )"
            R"(рёбер, сколько из неё выходит: эйлеров цикл есть.","semi_eulerize":{"repeat":[],"route":[1,1,2,1]},)"
            R"("unbalanced":[],"verdict":"cycle","vertices":2})"},
        ExplainCase{
            "OppositeArcs", "digraph { 1 -> 2; 2 -> 1 }", 0,
            "g.dot: ориентированный граф, вершин 2, рёбер 2\n"
            "  Входит/выходит: 1:1/1 2:1/1\n"
            "  Выходит больше или меньше, чем входит: нет\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {1, 2}\n"
            "  Ответ: эйлеров цикл есть\n"
            "  Почему: Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё "
            "выходит: эйлеров цикл есть.\n"
            "  Пример: 1 2 1\n",
            R"({"components":[[1,2]],"degrees":[2,2],"directed":true,"edges":[[1,2],[2,1]],)"
            R"("eulerize":{"repeat":[],"route":[1,2,1]},"example":[1,2,1],"file":"g.dot","in_degrees":[1,1],)"
            R"("isolated":[],"names":["1","2"],"odd":[],"out_degrees":[1,1],"path_ends":null,"program_cycle":null,)"
            R"("program_warns":null,"reason":"Все рёбра связаны между собой, и в каждую вершину входит столько же )"
            R"(рёбер, сколько из неё выходит: эйлеров цикл есть.","semi_eulerize":{"repeat":[],"route":[1,2,1]},)"
            R"("unbalanced":[],"verdict":"cycle","vertices":2})"},
        ExplainCase{
            "Fork", "digraph { 1 -> 2; 1 -> 3; 4 }", 1,
            "g.dot: ориентированный граф, вершин 4, рёбер 2\n"
            "  Входит/выходит: 1:0/2 2:1/0 3:1/0 4:0/0\n"
            "  Выходит больше или меньше, чем входит: 1 (+2), 2 (−1), 3 (−1)\n"
            "  Изолированные вершины: 4\n"
            "  Части с рёбрами: {1, 2, 3}\n"
            "  Ответ: нет ни эйлерова цикла, ни эйлерова пути\n"
            "  Почему: Все рёбра связаны, но в вершину 1 не входит ни одного ребра, а выходит 2; в вершину 2 входит "
            "1 ребро, а не выходит ни одного; в вершину 3 входит 1 ребро, а не выходит ни одного. В эйлеровом цикле "
            "в каждую вершину входит столько же рёбер, сколько выходит, а в эйлеровом пути так у всех вершин, кроме "
            "начала, из которого выходит на одно ребро больше, и конца, в который входит на одно больше.\n"
            "  Обойти все рёбра и вернуться нельзя: из вершины 2 по стрелкам не попасть в вершину 1.\n"
            "  Обойти все рёбра одним маршрутом нельзя и без возвращения: пройдя ребро 1 → 2, уже не пройти ребро "
            "1 → 3, а пройдя ребро 1 → 3 — ребро 1 → 2.\n",
            R"({"components":[[1,2,3]],"degrees":[2,1,1,0],"directed":true,"edges":[[1,2],[1,3]],"eulerize":null,)"
            R"("example":[],"file":"g.dot","in_degrees":[0,1,1,0],"isolated":[4],"names":["1","2","3","4"],)"
            R"("odd":[2,3],"out_degrees":[2,0,0,0],"path_ends":null,"program_cycle":null,"program_warns":null,)"
            R"("reason":"Все рёбра связаны, но в вершину 1 не входит ни одного ребра, а выходит 2; в вершину 2 )"
            R"(входит 1 ребро, а не выходит ни одного; в вершину 3 входит 1 ребро, а не выходит ни одного. В )"
            R"(эйлеровом цикле в каждую вершину входит столько же рёбер, сколько выходит, а в эйлеровом пути так у )"
            R"(всех вершин, кроме начала, из которого выходит на одно ребро больше, и конца, в который входит на )"
            R"(одно больше.","semi_eulerize":null,"unbalanced":[[1,2],[2,-1],[3,-1]],"verdict":"none","vertices":4})"},
        ExplainCase{
            "DeBruijn",
            "digraph G {\n  \"00\";\n  \"01\";\n  \"10\";\n  \"11\";\n  \"00\" -> \"00\";\n  \"00\" -> \"01\";\n"
            "  \"01\" -> \"10\";\n  \"01\" -> \"11\";\n  \"10\" -> \"00\";\n  \"10\" -> \"01\";\n  \"11\" -> \"10\";\n"
            "  \"11\" -> \"11\";\n}\n",
            0,
            "g.dot: ориентированный граф, вершин 4, рёбер 8\n"
            "  Входит/выходит: 00:2/2 01:2/2 10:2/2 11:2/2\n"
            "  Выходит больше или меньше, чем входит: нет\n"
            "  Изолированные вершины: нет\n"
            "  Части с рёбрами: {00, 01, 10, 11}\n"
            "  Ответ: эйлеров цикл есть\n"
            "  Почему: Все рёбра связаны между собой, и в каждую вершину входит столько же рёбер, сколько из неё "
            "выходит: эйлеров цикл есть.\n"
            "  Пример: 00 00 01 10 01 11 11 10 00\n",
            R"({"components":[[1,2,3,4]],"degrees":[4,4,4,4],"directed":true,)"
            R"("edges":[[1,1],[1,2],[2,3],[2,4],[3,1],[3,2],[4,3],[4,4]],)"
            R"("eulerize":{"repeat":[],"route":[1,1,2,3,2,4,4,3,1]},"example":[1,1,2,3,2,4,4,3,1],"file":"g.dot",)"
            R"("in_degrees":[2,2,2,2],"isolated":[],"names":["00","01","10","11"],"odd":[],"out_degrees":[2,2,2,2],)"
            R"("path_ends":null,"program_cycle":null,"program_warns":null,"reason":"Все рёбра связаны между собой, )"
            R"(и в каждую вершину входит столько же рёбер, сколько из неё выходит: эйлеров цикл есть.",)"
            R"("semi_eulerize":{"repeat":[],"route":[1,1,2,3,2,4,4,3,1]},"unbalanced":[],"verdict":"cycle",)"
            R"("vertices":4})",
            "grafokhod: g.dot: вершины пронумерованы по возрастанию: 00 → 1, 01 → 2, 10 → 3, 11 → 4\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reading directions --------------------------------------------------------------------------

// An edge list or a CSV matrix is read as arcs with --directed (a matrix from row to column, so it need not be
// symmetric), GraphML by its edges' own directions; without --directed an edge list has none.
TEST_F(DirectedCommandLine, DirectedAsTheFileOrTheCommandLineSays)
{
    // The same list is read twice, with and without --directed, because the format itself says
    // nothing of direction. Only the option changes the heading, which gains the word for a
    // directed graph.
    const QString list = file("cycle.txt", "a b\nb c\nc a\n");
    const ProgramRun arcs = run({QStringLiteral("--explain"), list, QStringLiteral("--directed")});
    EXPECT_EQ(arcs.status, 0);
    // Only the first line is compared; the rest of the report is covered by the table above, apart
    // from the names, which the next check looks for.
    EXPECT_EQ(arcs.out.substr(0, arcs.out.find('\n')), "cycle.txt: ориентированный граф, вершин 3, рёбер 3");
    EXPECT_NE(arcs.out.find("  Входит/выходит: a:1/1 b:1/1 c:1/1\n"), std::string::npos) << arcs.out;
    const std::string edges = run({QStringLiteral("--explain"), list}).out;
    EXPECT_EQ(edges.substr(0, edges.find('\n')), "cycle.txt: вершин 3, рёбер 3");
    // The only 1 stands in row 1, column 2. Read from row to column it is the single arc 1 → 2,
    // hence the edge [1,2], the path from 1 to 2 and status 1, as there is a path but no cycle.
    const QString matrix = file("arc.csv", "0,1\n0,0\n");
    const ProgramRun csv =
        run({QStringLiteral("--explain"), QStringLiteral("--json"), matrix, QStringLiteral("--directed")});
    EXPECT_EQ(csv.status, 1);
    EXPECT_NE(csv.out.find(R"("edges":[[1,2]])"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(R"("path_ends":[1,2])"), std::string::npos) << csv.out;
    // Without the option the same matrix stands for an undirected graph and has to equal its
    // mirror image. The 1 in the first row has a 0 opposite it in the second, so the file is
    // refused, and the message names the option that would read it.
    const ProgramRun unsymmetric = run({QStringLiteral("--explain"), matrix});
    EXPECT_EQ(unsymmetric.status, 2);
    EXPECT_EQ(unsymmetric.err, "grafokhod: arc.csv: строка 2: значение 1 не равно значению 2 строки 1: матрица "
                               "несимметрична (--directed прочитает её как матрицу ориентированного графа)\n");
    // The first edge takes its direction from edgedefault, and the second one overrides it, so the
    // file has edges of both kinds.
    const QString mixed = file("mixed.graphml", "<graphml><graph edgedefault=\"directed\"><edge source=\"1\" "
                                                "target=\"2\"/><edge source=\"2\" target=\"1\" directed=\"false\"/>"
                                                "</graph></graphml>");
    // The program does not choose for the user: without an option it refuses the file and says
    // what each of the two would do with it.
    const ProgramRun refused = run({QStringLiteral("--explain"), mixed});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "grafokhod: mixed.graphml: у одних рёбер графа есть направление, а у других нет; "
                           "--directed прочитает каждое ребро как стрелку от source к target, а --undirected — все "
                           "рёбра без направлений\n");
    // Either option settles all the edges at once. As arcs they are 1 → 2 and 2 → 1, a cycle;
    // without directions they are two edges between 1 and 2, both vertices have degree 2, and that
    // is a cycle too. So both runs end with status 0.
    EXPECT_EQ(run({QStringLiteral("--explain"), mixed, QStringLiteral("--directed")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("--explain"), mixed, QStringLiteral("--undirected")}).status, 0);
}

TEST_F(DirectedCommandLine, FormsThatHoldNoDirectionsRefuseThemAndSayWhatServes)
{
    // The graph would have an Euler cycle along its arrows, so it is refused for its directions
    // alone and not for its verdict.
    const QString digraph = file("d.dot", "digraph { 1 -> 2; 2 -> 1 }");
    const ProgramRun import = run({QStringLiteral("--import"), digraph, QStringLiteral("d.gph")});
    EXPECT_EQ(import.status, 2);
    EXPECT_EQ(import.err, "grafokhod: d.dot: граф ориентированный, а файл графа (.gph) хранит только "
                          "неориентированные графы; ориентированный граф --explain, --check и --export читают прямо из "
                          "этого файла, а --undirected прочитает его рёбра без направлений\n");
    // The refusal must come before anything is written: a graph file left here would hold the
    // edges with their directions silently lost.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("d.gph"))));
    const ProgramRun fleury = run({QStringLiteral("--fleury"), digraph});
    EXPECT_EQ(fleury.status, 2);
    // The walk is printed on standard output, so a refused graph must leave that empty, with no
    // first steps of the algorithm.
    EXPECT_EQ(fleury.out, "");
    EXPECT_EQ(fleury.err, "grafokhod: d.dot: граф ориентированный, а алгоритм Флёри обходит неориентированные графы; "
                          "--explain разберёт его по стрелкам, а --undirected прочитает его рёбра без направлений\n");
    // With --undirected the import goes through, and the u.gph it makes is the input of the next
    // check. This is an ASSERT because without that file the next run would fail for another
    // reason.
    const QString path = file("p.dot", "digraph { 1 -> 2; 2 -> 3 }");
    ASSERT_EQ(run({QStringLiteral("--import"), path, QStringLiteral("u.gph"), QStringLiteral("--undirected")}).status,
              0);
    // The opposite case: a graph file has no directions to give, so asking for them is an error
    // and the option is not quietly ignored. The message lists the kinds of file where it does
    // work.
    const ProgramRun graphFile =
        run({QStringLiteral("--explain"), QStringLiteral("u.gph"), QStringLiteral("--directed")});
    EXPECT_EQ(graphFile.status, 2);
    EXPECT_EQ(graphFile.err, "grafokhod: u.gph: файл графа хранит неориентированный граф, а --directed читает рёбра "
                             "как стрелки в файлах .dot, .gv, .graphml, .txt или .csv\n");
    // These two refusals concern the options and not the file, so their messages carry no file
    // name. The digraph used is readable, which leaves the options as the only cause.
    const ProgramRun both =
        run({QStringLiteral("--explain"), digraph, QStringLiteral("--directed"), QStringLiteral("--undirected")});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err, "grafokhod: --directed и --undirected не совместимы\n");
    EXPECT_EQ(run({QStringLiteral("--import"), digraph, QStringLiteral("x.gph"), QStringLiteral("--directed")}).err,
              "grafokhod: --directed здесь не применяется\n");
}

// ---- --check along the arrows ---------------------------------------------------------------------

TEST_F(DirectedCommandLine, CheckWalksAlongTheArrowsOnly)
{
    // Vertex 1 has one arc more going out and 4 one more coming in, so a right answer must start
    // at 1, end at 4 and use four arcs.
    const QString path = file("p.dot", "digraph { 1 -> 2; 2 -> 3; 3 -> 1; 1 -> 4 }");
    // Each sequence gets its own line in the order given, and a wrong one does not stop the rest.
    // "1 4" follows an arrow but leaves three arcs out; "2 1" goes against one; "1 2 3 1 2" uses 1
    // → 2 again at its fourth move; "1 2 4" asks at its second move for an arc that does not
    // exist.
    const ProgramRun ran = run({QStringLiteral("--check"), path, QStringLiteral("1 2 3 1 4"), QStringLiteral("1 4"),
                                QStringLiteral("2 1"), QStringLiteral("1 2 3 1 2"), QStringLiteral("1 2 4")});
    // One wrong sequence is enough for status 1, even though the first of the five is right.
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "верно: эйлеров путь\n"
                       "неверно: не пройдены рёбра 1 → 2, 2 → 3, 3 → 1\n"
                       "неверно: ход 1 (2 → 1): ребро идёт из 1 в 2, а не из 2 в 1\n"
                       "неверно: ход 4 (1 → 2): ребро 1 → 2 уже пройдено\n"
                       "неверно: ход 2 (2 → 4): ребра 2 → 4 в графе нет\n");
    // With no sequence among the arguments the answer is read from standard input. "step" counts
    // moves from 1, so the wrong move from 4 to 1 is step 1, and "kind" is null for an answer that
    // is not correct.
    const ProgramRun json = run({QStringLiteral("--check"), path, QStringLiteral("--json")}, "4 1\n");
    EXPECT_EQ(json.out, R"({"correct":false,"kind":null,"message":"неверно: ход 1 (4 → 1): ребро идёт из 1 в 4, а не )"
                        R"(из 4 в 1","sequence":[4,1],"step":1})"
                        "\n");
    // The same file read without directions walks the edges both ways.
    EXPECT_EQ(run({QStringLiteral("--check"), path, QStringLiteral("4 1 3 2 1"), QStringLiteral("--undirected")}).out,
              "верно: эйлеров путь\n");
}

// ---- --export with directions -------------------------------------------------------------------

TEST_F(DirectedCommandLine, ExportKeepsTheDirections)
{
    // The graph has the two things that are easily lost on the way: a pair of opposite arcs, which
    // must not merge into one edge, and a loop at 3.
    const QString digraph = file("d.dot", "digraph { 1 -> 2; 2 -> 1; 2 -> 3; 3 -> 3 }");
    // The format follows from the extension of the output name alone. Each export must succeed
    // before its content is read.
    for (const char* out : {"d2.dot", "d.graphml", "d.csv", "d.txt"})
        ASSERT_EQ(run({QStringLiteral("--export"), digraph, QString::fromUtf8(out)}).status, 0) << out;
    // The vertices are listed before the arcs, and the keyword and the arrows are those of a
    // directed DOT graph; this is what lets the file be read back without any option.
    EXPECT_EQ(read("d2.dot"), "digraph G {\n  1;\n  2;\n  3;\n  1 -> 2;\n  2 -> 1;\n  2 -> 3;\n  3 -> 3;\n}\n");
    EXPECT_NE(read("d.graphml").find(R"(<graph id="G" edgedefault="directed">)"), std::string::npos);
    // Rows are the start of an arc and columns its end: 2 → 1 and 2 → 3 make the second row
    // "1,0,1". The matrix is not symmetric, and the loop is the 1 on the diagonal of the third
    // row.
    EXPECT_EQ(read("d.csv"), "0,1,0\n1,0,1\n0,0,1\n");
    EXPECT_EQ(read("d.txt"), "1 2\n2 1\n2 3\n3 3\n");
    // Each reads back as the same directed graph.
    const std::string explained = run({QStringLiteral("--explain"), QStringLiteral("--json"), digraph}).out;
    // DOT and GraphML record that the graph is directed. CSV and the edge list do not, so reading
    // them back needs --directed, or the matrix would be refused as not symmetric.
    for (const QStringList& args : {QStringList{QStringLiteral("d2.dot")}, QStringList{QStringLiteral("d.graphml")},
                                    QStringList{QStringLiteral("d.csv"), QStringLiteral("--directed")},
                                    QStringList{QStringLiteral("d.txt"), QStringLiteral("--directed")}}) {
        const std::string again = run(QStringList{QStringLiteral("--explain"), QStringLiteral("--json")} + args).out;
        // The JSON names the file it came from, which differs in each run. That one member is cut
        // out, with its comma, from both sides, and everything else must agree to the byte.
        const auto withoutFile = [](const std::string& json) {
            return QString::fromStdString(json).remove(QRegularExpression(R"("file":"[^"]*",)")).toStdString();
        };
        EXPECT_EQ(withoutFile(again), withoutFile(explained)) << args.join(' ').toStdString();
    }
}

TEST_F(DirectedCommandLine, PicturesDrawArrowheadsWithOppositeArcsApart)
{
    // 1 → 2 and 2 → 1 would lie on the same line if both were drawn straight; 2 → 3 has no
    // opposite and shows the plain case.
    const QString digraph = file("d.dot", "digraph { 1 -> 2; 2 -> 1; 2 -> 3 }");
    ASSERT_EQ(run({QStringLiteral("--export"), digraph, QStringLiteral("d.svg")}).status, 0);
    const std::string svg = read("d.svg");
    // Each arc is a line and its arrowhead two more: nine lines.
    std::size_t lines = 0;
    // The search goes on one character after the last hit, so each "<line" is counted once and the
    // loop ends when find returns npos.
    for (std::size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1))
        ++lines;
    // Three arcs of three strokes each. Arrowheads drawn in some other way, or a merged pair of
    // opposite arcs, would change the number.
    EXPECT_EQ(lines, 9u);
    // The same two lines with arrowheads and without.
    const QString path = file("p.dot", "digraph { 1 -> 2; 2 -> 3 }");
    ASSERT_EQ(run({QStringLiteral("--export"), path, QStringLiteral("d.png")}).status, 0);
    ASSERT_EQ(run({QStringLiteral("--export"), path, QStringLiteral("u.png"), QStringLiteral("--undirected")}).status,
              0);
    // QImage does not throw when loading fails but stays null, so the next check has to come
    // before the size and the comparison mean anything.
    const QImage arcs(dir.filePath(QStringLiteral("d.png"))), edges(dir.filePath(QStringLiteral("u.png")));
    ASSERT_FALSE(arcs.isNull());
    EXPECT_EQ(arcs.size(), QSize(601, 297));
    EXPECT_NE(arcs, edges);
    ASSERT_EQ(run({QStringLiteral("--export"), digraph, QStringLiteral("d.tex")}).status, 0);
    const std::string tex = read("d.tex");
    // In TikZ a bend to the left is taken along the direction of drawing. Both arcs of the pair
    // bend left, and as they run in opposite directions they curve to different sides. The single
    // arc 2 → 3 stays straight.
    EXPECT_NE(tex.find(R"(\draw[->,>=stealth] (v1) to[bend left=15] (v2);)"), std::string::npos) << tex;
    EXPECT_NE(tex.find(R"(\draw[->,>=stealth] (v2) to[bend left=15] (v1);)"), std::string::npos) << tex;
    EXPECT_NE(tex.find(R"(\draw[->,>=stealth] (v2) -- (v3);)"), std::string::npos) << tex;
}

// ---- --de-bruijn --------------------------------------------------------------------------------

TEST_F(DirectedCommandLine, DeBruijnSequenceHoldsEveryWordOnce)
{
    // Two symbols and words of three give 2^3 = 8 words and a sequence of the same length, read in
    // a circle. From 01011100 come 010, 101, 011, 111, 110 and 100, and then, across the end, 000
    // and 001.
    const ProgramRun binary = run({QStringLiteral("--de-bruijn"), QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_EQ(binary.status, 0);
    EXPECT_EQ(binary.out, "01011100\n");
    // With --out the graph goes to the file and the sequence still goes to standard output. Three
    // symbols and words of four give 3^4 = 81 words.
    const ProgramRun ternary = run({QStringLiteral("--de-bruijn"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("--out"), QStringLiteral("b.gv")});
    ASSERT_EQ(ternary.status, 0) << ternary.err;
    // The last character is the newline after the sequence; it has to go, or the length would be
    // 82 and one window would contain it.
    const std::string sequence = ternary.out.substr(0, ternary.out.size() - 1);
    ASSERT_EQ(sequence.size(), 81u);
    std::set<std::string> words;
    // The first three symbols are appended so that the words starting at the last three positions
    // run on across the end: at i = 80 the word is the last symbol followed by the first three.
    for (std::size_t i = 0; i < sequence.size(); ++i)
        words.insert((sequence + sequence.substr(0, 3)).substr(i, 4));
    // There are 81 windows, and a set keeps equal words once, so 81 entries mean that no word came
    // twice.
    EXPECT_EQ(words.size(), 81u);
    // The graph written: 27 words of three symbols, every one with three arcs in and three out.
    const ProgramRun explained = run({QStringLiteral("--explain"), QStringLiteral("b.gv")});
    EXPECT_EQ(explained.status, 0);
    EXPECT_EQ(explained.out.substr(0, explained.out.find('\n')), "b.gv: ориентированный граф, вершин 27, рёбер 81");
    // Only the first few vertices are compared. Equal numbers in and out at each vertex are what
    // makes the cycle possible, and the sequence is read off along it.
    EXPECT_NE(explained.out.find("  Входит/выходит: 000:3/3 001:3/3 002:3/3 010:3/3 "), std::string::npos);
    EXPECT_NE(explained.out.find("  Ответ: эйлеров цикл есть\n"), std::string::npos);
}

// One set of arguments that --de-bruijn must turn down. args holds only what follows the option,
// since the test adds the option itself.
struct DeBruijnRefusal {
    const char* name;
    QStringList args;
    const char* err;
};

class DeBruijnRefused : public DirectedCommandLine, public testing::WithParamInterface<DeBruijnRefusal> { };

TEST_P(DeBruijnRefused, OneLineAndStatusTwo)
{
    const ProgramRun ran = run(QStringList{QStringLiteral("--de-bruijn")} + GetParam().args);
    EXPECT_EQ(ran.status, 2);
    // Nothing may reach standard output, so that a script that takes the sequence from there never
    // gets part of one along with an error.
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, GetParam().err);
    // b.txt is named only in the NotDot row. There the numbers are valid and the extension is not,
    // so the name has to be checked before the file is created.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.txt"))));
}

// In TooManyVertices both numbers are allowed by themselves and only together go too far: 3^(6−1)
// = 243 vertices against a limit of 99. TooManySymbols and WordsTooShort are each one step outside
// their range, 11 over 10 and 1 under 2. In NotDot the graph would have only 4 vertices, which
// leaves the extension as the sole reason.
INSTANTIATE_TEST_SUITE_P(
    Table, DeBruijnRefused,
    testing::Values(
        DeBruijnRefusal{
            "TooManyVertices",
            {QStringLiteral("3"), QStringLiteral("6")},
            "grafokhod: при K = 3 и N = 6 в графе де Брёйна K^(N−1) вершин, а их может быть не больше 99\n"},
        DeBruijnRefusal{"TooManySymbols",
                        {QStringLiteral("11"), QStringLiteral("2")},
                        "grafokhod: число символов «11» — не число от 1 до 10\n"},
        DeBruijnRefusal{"WordsTooShort",
                        {QStringLiteral("2"), QStringLiteral("1")},
                        "grafokhod: длина слов «1» — не число от 2 до 99\n"},
        DeBruijnRefusal{"NoLength", {QStringLiteral("2")}, "grafokhod: --de-bruijn требует N\n"},
        DeBruijnRefusal{"NotDot",
                        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("--out"), QStringLiteral("b.txt")},
                        "grafokhod: b.txt: граф де Брёйна записывается в формате DOT: ожидалось расширение .dot или "
                        ".gv\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The help's example of a directed set says what the program makes of it:
// the verdict of each file, the path's start and end, graphs as DOT digraphs.
TEST_F(DirectedCommandLine, HelpsExampleSetIsTheProgramsOwn)
{
    // simplified() turns line breaks and indents into single spaces, so the help can be wrapped
    // anywhere without breaking the search for the sentence.
    const ProgramRun help = run({QStringLiteral("--help")});
    const QString text = QString::fromStdString(help.out).simplified();
    // This one string is both looked up in the help and run, so the command that is tested is the
    // command that is printed. Anything that changes which graphs a seed gives has to come with
    // new words in the help.
    const QString example = QStringLiteral("grafokhod --generate 3 --directed --seed 2 --vertices 4-5 --out набор");
    ASSERT_TRUE(text.contains(example + QStringLiteral(": в 01.dot эйлерова пути нет, в 02.dot он есть (из 4 в 3), "
                                                       "в 03.dot есть цикл.")))
        << help.out;
    // mid(1) drops the program's name, which the first word of the example is and which run() does
    // not expect. Splitting at blanks works because no argument in the example contains one.
    const ProgramRun made = run(example.split(QLatin1Char(' ')).mid(1));
    ASSERT_EQ(made.status, 0) << made.err;
    // Row 0 is the header, so the three graphs are rows 1 to 3. At least four rows are required
    // before they are indexed.
    const QStringList rows = QString::fromStdString(read("набор/answers.csv")).split(QLatin1Char('\n'));
    ASSERT_GE(rows.size(), 4);
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("01.dot,none,")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("02.dot,path,")));
    // The help promises the ends of the path as well as the verdict, so the reason in the row must
    // name the same start, 4, and end, 3.
    EXPECT_TRUE(rows[2].contains(QStringLiteral("эйлеров путь есть — из 4 в 3.")));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("03.dot,cycle,")));
    // rfind with position 0 can only match at the very beginning, so the result 0 means the file
    // starts with the word.
    EXPECT_EQ(read("набор/02.dot").rfind("digraph", 0), 0u);
}

}  // namespace
}  // namespace grafokhod

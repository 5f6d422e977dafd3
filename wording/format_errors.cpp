/*
 * Makes the messages on files and graphs that cannot be read or written, from the numbers and
 * words the caller found. Most are clauses without a line number or a full stop, so that AtLine
 * can put "строка N: " before them and other texts can go on after them. Limits come in as
 * arguments, which keeps the messages in step with the limits the caller applies. Counted nouns go
 * through CountOf, whose three forms follow the Russian rules for 1, 2 and 5.
 */
#include "wording/format_errors.h"

#include "graph/edge.h"
#include "wording/phrases.h"

namespace grafokhod {

std::string AtLine(long long line, const std::string& what)
{
    return "строка " + std::to_string(line) + ": " + what;
}

std::string TooManyEdgesText(std::size_t most)
{
    // "Больше" takes the genitive, so the forms differ from the usual "ребро, ребра, рёбер":
    // больше 1 ребра, больше 2 рёбер, больше 5 рёбер.
    return "в файле больше " + CountOf(static_cast<long long>(most), "ребра", "рёбер", "рёбер");
}

std::string SubgraphEdgesText(std::size_t most)
{
    // Explains how a short file can pass the limit: one written edge to a subgraph of 50 vertices
    // counts as 50 edges.
    return TooManyEdgesText(most) + ": ребро к подграфу в фигурных скобках — это ребро к каждой его вершине";
}

std::string TooLongTokenText(std::size_t most)
{
    // Genitive after "длиннее", as in TooManyEdgesText: 1 знака, 2 знаков, 5 знаков.
    return "слово или комментарий длиннее " + CountOf(static_cast<long long>(most), "знака", "знаков", "знаков");
}

std::string DotSyntaxText(const std::string& near)
{
    return "синтаксическая ошибка DOT" + (near.empty() ? std::string() : " рядом с «" + QuotedInput(near) + "»");
}

std::string DotErrorText(const std::string& message)
{
    // The empty message is a case of its own: nothing was reported, yet no graph was found.
    // Otherwise the message may repeat text from the file, so it is quoted like other input.
    return message.empty() ? std::string("в файле нет графа DOT") : "ошибка DOT: " + QuotedInput(message, 200);
}

std::string XmlErrorText(const std::string& reason)
{
    return "ошибка XML: " + reason;
}

std::string EdgeLineWordsText(std::size_t words)
{
    return "ожидались две вершины ребра (или одна вершина), а их " + std::to_string(words);
}

std::string CellNotCountText(std::size_t index, const std::string& cell, int most)
{
    return "значение " + std::to_string(index) + " «" + QuotedInput(cell) + "» — не число рёбер от 0 до " +
           std::to_string(most);
}

std::string MatrixTooLargeText(long long rows, int most)
{
    // Here the count is the subject, so the plain forms serve: 1 строка, 2 строки, 5 строк.
    return "в матрице " + CountOf(rows, "строка", "строки", "строк") + ", а вершин в графе может быть не больше " +
           std::to_string(most);
}

std::string MatrixNotSquareText(std::size_t values, std::size_t rows)
{
    // Both counts are given so that the reader can see the mismatch: 10 values in 3 rows cannot be
    // square, since 3 rows need 9.
    return CountOf(static_cast<long long>(values), "значение", "значения", "значений") + ", а строк в матрице " +
           std::to_string(rows) + ": матрица должна быть квадратной";
}

std::string MatrixNotSymmetricText(int row, int column)
{
    return "значение " + std::to_string(row) + " не равно значению " + std::to_string(column) + " строки " +
           std::to_string(row) + ": матрица несимметрична (--directed прочитает её как матрицу ориентированного графа)";
}

std::string TooManyVerticesText(int n, int most)
{
    return "в графе " + VerticesText(n) + ", а файл графа вмещает не больше " + std::to_string(most);
}

std::string RepeatedLoopText(const std::string& vertex)
{
    return "петля у вершины " + vertex + " дана дважды, а файл графа хранит у вершины не больше одной петли";
}

std::string RepeatedEdgeText(const std::string& from, const std::string& to)
{
    return "ребро " + EdgeName(from, to) +
           " дано дважды, а файл графа хранит между двумя вершинами не больше одного ребра";
}

std::string UnknownFormatText(const std::string& suffixes)
{
    return "неизвестный формат: ожидалось расширение " + suffixes;
}

std::string UnreadFormatText(const std::string& suffixes)
{
    return "этот формат не читается: ожидалось расширение " + suffixes;
}

std::string DeBruijnFormatText(const std::string& suffixes)
{
    return "граф де Брёйна записывается в формате DOT: ожидалось расширение " + suffixes;
}

std::string RepeatedInPictureText(const std::string& repeated)
{
    // The repeated text goes in front and the sentence runs on after a semicolon, so it must be a
    // clause without a full stop, such as RepeatedEdgeText returns.
    return repeated + "; рисунок показывает граф так, как его сохранил бы --import, а --import --subdivide сделает "
                      "из этого файла граф, который можно нарисовать";
}

std::string OnlyGraphFilesText(const std::string& option, const std::string& suffixes)
{
    return option + " читает только файлы графа (.gph), а это не файл графа; --import делает файл графа из файла " +
           suffixes;
}

std::string OnlyGraphFilesCommandText(const std::string& option, const std::string& command)
{
    return option + " читает только файлы графа (.gph); файл графа из этого файла сделает команда " + command;
}

}  // namespace grafokhod

// Graphviz DOT, read with Graphviz's own cgraph library.
#include <graphviz/cgraph.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "exchange/exchange.h"
#include "model/convert.h"

// cgraph's lexer (flex) reset: exported by the library, not declared in its header.
extern "C" int aaglex_destroy(void);

namespace grafokhod {

namespace {

// cgraph reports problems through one process-wide handler; the reader
// collects them while it runs.
std::string* g_messages = nullptr;

int collectMessage(char* message)
{
    if (g_messages && message)
        *g_messages += message;
    return 0;
}

// The text being read and how far cgraph has read it.
struct TextChannel {
    const std::string* text;
    std::size_t at;
};

int readChannel(void* chan, char* buffer, int size)
{
    auto& channel = *static_cast<TextChannel*>(chan);
    const std::size_t count = std::min(static_cast<std::size_t>(size), channel.text->size() - channel.at);
    std::memcpy(buffer, channel.text->data() + channel.at, count);
    channel.at += count;
    return static_cast<int>(count);
}

// "строка N: ..." from cgraph's "syntax error in line N near 'x'".
std::string dotError(const std::string& message)
{
    const auto at = message.find("line ");
    if (at != std::string::npos) {
        std::size_t end = at + 5;
        while (end < message.size() && message[end] >= '0' && message[end] <= '9')
            ++end;
        if (end > at + 5) {
            std::string text = "строка " + message.substr(at + 5, end - at - 5) + ": синтаксическая ошибка DOT";
            const auto near = message.find("near '", end);
            const auto close = near == std::string::npos ? near : message.find('\'', near + 6);
            if (close != std::string::npos)
                text += " рядом с «" + message.substr(near + 6, close - near - 6) + "»";
            return text;
        }
    }
    std::string trimmed = message;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' '))
        trimmed.pop_back();
    return trimmed.empty() ? std::string("в файле нет графа DOT") : "ошибка DOT: " + trimmed;
}

}  // namespace

NamedGraph ReadDot(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        throw FormatError("в файле DOT нулевой байт");
    // cgraph's own memory reader hands its lexer one line at a time and
    // leaves what follows the first graph for the next read; this channel
    // hands over the whole text, and every graph in it is read to its end.
    TextChannel channel{&text, 0};
    Agiodisc_t io = *AgDefaultDisc.io;
    io.afread = readChannel;
    Agdisc_t disc = {AgDefaultDisc.mem, AgDefaultDisc.id, &io};

    std::string messages;
    g_messages = &messages;
    // Warnings and errors go to the collector instead of standard error.
    const agusererrf previous = agseterrf(collectMessage);
    const agerrlevel_t previousLevel = agseterr(AGWARN);
    agreseterrors();
    // The lexer keeps its state from the last text read, an open quoted
    // string and the line count included: start it afresh.
    aaglex_destroy();
    agreadline(1);
    Agraph_t* graph = agread(&channel, &disc);
    int more = 0;
    while (graph && messages.empty()) {
        Agraph_t* next = agread(&channel, &disc);
        if (!next)
            break;
        agclose(next);
        ++more;
    }
    agseterr(previousLevel);
    agseterrf(previous);
    g_messages = nullptr;
    if (graph && (more > 0 || !messages.empty())) {
        agclose(graph);
        throw FormatError(more > 0 ? std::string("в файле DOT больше одного графа") : dotError(messages));
    }
    if (!graph)
        throw FormatError(dotError(messages));
    NamedGraph named;
    for (Agnode_t* node = agfstnode(graph); node; node = agnxtnode(graph, node))
        named.Vertex(agnameof(node));
    for (Agnode_t* node = agfstnode(graph); node; node = agnxtnode(graph, node))
        for (Agedge_t* edge = agfstout(graph, node); edge; edge = agnxtout(graph, edge))
            named.AddEdge(agnameof(agtail(edge)), agnameof(aghead(edge)));
    agclose(graph);
    return named;
}

}  // namespace grafokhod

// Graphviz DOT, read with Graphviz's own cgraph library.
#include <graphviz/cgraph.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/dot_scan.h"
#include "exchange/exchange.h"
#include "exchange/file_text.h"
#include "wording/format_errors.h"

// cgraph's lexer (flex) reset: exported by the library, not declared in its header.
extern "C" int aaglex_destroy(void);

namespace grafokhod {

namespace {

// cgraph reports problems through one process-wide handler that takes no
// context. While a capture lives, that handler appends them to the capture's
// text; its end puts back the handler and the level it found, also when an
// exception leaves the reader.
class CgraphMessageCapture {
public:
    CgraphMessageCapture()
        : previous_(agseterrf(collect)),
          previousLevel_(agseterr(AGWARN))
    {
        active_ = this;
        agreseterrors();
    }
    ~CgraphMessageCapture()
    {
        agseterr(previousLevel_);
        agseterrf(previous_);
        active_ = nullptr;
    }
    CgraphMessageCapture(const CgraphMessageCapture&) = delete;
    CgraphMessageCapture& operator=(const CgraphMessageCapture&) = delete;

    const std::string& Text() const { return text_; }

private:
    static int collect(char* message)
    {
        if (active_ && message)
            active_->text_ += message;
        return 0;
    }

    inline static CgraphMessageCapture* active_ = nullptr;  // the one capture running, if any
    agusererrf previous_;
    agerrlevel_t previousLevel_;
    std::string text_;
};

// cgraph's memory: Graphviz 2.42 writes into what its allocator returns
// without a test, so a request the system refuses would end the program in
// SIGSEGV. These allocate as cgraph's own do (zeroed), and where the system
// refuses during a read, jump back to it (guardedRead), past cgraph's
// frames, which hold nothing to destroy.
std::jmp_buf* g_outOfMemory = nullptr;  // while a guarded read runs; under the reading lock

void* cgraphOpen(Agdisc_t*)
{
    return nullptr;
}

void* cgraphAlloc(void*, std::size_t size)
{
    void* memory = std::calloc(1, size);
    if (!memory && size > 0 && g_outOfMemory)
        std::longjmp(*g_outOfMemory, 1);
    return memory;
}

void* cgraphResize(void*, void* old, std::size_t oldSize, std::size_t size)
{
    void* memory = std::realloc(old, size);
    if (!memory && size > 0 && g_outOfMemory)
        std::longjmp(*g_outOfMemory, 1);
    if (!memory)
        return nullptr;
    if (size > oldSize)
        std::memset(static_cast<char*>(memory) + oldSize, 0, size - oldSize);
    return memory;
}

void cgraphFree(void*, void* memory)
{
    std::free(memory);
}

// No close, as cgraph's own has none: with one, agclose takes it that the
// close frees the whole arena and frees no object itself.
Agmemdisc_t g_cgraphMemory = {cgraphOpen, cgraphAlloc, cgraphResize, cgraphFree, nullptr};

// agread under the memory guard: false when memory ran out. After that the
// parser's and lexer's state is cgraph's half-built one, so it is not used
// again in this process (g_cgraphSpent). Nothing here has a destructor, so
// the jump skips none.
bool guardedRead(void* channel, Agdisc_t* disc, Agraph_t** graph)
{
    std::jmp_buf back;
    if (setjmp(back) != 0) {
        g_outOfMemory = nullptr;
        return false;
    }
    g_outOfMemory = &back;
    *graph = agread(channel, disc);
    g_outOfMemory = nullptr;
    return true;
}

bool g_cgraphSpent = false;  // memory ran out inside cgraph once; under the reading lock

// Reads every graph of the channel: the first, and how many follow it (read
// and dropped) until the text ends or a problem is reported. Memory that
// runs out inside cgraph is std::bad_alloc, as anywhere else.
Agraph_t* readGraphs(void* channel, Agdisc_t* disc, const CgraphMessageCapture& capture, int& more)
{
    if (g_cgraphSpent)
        throw std::bad_alloc();
    // The lexer keeps its state from the last text read, an open quoted
    // string and the line count included: start it afresh.
    aaglex_destroy();
    agreadline(1);
    Agraph_t* graph = nullptr;
    bool whole = guardedRead(channel, disc, &graph);
    more = 0;
    while (whole && graph && capture.Text().empty()) {
        Agraph_t* next = nullptr;
        whole = guardedRead(channel, disc, &next);
        if (!whole || !next)
            break;
        agclose(next);
        ++more;
    }
    if (whole)
        return graph;
    // What cgraph holds of the text is left as it is: closing a half-built graph is not safe.
    g_cgraphSpent = true;
    throw std::bad_alloc();
}

// The text being read, with the chains cut where the scan said, and how
// far cgraph has read it.
struct TextChannel {
    std::string_view text;
    const std::vector<DotCut>* cuts;
    std::size_t at = 0;  // in text
    std::size_t cut = 0;  // the next cut
    std::size_t inserted = 0;  // of that cut's insert, when at is its place
};

int readChannel(void* chan, char* buffer, int size)
{
    auto& channel = *static_cast<TextChannel*>(chan);
    std::size_t count = 0;
    const auto room = static_cast<std::size_t>(size);
    while (count < room) {
        const DotCut* cut = channel.cut < channel.cuts->size() ? &(*channel.cuts)[channel.cut] : nullptr;
        if (cut && channel.at == cut->at) {
            const std::size_t n = std::min(room - count, cut->insert.size() - channel.inserted);
            std::memcpy(buffer + count, cut->insert.data() + channel.inserted, n);
            count += n;
            channel.inserted += n;
            if (channel.inserted == cut->insert.size())
                ++channel.cut, channel.inserted = 0;
            continue;
        }
        const std::size_t until = cut ? cut->at : channel.text.size();
        const std::size_t n = std::min(room - count, until - channel.at);
        if (n == 0)
            break;
        std::memcpy(buffer + count, channel.text.data() + channel.at, n);
        count += n;
        channel.at += n;
    }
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
        if (end > at + 5 && end - at - 5 <= 18) {
            const auto near = message.find("near '", end);
            const auto close = near == std::string::npos ? near : message.find('\'', near + 6);
            const std::string nearText = close == std::string::npos ? "" : message.substr(near + 6, close - near - 6);
            return AtLine(std::stoll(message.substr(at + 5, end - at - 5)), DotSyntaxText(nearText));
        }
    }
    std::string trimmed = message;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' '))
        trimmed.pop_back();
    return DotErrorText(trimmed);
}

}  // namespace

NamedGraph ReadDot(const std::string& bytes)
{
    // cgraph's lexer, parser and message handler are process-wide: one DOT
    // file is read at a time, also when a batch reads files on several threads.
    static std::mutex cgraphInUse;
    const std::lock_guard<std::mutex> hold(cgraphInUse);
    const FileText file(bytes);
    const std::vector<DotCut> cuts = ScanDot(file.View());
    // cgraph's own memory reader hands its lexer one line at a time and
    // leaves what follows the first graph for the next read; this channel
    // hands over the whole text, and every graph in it is read to its end.
    TextChannel channel{file.View(), &cuts};
    Agiodisc_t io = *AgDefaultDisc.io;
    io.afread = readChannel;
    Agdisc_t disc = {&g_cgraphMemory, AgDefaultDisc.id, &io};

    std::string messages;
    int more = 0;
    std::unique_ptr<Agraph_t, int (*)(Agraph_t*)> graph(nullptr, agclose);
    {
        // Warnings and errors go to the capture instead of standard error.
        const CgraphMessageCapture capture;
        graph.reset(readGraphs(&channel, &disc, capture, more));
        messages = capture.Text();
    }
    if (more > 0)
        throw FormatError("в файле DOT больше одного графа");
    if (!graph || !messages.empty())
        throw FormatError(dotError(messages));
    NamedGraph named;
    named.directed = agisdirected(graph.get());
    for (Agnode_t* node = agfstnode(graph.get()); node; node = agnxtnode(graph.get(), node))
        named.Vertex(agnameof(node));
    for (Agnode_t* node = agfstnode(graph.get()); node; node = agnxtnode(graph.get(), node))
        for (Agedge_t* edge = agfstout(graph.get(), node); edge; edge = agnxtout(graph.get(), edge))
            named.AddEdge(agnameof(agtail(edge)), agnameof(aghead(edge)));
    return named;
}

}  // namespace grafokhod

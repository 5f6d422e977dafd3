// GraphML, read with expat: the nodes and edges of the file's one graph.
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>
#include <exception>

#include "exchange/exchange.h"
#include "exchange/file_text.h"
#include "wording/format_errors.h"

namespace grafokhod {

namespace {

struct GraphMlReader {
    XML_Parser parser = nullptr;
    NamedGraph graph;
    int graphDepth = 0;  // how many <graph> elements are open
    int graphsSeen = 0;
    bool directedByDefault = false;  // the graph's edgedefault="directed"
    bool arcs = false, lines = false;  // whether some edges have directions, whether some have none
    std::string error;  // the first problem found, with its line
    std::exception_ptr caught;  // an exception of a handler, raised again once expat has returned

    void fail(const std::string& message)
    {
        if (error.empty())
            error = AtLine(static_cast<long long>(XML_GetCurrentLineNumber(parser)), message);
        XML_StopParser(parser, XML_FALSE);
    }
};

// The local name of a possibly namespaced element name ("uri|node" -> "node").
const char* localName(const char* name)
{
    const char* bar = std::strrchr(name, '|');
    return bar ? bar + 1 : name;
}

const char* attribute(const char** attributes, const char* wanted)
{
    for (int i = 0; attributes[i]; i += 2)
        if (std::strcmp(localName(attributes[i]), wanted) == 0)
            return attributes[i + 1];
    return nullptr;
}

void startElementOf(GraphMlReader& reader, const char* rawName, const char** attributes)
{
    const char* name = localName(rawName);
    if (std::strcmp(name, "graph") == 0) {
        if (reader.graphDepth > 0)
            return reader.fail("вложенные графы не поддерживаются");
        if (++reader.graphsSeen > 1)
            return reader.fail("в файле больше одного графа");
        ++reader.graphDepth;
        const char* edgeDefault = attribute(attributes, "edgedefault");
        reader.directedByDefault = edgeDefault && std::strcmp(edgeDefault, "directed") == 0;
        return;
    }
    if (std::strcmp(name, "hyperedge") == 0)
        return reader.fail("гиперрёбра не поддерживаются");
    if (reader.graphDepth == 0)
        return;
    if (std::strcmp(name, "node") == 0) {
        const char* id = attribute(attributes, "id");
        if (!id)
            return reader.fail("у вершины (node) нет id");
        reader.graph.Vertex(id);
    } else if (std::strcmp(name, "edge") == 0) {
        const char* source = attribute(attributes, "source");
        const char* target = attribute(attributes, "target");
        if (!source || !target)
            return reader.fail("у ребра (edge) нет source или target");
        reader.graph.AddEdge(source, target);
        // An edge's own "directed" overrides the graph's default.
        const char* directed = attribute(attributes, "directed");
        const bool arc = directed ? std::strcmp(directed, "true") == 0 : reader.directedByDefault;
        (arc ? reader.arcs : reader.lines) = true;
        reader.graph.directed = reader.arcs;
        reader.graph.mixed = reader.arcs && reader.lines;
    }
}

// Expat is C: no exception may unwind through it. A handler's exception
// stops the parser and is kept for the reader to raise after XML_Parse.
void XMLCALL startElement(void* data, const char* rawName, const char** attributes)
{
    auto& reader = *static_cast<GraphMlReader*>(data);
    try {
        startElementOf(reader, rawName, attributes);
    } catch (...) {
        reader.caught = std::current_exception();
        XML_StopParser(reader.parser, XML_FALSE);
    }
}

void XMLCALL endElement(void* data, const char* rawName)
{
    auto& reader = *static_cast<GraphMlReader*>(data);
    if (std::strcmp(localName(rawName), "graph") == 0 && reader.graphDepth > 0)
        --reader.graphDepth;
}

}  // namespace

NamedGraph ReadGraphMl(const std::string& text)
{
    // Expat reads UTF-16 itself, with its byte-order mark or without ("<"
    // beside a NUL); in any other text a NUL byte is no XML.
    static const std::string_view kUtf16Starts[] = {"\xFF\xFE", "\xFE\xFF", {"<\0", 2}, {"\0<", 2}};
    if (std::none_of(std::begin(kUtf16Starts), std::end(kUtf16Starts),
                     [&](std::string_view start) { return std::string_view(text).substr(0, 2) == start; }))
        RefuseNulByte(text);
    GraphMlReader reader;
    reader.parser = XML_ParserCreateNS(nullptr, '|');
    if (!reader.parser)
        throw std::bad_alloc();
    XML_SetUserData(reader.parser, &reader);
    XML_SetElementHandler(reader.parser, startElement, endElement);
    // Expat copies what it is given into a buffer of its own: given in
    // pieces, it holds one piece (or the longest token) rather than the file.
    constexpr std::size_t kPiece = 1 << 16;
    XML_Status status = XML_STATUS_OK;
    for (std::size_t at = 0;;) {
        const std::size_t size = std::min(kPiece, text.size() - at);
        at += size;
        status = XML_Parse(reader.parser, text.data() + at - size, static_cast<int>(size), at == text.size());
        if (status != XML_STATUS_OK || at == text.size())
            break;
    }
    // Memory that ran out inside expat is said as anywhere else, not as a fault of the file.
    if (status == XML_STATUS_ERROR && XML_GetErrorCode(reader.parser) == XML_ERROR_NO_MEMORY && !reader.caught) {
        XML_ParserFree(reader.parser);
        throw std::bad_alloc();
    }
    if (status == XML_STATUS_ERROR && reader.error.empty())
        reader.error = AtLine(static_cast<long long>(XML_GetCurrentLineNumber(reader.parser)),
                              XmlErrorText(XML_ErrorString(XML_GetErrorCode(reader.parser))));
    XML_ParserFree(reader.parser);
    if (reader.caught)
        std::rethrow_exception(reader.caught);
    if (!reader.error.empty())
        throw FormatError(reader.error);
    if (reader.graphsSeen == 0)
        throw FormatError("в файле нет графа (элемента graph)");
    return std::move(reader.graph);
}

}  // namespace grafokhod

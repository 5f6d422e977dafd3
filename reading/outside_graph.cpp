/*
 * Reads a whole file into memory, parses it by format, settles its directions, and only then
 * numbers the vertices. Both refusals are thrown before numbering, so a refused graph yields no
 * notes. A directions note, when there is one, precedes the renumbering note.
 */
#include "reading/outside_graph.h"

#include "files/gph_file.h"
#include "wording/format_errors.h"
#include "wording/reading_notes.h"

namespace grafokhod {

namespace {

NamedGraph readNamed(const std::string& text, FileFormat format, bool arcs)
{
    switch (format) {
    case FileFormat::EdgeList:
        return ReadEdgeList(text);
    case FileFormat::Csv:
        // Only the CSV readers differ by arcs; the other formats parse alike and leave the
        // direction to ReadOutsideGraph.
        return arcs ? ReadCsvArcs(text) : ReadCsvMatrix(text);
    case FileFormat::GraphMl:
        return ReadGraphMl(text);
    case FileFormat::Dot:
        return ReadDot(text);
    default:
        throw FormatError(UnreadFormatText(SuffixList(kImportFormats)));
    }
}

}  // namespace

OutsideGraph ReadOutsideGraph(const std::string& path, FileFormat format, EdgeDirections directions,
                              const std::string& namesFile)
{
    const NamedGraph named =
        readNamed(ReadWholeFile(path, kOutsideFileLimit), format, directions == EdgeDirections::Arcs);
    OutsideGraph outside;
    if (named.directed && directions == EdgeDirections::Refused)
        throw FormatError(DirectedRefusal());
    if (named.mixed && directions == EdgeDirections::AsFileSays)
        throw FormatError(MixedDirectionsRefusal());
    // Arcs wins over what the file says: an edge list without directions still becomes directed.
    // AsFileSays follows the file, and None leaves the flag false.
    outside.directed =
        directions == EdgeDirections::Arcs || (named.directed && directions == EdgeDirections::AsFileSays);
    if (named.directed && directions == EdgeDirections::None)
        outside.notes.push_back(ReadWithoutDirectionsNote());
    outside.graph = NumberVertices(named);
    if (!outside.graph.renamed.empty())
        outside.notes.push_back(RenumberedNote(outside.graph.renamed, outside.graph.byValue, namesFile));
    return outside;
}

}  // namespace grafokhod

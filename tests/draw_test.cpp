/*
 * Checks drawing without a window. DrawGraph and DrawArcs run against a canvas that writes the
 * drawing calls down as text, so a test can compare the whole ordered list, which starts with the
 * shared background. VertexAt is asked which vertex lies under a point, and the bitmap canvas is
 * checked pixel by pixel. Two helpers build the workspaces, filling the vertex array and the edge
 * grid from index 1, as the drawing code reads them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drawing/draw.h"
#include "drawing/draw_arcs.h"
#include "drawing/raster_canvas.h"
#include "model/errors.h"
#include "row_name.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

// Writes one readable line per canvas call.
class RecordingCanvas : public Canvas {
public:
    std::vector<std::string> calls;
    int Width() const override { return kSurfaceWidth; }
    int Height() const override { return kSurfaceHeight; }
    void SetPenMode(PenMode mode) override
    {
        mode_ = mode;
        calls.push_back(mode == PenMode::Copy ? "pen copy" : "pen notxor");
    }
    PenMode GetPenMode() const override { return mode_; }
    void SetBrushColor(Color color) override { calls.push_back("brush " + std::to_string(color)); }
    void Rectangle(int x1, int y1, int x2, int y2) override { record("rectangle", x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { record("ellipse", x1, y1, x2, y2); }
    void MoveTo(int x, int y) override { record("moveto", x, y); }
    void LineTo(int x, int y) override { record("lineto", x, y); }
    void TextOut(int x, int y, const std::string& text) override
    {
        std::ostringstream out;
        out << "text " << x << "," << y << " " << text;
        calls.push_back(out.str());
    }

private:
    template <typename... Ints> void record(const char* op, Ints... values)
    {
        std::ostringstream out;
        out << op;
        // The fold runs left to right, and sep turns into a comma once the first value is out:
        // record("moveto", 10, 10) gives "moveto 10,10".
        const char* sep = " ";
        ((out << sep << values, sep = ","), ...);
        calls.push_back(out.str());
    }
    PenMode mode_ = PenMode::Copy;
};

GraphWorkspace withVertices(std::initializer_list<TVertex> positions)
{
    GraphWorkspace ws;
    // The count is raised before it serves as the index, so the first vertex lands in slot 1 and
    // VertexCount is also the number of the last vertex.
    for (const TVertex& v : positions)
        ws.Vertices[++ws.VertexCount] = v;
    return ws;
}

// Edge k is column k of the grid, with one end in row 0 and the other in row 1. The ends are text,
// so a test can also enter something that is no vertex number.
void addEdge(GraphWorkspace& ws, const std::string& from, const std::string& to)
{
    ++ws.EdgeCount;
    ws.StringGrid1.SetCell(ws.EdgeCount, 0, from);
    ws.StringGrid1.SetCell(ws.EdgeCount, 1, to);
}

const std::vector<std::string> kBackground = {"pen copy", "brush 16777215", "rectangle 0,0,601,297"};

std::vector<std::string> after(std::vector<std::string> head, std::initializer_list<std::string> tail)
{
    head.insert(head.end(), tail);
    return head;
}

TEST(DrawGraph, EmptyGraphIsTheFramedBackground)
{
    RecordingCanvas canvas;
    DrawGraph(canvas, GraphWorkspace{});
    EXPECT_EQ(canvas.calls, kBackground);
}

TEST(DrawGraph, EdgesThenNumberedCircles)
{
    // A circle's box reaches 10 pixels each way from the centre and its number starts 3 left and 6
    // up: (100,100) gives 90,90,110,110 and text at 97,94. Vertex 3 has no edge and is drawn all
    // the same.
    GraphWorkspace ws = withVertices({{10, 10}, {50, 10}, {100, 100}});
    addEdge(ws, "1", "2");
    RecordingCanvas canvas;
    DrawGraph(canvas, ws);
    EXPECT_EQ(canvas.calls,
              after(kBackground, {"moveto 10,10", "lineto 50,10", "ellipse 0,0,20,20", "text 7,4 1",
                                  "ellipse 40,0,60,20", "text 47,4 2", "ellipse 90,90,110,110", "text 97,94 3"}));
}

// Ends are converted one by one while drawing, so the second edge's moveto is already out when its
// other end fails. What was drawn before the exception stays recorded, and no circle follows.
TEST(DrawGraph, ConversionErrorStopsBeforeTheVertices)
{
    GraphWorkspace ws = withVertices({{10, 10}, {50, 10}});
    addEdge(ws, "1", "2");
    addEdge(ws, "2", "");
    RecordingCanvas canvas;
    EXPECT_THROW(DrawGraph(canvas, ws), ConvertError);
    EXPECT_EQ(canvas.calls, after(kBackground, {"moveto 10,10", "lineto 50,10", "moveto 50,10"}));
}

TEST(DrawGraph, EdgeEndOutsideTheTableIsSkipped)
{
    GraphWorkspace ws = withVertices({{10, 10}, {50, 10}});
    // A start outside the table draws nothing, although the other end exists. The edge from 2 to
    // 101 moves the pen but draws no line, which is why "moveto 50,10" appears twice.
    addEdge(ws, "0", "1");
    addEdge(ws, "2", "101");
    addEdge(ws, "2", "1");
    RecordingCanvas canvas;
    DrawGraph(canvas, ws);
    EXPECT_EQ(canvas.calls, after(kBackground, {"moveto 50,10", "moveto 50,10", "lineto 10,10", "ellipse 0,0,20,20",
                                                "text 7,4 1", "ellipse 40,0,60,20", "text 47,4 2"}));
}

// Opposite arcs run side by side, 6 pixels apart, from rim to rim, each with its arrowhead at its head;
// an arc to a vertex that is not drawn is not drawn either.
TEST(DrawArcs, OppositeArcsApartWithArrowheadsAtTheirHeads)
{
    const GraphWorkspace ws = withVertices({{100, 100}, {200, 100}});
    RecordingCanvas canvas;
    // The rims are at x 110 and 190, and the two lines run 3 pixels above and 3 below the centres.
    // Each arrowhead is two strokes from the tip, 7 pixels back along the arc: from (190,97) to
    // (183,94) and (183,101). Vertex 3 is past VertexCount.
    DrawArcs(canvas, ws, {{1, 2}, {2, 1}, {2, 3}});
    EXPECT_EQ(canvas.calls,
              after(kBackground, {"moveto 110,97", "lineto 190,97", "moveto 190,97", "lineto 183,94", "moveto 190,97",
                                  "lineto 183,101", "moveto 190,103", "lineto 110,103", "moveto 110,103",
                                  "lineto 117,107", "moveto 110,103", "lineto 117,100", "ellipse 90,90,110,110",
                                  "text 97,94 1", "ellipse 190,90,210,110", "text 197,94 2"}));
}

TEST(DrawArcs, ALoopIsARingAwayFromTheMiddle)
{
    const GraphWorkspace ws = withVertices({{300, 50}});
    RecordingCanvas canvas;
    DrawArcs(canvas, ws, {{1, 1}});
    // The ring: 20 strokes around a centre 15 pixels above the vertex, from its top round to its top, then
    // its arrowhead's two from there; then the vertex.
    ASSERT_EQ(canvas.calls.size(), kBackground.size() + 2 * 22 + 2);
    // A stroke is a moveto and a lineto, so the ring takes entries 0 to 39, the arrowhead 40 to
    // 43, and the vertex starts at 44. The ring's centre is at y 35 and its top at 28, a radius of
    // 7.
    EXPECT_EQ(canvas.calls[kBackground.size()], "moveto 300,28");
    EXPECT_EQ(canvas.calls[kBackground.size() + 39], "lineto 300,28");
    EXPECT_EQ(canvas.calls[kBackground.size() + 40], "moveto 300,28");
    EXPECT_EQ(canvas.calls[kBackground.size() + 44], "ellipse 290,40,310,60");
}

TEST(DrawGraph, NeverDrawsPastTheHundredthVertex)
{
    GraphWorkspace ws;
    // The count is larger than what may be drawn: 100 vertices at two calls each, circle and
    // number, make the 200 expected below.
    ws.VertexCount = 150;
    RecordingCanvas canvas;
    DrawGraph(canvas, ws);
    EXPECT_EQ(canvas.calls.size(), kBackground.size() + 200);
}

struct HitCase {
    const char* name;
    int x, y, expected;
};

class VertexAtTable : public testing::TestWithParam<HitCase> { };

// A vertex is hit when the point is less than 10 pixels away on both axes, a square and not a
// circle: vertex 2 at (105,100) covers x 96 to 114 and y 91 to 109. Where boxes overlap, the
// higher number wins, as it is drawn last.
TEST_P(VertexAtTable, FindsTheTopmostBox)
{
    const GraphWorkspace ws = withVertices({{100, 100}, {105, 100}});
    EXPECT_EQ(VertexAt(ws, GetParam().x, GetParam().y), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, VertexAtTable,
                         testing::Values(HitCase{"OverlapTakesHigher", 102, 100, 2}, HitCase{"LowerOnly", 91, 100, 1},
                                         HitCase{"TenAwayMisses", 90, 100, 0}, HitCase{"CornerOfHigher", 114, 109, 2},
                                         HitCase{"PastHigher", 115, 100, 0}, HitCase{"BelowBoth", 100, 110, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VertexAt, SingleVertexBox)
{
    const GraphWorkspace ws = withVertices({{100, 100}});
    EXPECT_EQ(VertexAt(ws, 110, 100), 0);
    EXPECT_EQ(VertexAt(ws, 109, 109), 1);
    EXPECT_EQ(VertexAt(ws, 91, 91), 1);
}

TEST(VertexAt, LooksAtTheFirstHundredOnly)
{
    GraphWorkspace ws;
    // An oversized count must not lead the search past slot 100, and slot 100 itself must still be
    // found.
    ws.VertexCount = 1000;
    ws.Vertices[100] = {5, 5};
    EXPECT_EQ(VertexAt(ws, 5, 5), 100);
}

// Pixel rules of the bitmap canvas.
class RasterTest : public testing::Test {
protected:
    // The bitmap must be declared before the canvas, because members are built in this order and
    // the canvas is given the bitmap.
    Bitmap bitmap{kSurfaceWidth, kSurfaceHeight, kWhite};
    RasterCanvas canvas{bitmap, nullptr};
};

TEST_F(RasterTest, BackgroundRectangleFramesTheSurface)
{
    canvas.Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    EXPECT_EQ(bitmap.At(0, 0), kBlack);
    EXPECT_EQ(bitmap.At(600, 296), kBlack);
    EXPECT_EQ(bitmap.At(300, 0), kBlack);
    EXPECT_EQ(bitmap.At(0, 150), kBlack);
    EXPECT_EQ(bitmap.At(600, 150), kBlack);
    EXPECT_EQ(bitmap.At(300, 296), kBlack);
    EXPECT_EQ(bitmap.At(1, 1), kWhite);
    EXPECT_EQ(bitmap.At(599, 295), kWhite);
}

TEST_F(RasterTest, EllipseStaysInItsBoxRightAndBottomExcluded)
{
    canvas.Ellipse(290, 140, 310, 160);
    // These starting values lie outside the surface, so a canvas that drew no black pixel would
    // fail the checks below.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < kSurfaceHeight; ++y)
        for (int x = 0; x < kSurfaceWidth; ++x)
            if (bitmap.At(x, y) == kBlack) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 290);
    EXPECT_EQ(maxX, 309);
    EXPECT_EQ(minY, 140);
    EXPECT_EQ(maxY, 159);
    EXPECT_EQ(bitmap.At(300, 150), kWhite);
}

TEST_F(RasterTest, LineExcludesItsEndPoint)
{
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10);
    EXPECT_EQ(bitmap.At(10, 10), kBlack);
    EXPECT_EQ(bitmap.At(19, 10), kBlack);
    EXPECT_EQ(bitmap.At(20, 10), kWhite);
    // A line to its own start has no pixel left once the end is excluded.
    canvas.MoveTo(5, 5);
    canvas.LineTo(5, 5);
    EXPECT_EQ(bitmap.At(5, 5), kWhite);
}

TEST_F(RasterTest, NotXorDrawnTwiceRestoresThePicture)
{
    canvas.Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    canvas.MoveTo(0, 0);
    canvas.LineTo(300, 200);
    const auto before = bitmap.pixels;
    canvas.SetPenMode(PenMode::NotXor);
    canvas.Ellipse(-5, -5, 15, 15);  // overlaps the frame and the line, partly off the surface
    canvas.MoveTo(40, 250);
    // The far end is two billion pixels off the surface. The differences still fit a 32-bit int,
    // but their doubles or sums would not, so the line needs wider arithmetic to hit the same
    // pixels both times.
    canvas.LineTo(-2000000000, 2000000000);
    canvas.Rectangle(590, 100, 700, 120);  // over the line's end of the frame, cut by the surface's edge
    // Without this check, a canvas that drew nothing in this mode would pass the test.
    EXPECT_NE(bitmap.pixels, before);
    EXPECT_EQ(bitmap.At(595, 100), kBlack);  // its outline over white
    EXPECT_EQ(bitmap.At(600, 110), kBlack);  // the frame under its white fill
    canvas.Ellipse(-5, -5, 15, 15);
    canvas.MoveTo(40, 250);
    canvas.LineTo(-2000000000, 2000000000);
    canvas.Rectangle(590, 100, 700, 120);
    EXPECT_EQ(bitmap.pixels, before);
}

// The mode stores the inverse of pen xor pixel. A black pen therefore flips the pixel and a white
// fill leaves it as it was.
TEST_F(RasterTest, NotXorInvertsUnderThePenAndKeepsUnderWhiteFill)
{
    canvas.Rectangle(0, 0, kSurfaceWidth, kSurfaceHeight);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.Ellipse(-10, 140, 10, 160);  // outline crosses the black frame
    EXPECT_EQ(bitmap.At(0, 150), kBlack);  // inside the circle: the frame stays
    EXPECT_EQ(bitmap.At(9, 150), kBlack);  // the outline inverted white
}

}  // namespace
}  // namespace grafokhod

namespace grafokhod {
namespace {

TEST(DrawGraph, TheColumnOfALiveBandIsNoEdgeYet)
{
    GraphWorkspace ws = withVertices({{10, 10}, {50, 10}});
    addEdge(ws, "1", "2");
    // The open edge is already counted but has just its first end. PendingEdgeOpen makes DrawGraph
    // leave that last column out, so there is no second "moveto 50,10" for it.
    ++ws.EdgeCount;
    ws.StringGrid1.SetCell(ws.EdgeCount, 0, "2");
    ws.PendingEdgeOpen = true;
    RecordingCanvas canvas;
    DrawGraph(canvas, ws);
    EXPECT_EQ(canvas.calls, after(kBackground, {"moveto 10,10", "lineto 50,10", "ellipse 0,0,20,20", "text 7,4 1",
                                                "ellipse 40,0,60,20", "text 47,4 2"}));
}

}  // namespace
}  // namespace grafokhod

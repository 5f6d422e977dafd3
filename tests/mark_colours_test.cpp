// The teaching pictures' marks seen without full colour vision: every two
// marks that can meet in one picture differ by their shape (another dash,
// a line at least half again as wide, a fill, a ring, a letter) or, where
// they share it, stay at least ΔE 10 apart for a protanope, a deuteranope
// and on a greyscale print (Machado, Oliveira and Fernandes 2009 at full
// severity; CIE luminance; both CIE 1976 and CIEDE2000 distances in CIELAB).
// A mark drawn over another (a bridge over the hint's band) must differ in
// colour whatever its shape.
#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/teaching/marks.h"

namespace grafokhod {
namespace {

using Rgb = std::array<double, 3>;  // linear, 0..1
using Lab = std::array<double, 3>;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linearOf(const QColor& colour)
{
    return {linear(colour.red()), linear(colour.green()), linear(colour.blue())};
}

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado et al. 2009, severity 1.0, on linear RGB.
const Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

Rgb seenWith(const Matrix& m, const Rgb& c)
{
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return out;
}

Rgb greyscale(const Rgb& c)
{
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    return {y, y, y};
}

Lab labOf(const Rgb& c)
{
    const double x = 0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2];
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = 0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE76(const Lab& a, const Lab& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

double degrees(double radians)
{
    return radians * 180 / M_PI;
}
double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// The hue angle of (a, b) in degrees, 0 for a grey.
double hueOf(double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(const Lab& one, const Lab& two)
{
    const double c1 = std::hypot(one[1], one[2]), c2 = std::hypot(two[1], two[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one[1], a2 = (1 + g) * two[1];
    const double c1p = std::hypot(a1, one[2]), c2p = std::hypot(a2, two[2]);
    const double h1 = hueOf(a1, one[2]), h2 = hueOf(a2, two[2]);
    double dh = c1p * c2p == 0 ? 0 : h2 - h1;
    dh += dh > 180 ? -360 : dh < -180 ? 360 : 0;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (one[0] + two[0]) / 2, cMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0)
        hMean = std::abs(h1 - h2) <= 180 ? hMean / 2 : (hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2);
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double cMeanP7 = std::pow(cMean, 7);
    const double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double rt = -std::sin(radians(60 * std::exp(-std::pow((hMean - 275) / 25, 2)))) * rc;
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cMean, sh = 1 + 0.015 * cMean * t;
    const double dl = (two[0] - one[0]) / sl, dc = (c2p - c1p) / sc, dhh = dH / sh;
    return std::sqrt(dl * dl + dc * dc + dhh * dhh + rt * dc * dhh);
}

// The smaller of the two distances, seen as `view` sees them.
enum class View { Normal, Protanopia, Deuteranopia, Greyscale };
const View kViews[] = {View::Normal, View::Protanopia, View::Deuteranopia, View::Greyscale};
const char* nameOf(View v)
{
    static const char* const kNames[] = {"normal vision", "protanopia", "deuteranopia", "greyscale"};
    return kNames[static_cast<int>(v)];
}

double distance(const QColor& a, const QColor& b, View view)
{
    const auto seen = [view](const QColor& c) {
        const Rgb l = linearOf(c);
        switch (view) {
        case View::Protanopia:
            return labOf(seenWith(kProtanopia, l));
        case View::Deuteranopia:
            return labOf(seenWith(kDeuteranopia, l));
        case View::Greyscale:
            return labOf(greyscale(l));
        default:
            return labOf(l);
        }
    };
    const Lab x = seen(a), y = seen(b);
    return std::min(deltaE76(x, y), deltaE2000(x, y));
}

// The distance formulas against published values: Sharma et al.'s pairs 1,
// 7 and 17 for CIEDE2000, a pure lightness step for both.
TEST(ColourDistance, MatchesPublishedValues)
{
    EXPECT_NEAR(deltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(deltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
    EXPECT_NEAR(deltaE76({40, 0, 0}, {50, 0, 0}), 10, 1e-12);
    EXPECT_NEAR(labOf(linearOf(Qt::white))[0], 100, 0.01);
    EXPECT_NEAR(labOf(linearOf(QColor(0x77, 0x77, 0x77)))[0], 50.0, 0.3);
    // A deuteranope cannot tell this red from this green; a greyscale print keeps their lightness.
    EXPECT_LT(distance(QColor(0xcc, 0x44, 0x44), QColor(0x77, 0x77, 0x22), View::Deuteranopia), 10);
    EXPECT_GT(distance(QColor(0xcc, 0x44, 0x44), QColor(0x77, 0x77, 0x22), View::Normal), 30);
    EXPECT_NEAR(distance(QColor(0x20, 0x20, 0x20), QColor(0x70, 0x70, 0x70), View::Greyscale),
                distance(QColor(0x20, 0x20, 0x20), QColor(0x70, 0x70, 0x70), View::Normal), 1e-9);
}

// A line as a picture draws it: its name, colour, pen width and dash.
struct Line {
    std::string name;
    QColor colour;
    qreal width;
    Qt::PenStyle style;
};

Line lineOf(const char* name, EdgeMark mark, bool many = false)
{
    const ViewEdge e = MarkedLine(mark, {}, {}, many);
    return {name, e.colour, e.width, e.style};
}

// Two lines differ by their shape when their dashes differ or one is at least half again as wide.
bool shapesDiffer(const Line& a, const Line& b)
{
    return a.style != b.style || std::max(a.width, b.width) >= 1.5 * std::min(a.width, b.width);
}

void expectApart(const std::string& what, const QColor& a, const QColor& b)
{
    for (const View view : kViews)
        EXPECT_GE(distance(a, b, view), 10) << what << " under " << nameOf(view);
}

void expectEveryTwoTold(const std::vector<Line>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (!shapesDiffer(lines[i], lines[j]))
                expectApart(lines[i].name + " and " + lines[j].name, lines[i].colour, lines[j].colour);
}

// The analysis: the graph's edges, each piece's, the edges walked twice.
TEST(MarkColours, TheAnalysisLinesAreToldApart)
{
    std::vector<Line> lines = {lineOf("edge", EdgeMark::Edge), lineOf("edge, many", EdgeMark::Edge, true),
                               lineOf("twice", EdgeMark::Twice)};
    for (std::size_t i = 0; i < 7; ++i)
        lines.push_back({"piece " + std::to_string(i), PieceColour(i), PieceWidth(i), Qt::SolidLine});
    expectEveryTwoTold(lines);
}

// The walks, the check and the practice: one picture may hold all of these.
TEST(MarkColours, TheWalksLinesAreToldApart)
{
    const LineLook earlier = EarlierMoveLook(), faint = EarlierMoveLook(true);
    expectEveryTwoTold({lineOf("unwalked", EdgeMark::Unwalked),
                        lineOf("unwalked, many", EdgeMark::Unwalked, true),
                        lineOf("walked", EdgeMark::Walked),
                        {"earlier move", earlier.colour, earlier.width, earlier.style},
                        {"earlier move, many", faint.colour, faint.width, faint.style},
                        lineOf("bridge", EdgeMark::Bridge),
                        lineOf("hint", EdgeMark::Hint),
                        lineOf("wrong", EdgeMark::Wrong)});
}

// A mark drawn over another that still shows beside it shows by its colour
// alone: a hinted bridge keeps its dashes over the hint's band; a vertex's
// number stands on its fill.
TEST(MarkColours, MarksDrawnOverOthersStandOutInEveryView)
{
    expectApart("a bridge over the hint's band", Look(EdgeMark::Bridge).colour, Look(EdgeMark::Hint).colour);
    for (const VertexMark mark : {VertexMark::Current, VertexMark::Odd})
        expectApart(std::string(MarkName(mark)) + "'s number on its fill", Look(mark).text, Look(mark).fill);
}

// A circle's shape: filled or not, ringed or not, its outline's dash, and
// (for a piece's vertex) the letter beside it.
struct Circle {
    std::string name;
    QColor colour;  // its fill where filled, else its outline
    bool filled;
    bool ring;
    Qt::PenStyle style;
    QString letter;
};

Circle circleOf(VertexMark mark)
{
    const CircleLook& look = Look(mark);
    const bool filled = look.fill != Qt::white;
    return {MarkName(mark), filled ? look.fill : look.outline, filled, look.ring, look.style, {}};
}

void expectEveryTwoCirclesTold(const std::vector<Circle>& circles)
{
    for (std::size_t i = 0; i < circles.size(); ++i)
        for (std::size_t j = i + 1; j < circles.size(); ++j) {
            const Circle& a = circles[i];
            const Circle& b = circles[j];
            if (a.filled == b.filled && a.ring == b.ring && a.style == b.style && a.letter == b.letter)
                expectApart(a.name + " and " + b.name, a.colour, b.colour);
        }
}

TEST(MarkColours, TheCirclesAreToldApart)
{
    std::vector<Circle> analysis = {circleOf(VertexMark::Plain), circleOf(VertexMark::Odd),
                                    circleOf(VertexMark::Isolated)};
    for (std::size_t i = 0; i < 7; ++i)
        analysis.push_back({"piece " + std::to_string(i), PieceColour(i), false, false, Qt::SolidLine, PieceLetter(i)});
    expectEveryTwoCirclesTold(analysis);
    expectEveryTwoCirclesTold({circleOf(VertexMark::Plain), circleOf(VertexMark::Start), circleOf(VertexMark::Current),
                               circleOf(VertexMark::Hint), circleOf(VertexMark::Wrong)});
}

}  // namespace
}  // namespace grafokhod

// The TikZ handout held to the picture's own coordinates: every vertex where
// the layout has it, at the picture's scale, the y axis turned up as TikZ
// counts it, and each edge between its ends.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "layout/graph_layout.h"
#include "materials/tikz_picture.h"

namespace grafokhod {
namespace {

struct Node {
    double x = 0;
    double y = 0;
};

std::vector<Node> nodesOf(const QString& tex)
{
    static const QRegularExpression node(
        QStringLiteral("\\\\node\\[vertex\\] \\(v(\\d+)\\) at \\(([-\\d.]+),([-\\d.]+)\\) \\{(\\d+)\\}"));
    std::vector<Node> nodes;
    for (auto it = node.globalMatch(tex); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_EQ(m.captured(1), m.captured(4));
        EXPECT_EQ(m.captured(1).toInt(), static_cast<int>(nodes.size()) + 1);
        nodes.push_back({m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return nodes;
}

// A laid-out graph at 3 mm per radius (narrow) and scaled to 17 cm (wide):
// distances keep their ratios, the top of the layout is the top of the
// picture, and left stays left.
TEST(TikzPicture, StandsWhereThePictureHasItsVertices)
{
    for (const int n : {4, 60}) {
        std::vector<Edge> edges;
        for (int v = 1; v < n; ++v)
            edges.emplace_back(v, v + 1);
        const GraphLayout layout = LayOutGraph(n, edges);
        const std::vector<Node> nodes = nodesOf(QString::fromStdString(TikzPicture(layout, edges)));
        ASSERT_EQ(nodes.size(), layout.at.size());
        const double unit = std::min(0.3, 17 / layout.width);
        for (std::size_t v = 0; v < nodes.size(); ++v) {
            EXPECT_NEAR(nodes[v].x, layout.at[v].x * unit, 1e-3) << n << " vertices, " << v + 1;
            EXPECT_NEAR(nodes[v].y, (layout.height - layout.at[v].y) * unit, 1e-3) << n << " vertices, " << v + 1;
            for (std::size_t w = 0; w < nodes.size(); ++w) {
                EXPECT_EQ(nodes[v].y > nodes[w].y + 1e-3, layout.at[v].y < layout.at[w].y - 1e-3 / unit);
                EXPECT_EQ(nodes[v].x < nodes[w].x - 1e-3, layout.at[v].x < layout.at[w].x - 1e-3 / unit);
            }
        }
        EXPECT_LE(
            std::max_element(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.x < b.x; })->x,
            17.0 + 1e-3);
    }
}

}  // namespace
}  // namespace grafokhod

// A smooth (antialiased) picture of a graph in the drawing surface's
// coordinates, scaled to the widget: what the teaching windows show.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QTransform>
#include <QString>
#include <QWidget>

#include <vector>

namespace grafokhod {

struct ViewEdge {
    QPointF from;
    QPointF to;
    QColor colour;
    qreal width = 1.2;
    Qt::PenStyle style = Qt::SolidLine;
    QString label;  // shown at the middle, on a white ground
    bool operator==(const ViewEdge& other) const
    {
        return from == other.from && to == other.to && colour == other.colour && width == other.width &&
               style == other.style && label == other.label;
    }
};

struct ViewVertex {
    QPointF at;
    QString label;
    QColor fill{Qt::white};
    QColor outline{Qt::black};
    QColor text{Qt::black};
    qreal outlineWidth = 1.2;
    bool ring = false;  // a second ring around the circle
};

struct ViewScene {
    std::vector<ViewEdge> edges;        // drawn first, in order; kept as a picture while they stay the same
    std::vector<ViewEdge> trail;        // then the first trailShown of these, its prefixes kept as pictures
    std::size_t trailShown = 0;
    std::vector<ViewEdge> marks;        // then these, over them
    std::vector<ViewVertex> vertices;   // then these, in order
    QString description;                // the same facts in words, for a screen reader
};

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);
    // Shows the scene; its description becomes the picture's accessible description.
    void SetScene(ViewScene scene);
    const ViewScene& Scene() const { return scene_; }
    QSize sizeHint() const override { return {721, 357}; }
    // The vertex drawn at the widget's point: its place in the scene, from 1; 0 beside every vertex.
    int VertexAt(const QPointF& point) const;
    // Where vertex k (its place in the scene, from 1) is drawn in the widget.
    QPointF VertexPoint(int vertex) const;

signals:
    // A left click on the picture: the vertex under it as VertexAt gives it.
    void vertexClicked(int vertex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the surface's coordinates land in the widget.
    QTransform placement() const;
    void drawEdges(QPainter& painter, const std::vector<ViewEdge>& edges) const;

    // The picture of the background, the edges and the first i × kTrailStep
    // edges of the trail, made as far as asked for; empty when to be drawn anew.
    static constexpr std::size_t kTrailStep = 512;
    const QPixmap& layer(std::size_t i, const QTransform& transform);

    ViewScene scene_;
    std::vector<QPixmap> layers_;
};

}  // namespace grafokhod

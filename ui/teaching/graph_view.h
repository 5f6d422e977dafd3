// A smooth (antialiased) picture of a graph in the drawing surface's
// coordinates, scaled to the widget: what the teaching windows show.
#pragma once

#include <QColor>
#include <QPointF>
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
    std::vector<ViewEdge> edges;        // drawn first, in order
    std::vector<ViewVertex> vertices;   // then these, in order
};

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);
    void SetScene(ViewScene scene);
    const ViewScene& Scene() const { return scene_; }
    QSize sizeHint() const override { return {721, 357}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewScene scene_;
};

}  // namespace grafokhod

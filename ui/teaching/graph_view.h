// A smooth (antialiased) picture of a graph in the drawing surface's
// coordinates, scaled to the widget: what the teaching windows show.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QPointF>
#include <QTransform>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollBar;

#include <vector>

#include "ui/teaching/scene_geometry.h"
#include "ui/teaching/view_scene.h"

namespace grafokhod {

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);
    // Shows the scene; its description becomes the picture's accessible description.
    void SetScene(ViewScene scene);
    // The label shows the picture's legend from now on: a line for each mark
    // the scene holds, then the note.
    void SetLegend(QLabel* legend, const QString& note = {});
    const ViewScene& Scene() const { return scene_; }
    // Where each part of the picture lies, in the surface's coordinates.
    const SceneGeometry& Geometry() const { return geometry_; }
    // Where the picture's units land in the widget: fitted to the graph (or,
    // where its circles would be too small, at the scale that keeps them
    // legible, scrolled to its middle), then zoomed and moved as the
    // student asked.
    QTransform Placement() const;
    // The zoom about the widget's point `at` multiplied by factor (kept
    // within 1/2 .. 12 times the fitted picture); back to the fitted picture.
    void ZoomAt(const QPointF& at, qreal factor);
    void ZoomToFit();
    QSize sizeHint() const override { return {721, 357}; }
    // The vertex drawn at the widget's point: its place in the scene, from 1; 0 beside every vertex.
    int VertexAt(const QPointF& point) const;
    // Where vertex k (its place in the scene, from 1) is drawn in the widget.
    QPointF VertexPoint(int vertex) const;

signals:
    // "Сохранить рисунок…" was chosen (its button, the picture's menu, Ctrl+S).
    void saveRequested();
    // A left click on the picture: the vertex under it as VertexAt gives it.
    void vertexClicked(int vertex);
    // A new scene is shown (and with it, maybe, a new description).
    void sceneShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lines from `first` of edges (shapes beside them) up to `last`.
    void drawEdges(QPainter& painter, const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes,
                   std::size_t first, std::size_t last) const;
    void drawLabels(QPainter& painter) const;
    void drawVertices(QPainter& painter);
    const std::vector<QStaticText>& circleTexts(const QPainter& painter);
    void drawTags(QPainter& painter) const;
    void showLegend();
    // The geometry laid out anew at the scale the widget's size gives.
    void layOutAgain();
    // The scroll bars shown where the picture is larger than the widget, at the place shown.
    void updateScrollBars();
    void scrollTo(Qt::Orientation orientation, int value);

    // The picture of the background, the edges and the first i × trailStep_
    // edges of the trail, made as far as asked for; empty when to be drawn
    // anew. The step is kTrailStep, or longer on a trail so long that there
    // would be more than kMostLayers pictures (each as large as the view).
    static constexpr std::size_t kTrailStep = 512;
    static constexpr std::size_t kMostLayers = 32;
    const QPixmap& layer(std::size_t i, const QTransform& transform);

    ViewScene scene_;
    SceneGeometry geometry_;
    qreal zoom_ = 1;
    QPointF pan_;  // in the widget's pixels
    QPointF pressedAt_;  // where the left button went down
    QPointF panAtPress_;
    bool dragging_ = false;  // the button held down has moved the picture
    QWidget* saveButton_ = nullptr;
    QScrollBar* across_ = nullptr;
    QScrollBar* down_ = nullptr;
    bool scrolling_ = false;  // the scroll bars are being set from the picture's place
    QLabel* legend_ = nullptr;
    QString legendNote_;
    std::vector<QPixmap> layers_;
    std::size_t trailStep_ = kTrailStep;
    // The circles' texts laid out once for all frames, and what they were made from.
    std::vector<QStaticText> circleTexts_;
    std::vector<QString> circleTextsMadeOf_;
    QFont circleTextsFont_;
};

}  // namespace grafokhod

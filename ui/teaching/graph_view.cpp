/*
 * Draws a scene of vertices, edges and a trail in a widget that can be zoomed, dragged and
 * scrolled. A new scene is compared with the old one first, to decide how much of the laid-out
 * geometry and of the cached pictures can stay. One transform, built from the geometry's scale,
 * the zoom and the pan, takes picture units to widget pixels, and painting, hit testing and the
 * scroll bars share it. The cached pictures have that transform drawn into them, so the zoom,
 * drag, scroll and resize handlers empty the cache before they ask for a repaint.
 */
#include "ui/teaching/graph_view.h"

#include <QAction>
#include <QToolButton>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "drawing/draw.h"
#include "ui/access/accessibility.h"
#include "ui/teaching/marks.h"

namespace grafokhod {

GraphView::GraphView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(kSurfaceWidth, kSurfaceHeight);
    setAutoFillBackground(false);
    SetAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Рисунок графа"));
    // The zoom keys act wherever the focus is in the window, but for a field
    // being typed in, which keeps its characters.
    const auto addKeys = [this](const QList<QKeySequence>& keys, auto action) {
        auto* item = new QAction(this);
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, action);
        // A shortcut works only once its action belongs to a widget, so being a child of this one
        // is not enough.
        addAction(item);
    };
    addKeys({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence::ZoomIn},
            [this] { ZoomAt(QPointF(width() / 2.0, height() / 2.0), 1.25); });
    // 0.8 is the inverse of 1.25, so one step in and one step out give the same zoom again, unless
    // a limit was met between them.
    addKeys({QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut},
            [this] { ZoomAt(QPointF(width() / 2.0, height() / 2.0), 0.8); });
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { ZoomToFit(); });
    // "Сохранить рисунок…": a button in the picture's corner, the picture's menu, Ctrl+S.
    auto* save = new QAction(QStringLiteral("Сохранить рисунок…"), this);
    save->setObjectName(QStringLiteral("SavePicture"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    connect(save, &QAction::triggered, this, &GraphView::saveRequested);
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* button = new QToolButton(this);
    button->setDefaultAction(save);
    button->setObjectName(QStringLiteral("SavePictureButton"));
    // No layout manages the button: its size is set here and its place by updateScrollBars.
    button->adjustSize();
    saveButton_ = button;
    // Where the picture is larger than the widget (a graph whose circles would
    // be too small to read when fitted, or zoomed in), scroll bars move it.
    across_ = new QScrollBar(Qt::Horizontal, this);
    across_->setObjectName(QStringLiteral("PictureAcross"));
    across_->setAccessibleName(QStringLiteral("Прокрутка рисунка по горизонтали"));
    down_ = new QScrollBar(Qt::Vertical, this);
    down_->setObjectName(QStringLiteral("PictureDown"));
    down_->setAccessibleName(QStringLiteral("Прокрутка рисунка по вертикали"));
    // Both bars start hidden; updateScrollBars shows and places them, and a change of value comes
    // back through scrollTo.
    for (QScrollBar* bar : {across_, down_}) {
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { scrollTo(bar->orientation(), value); });
    }
}

void GraphView::ZoomAt(const QPointF& at, qreal factor)
{
    // The point under `at` stays there.
    const qreal zoom = std::clamp(zoom_ * factor, 0.5, 12.0);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // A point drawn at `at` lies at centre + pan + zoom × v, and the new pan solves this for the
    // same `at`. With centre 400, `at` 500, no pan and a zoom from 1 to 1.25, the pan becomes 100
    // − 125 = −25, and the point is drawn at 400 − 25 + 125 = 500. The ratio uses the clamped
    // zoom, so at a limit it is 1 and the pan stays as it was.
    pan_ = at - centre - (at - pan_ - centre) * (zoom / zoom_);
    zoom_ = zoom;
    layers_.clear();
    updateScrollBars();
    update();
}

void GraphView::ZoomToFit()
{
    zoom_ = 1;
    pan_ = QPointF();
    layers_.clear();
    updateScrollBars();
    update();
}

void GraphView::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    // 120 units make one factor of 1.25: a turn of −120 gives 0.8, and a finer wheel's 60 gives
    // about 1.12. A purely sideways turn has y = 0 and changes nothing.
    if (turn != 0)
        ZoomAt(event->position(), std::pow(1.25, turn / 120.0));
    // Accepted even when nothing was zoomed, so that the turn does not go on to a parent widget.
    event->accept();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position();
        // The pan is kept as it was at the press, because mouseMoveEvent works out each new pan
        // from it.
        panAtPress_ = pan_;
        dragging_ = false;
    }
    QWidget::mousePressEvent(event);
}

// A tooltip over a vertex that has one: its name in another tool's file.
bool GraphView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int vertex = VertexAt(help->pos());
    const QString tip = vertex > 0 ? scene_.vertices[static_cast<std::size_t>(vertex) - 1].tip : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // An ignored help event may go on to the parent widget, which can then show a tooltip of
        // its own.
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag past a few pixels moves the picture and is no click.
    if (event->buttons() & Qt::LeftButton) {
        // Measured from the press, not from the previous move, so rounding does not add up during
        // a long drag.
        const QPointF moved = event->position() - pressedAt_;
        // A move by (2, 2) sums to 4 and is still a click; (3, 2) sums to 5 and starts a drag.
        // Once started, the drag goes on even when the pointer returns to where it began.
        if (dragging_ || moved.manhattanLength() > 4) {
            dragging_ = true;
            pan_ = panAtPress_ + moved;
            layers_.clear();
            updateScrollBars();
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void GraphView::SetScene(ViewScene scene)
{
    // The zoom follows the vertices; the pictures follow the zoom and the edges.
    const bool moved =
        scene.vertices.size() != scene_.vertices.size() ||
        !std::equal(scene.vertices.begin(), scene.vertices.end(), scene_.vertices.begin(),
                    [](const ViewVertex& a, const ViewVertex& b) { return a.at == b.at && a.label == b.label; });
    const bool sameEdges = !moved && scene.edges == scene_.edges;
    const bool sameTrail = sameEdges && scene.trail == scene_.trail;
    // The trail's length divided by kMostLayers, rounded up, but at least kTrailStep. Up to 16,384
    // steps the result is 512; a trail of 20,000 gives 625.
    const std::size_t step = std::max(kTrailStep, (scene.trail.size() + kMostLayers - 1) / kMostLayers);
    if (step != trailStep_) {
        trailStep_ = step;
        // Layer i stands for i × trailStep_ steps, so pictures made with another step hold the
        // wrong part of the trail.
        layers_.clear();
    }
    if (!sameEdges) {
        if (moved) {  // another graph, or its vertices moved: fitted anew
            zoom_ = 1;
            pan_ = QPointF();
        }
        layers_.clear();
    } else if (!sameTrail) {
        // Layer i holds the first i steps of the trail: those whose steps stay
        // the same are kept, so a walk that grows or shrinks redraws little.
        const auto first =
            std::mismatch(scene.trail.begin(), scene.trail.end(), scene_.trail.begin(), scene_.trail.end());
        // The length of the common beginning of both trails; the four-iterator mismatch also stops
        // at the end of the shorter one.
        const auto same = static_cast<std::size_t>(first.first - scene.trail.begin());
        // With a step of 512 and 1,300 equal steps, 1300 / 512 + 1 = 3 layers stay: those of 0,
        // 512 and 1,024 steps. The min matters, since growing the vector would add null pixmaps
        // that layer() would take for finished ones.
        layers_.resize(std::min(layers_.size(), same / trailStep_ + 1));
    }
    if (scene.description != accessibleDescription())
        setAccessibleDescription(scene.description);
    // Only a change of the vertices calls for a new scale; a change of edges or trail keeps the
    // present one, so the picture does not jump in the middle of a walk.
    const PictureScale scale = moved ? ScaleFor(scene, QSizeF(size()).expandedTo(minimumSize())) : geometry_.scale;
    const bool sameLines = sameEdges && scale == geometry_.scale && !geometry_.centres.empty();
    // Line shapes can be taken over only while both the edges and the scale are the same, and the
    // trail's shapes only if the trail is the same as well.
    const Reuse reuse = !sameLines ? Reuse::Nothing : sameTrail ? Reuse::LinesAndTrail : Reuse::Lines;
    // The old scene is lost here, so every comparison with it has to come before this line.
    scene_ = std::move(scene);
    // Built as a separate value, because geometry_ is itself read as the source of the reused
    // shapes.
    SceneGeometry next = LayOutScene(scene_, font(), scale, reuse, &geometry_);
    geometry_ = std::move(next);
    if (legend_)
        showLegend();
    updateScrollBars();
    update();
    // Emitted last, so that a listener finds the scene, geometry, legend and description already
    // up to date.
    emit sceneShown();
}

void GraphView::layOutAgain()
{
    const PictureScale scale = ScaleFor(scene_, QSizeF(size()).expandedTo(minimumSize()));
    // Nothing to do if the scale is the same and the scene and the geometry are either both empty
    // or both filled.
    if (scale == geometry_.scale && !scene_.vertices.empty() == !geometry_.centres.empty())
        return;
    geometry_ = LayOutScene(scene_, font(), scale);
    layers_.clear();
}

void GraphView::SetLegend(QLabel* legend, const QString& note)
{
    // The label must not be null, as showLegend uses it at once, and it has to live as long as
    // scenes are set, since each SetScene writes to it.
    legend_ = legend;
    legendNote_ = note;
    showLegend();
}

void GraphView::showLegend()
{
    QString text = LegendOf(scene_, geometry_);
    // The legend is rich text, so the note is escaped to appear literally, after a line break if
    // there are marks above it.
    if (!legendNote_.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("<br>")) + legendNote_.toHtmlEscaped();
    if (text != legend_->text()) {
        legend_->setText(text);
        // The accessible name gets the text without its tags, which would otherwise be part of the
        // name.
        QTextDocument plain;
        plain.setHtml(text);
        legend_->setAccessibleName(plain.toPlainText());
    }
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    // Cleared here as well as in layOutAgain, which returns early on an unchanged scale: the
    // pictures have the widget's old size in any case.
    layers_.clear();
    layOutAgain();
    updateScrollBars();
    QWidget::resizeEvent(event);
}

void GraphView::updateScrollBars()
{
    const QRectF shown = Placement().mapRect(geometry_.bounds);
    // setRange and setValue emit valueChanged, which leads to scrollTo. Without this flag the
    // rounded bar value would be written back into the pan.
    scrolling_ = true;
    for (QScrollBar* bar : {across_, down_}) {
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        const qreal extent = horizontal ? shown.width() : shown.height();
        const int room = horizontal ? width() : height();
        // One pixel of tolerance, so that rounding in a fitted picture does not bring up a bar.
        const bool needed = !scene_.vertices.empty() && extent > room + 1;
        bar->setVisible(needed);
        if (!needed)
            continue;
        const int thickness = horizontal ? bar->sizeHint().height() : bar->sizeHint().width();
        bar->setGeometry(horizontal ? QRect(0, height() - thickness, width() - thickness, thickness)
                                    : QRect(width() - thickness, 0, thickness, height() - thickness));
        // A picture 1,000 pixels wide in a room of 800 scrolls from 0 to 200. With its left edge
        // at −50 the value is 50; a picture dragged past its edge leaves the bar at its limit
        // while the pan keeps the true place.
        bar->setRange(0, static_cast<int>(std::ceil(extent - room)));
        bar->setPageStep(room);
        bar->setValue(static_cast<int>(std::lround(-(horizontal ? shown.left() : shown.top()))));
    }
    scrolling_ = false;
    // The save button in the corner, left of the vertical scroll bar where there is one.
    const int right = down_->isVisibleTo(this) ? down_->x() : width();
    saveButton_->move(right - saveButton_->width() - 4, 4);
}

void GraphView::scrollTo(Qt::Orientation orientation, int value)
{
    if (scrolling_)
        return;
    const QRectF shown = Placement().mapRect(geometry_.bounds);
    // Moves the pan by what is missing for the picture's edge to lie at −value: with the edge at
    // −20 and a value of 50, the pan changes by −30.
    if (orientation == Qt::Horizontal)
        pan_.rx() += -value - shown.left();
    else
        pan_.ry() += -value - shown.top();
    layers_.clear();
    update();
}

const QPixmap& GraphView::layer(std::size_t i, const QTransform& transform)
{
    // Each layer is a copy of the one before with one more step of the trail on it, so the missing
    // ones are made in order. The returned reference holds until layers_ next changes.
    while (layers_.size() <= i) {
        const std::size_t next = layers_.size();
        QPixmap picture;
        if (next == 0) {
            // Sized in device pixels, so that lines stay sharp on a dense screen; the ratio set
            // next keeps the painter's coordinates in widget units.
            picture = QPixmap(size() * devicePixelRatioF());
            picture.setDevicePixelRatio(devicePixelRatioF());
            picture.fill(Qt::white);
        } else {
            picture = layers_.back();
        }
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(transform);
        if (next == 0)
            drawEdges(painter, scene_.edges, geometry_.edges, 0, scene_.edges.size());
        else
            drawEdges(painter, scene_.trail, geometry_.trail, (next - 1) * trailStep_, next * trailStep_);
        // Ended before the picture is copied into layers_, so that no painter is active on it
        // then.
        painter.end();
        layers_.push_back(picture);
    }
    return layers_[i];
}

QTransform GraphView::Placement() const
{
    // The picture's units at the geometry's scale, or at the scale that fits
    // a picture whose loops reach beyond what the scale allowed for; centred.
    QRectF shown(0, 0, kSurfaceWidth, kSurfaceHeight);
    qreal scale = std::min({width() / shown.width(), height() / shown.height(), 2.5});
    if (!scene_.vertices.empty()) {
        shown = geometry_.bounds;
        scale = geometry_.scale.screen;
        // A picture meant to fit is shrunk further if its bounds are too large: 1,000 units at
        // scale 1 in 800 pixels give 0.8. Otherwise it may exceed the widget, and the scroll bars
        // take over.
        if (geometry_.scale.fits)
            scale = std::min({scale, width() / shown.width(), height() / shown.height()});
    }
    QTransform transform;
    // Points pass through these calls from last to first: the middle of the picture goes to the
    // origin, is scaled, and then goes to the widget's middle plus the pan. The pan is therefore
    // in pixels, whatever the zoom.
    transform.translate(width() / 2.0 + pan_.x(), height() / 2.0 + pan_.y());
    transform.scale(scale * zoom_, scale * zoom_);
    transform.translate(-shown.center().x(), -shown.center().y());
    return transform;
}

int GraphView::VertexAt(const QPointF& point) const
{
    // The nearest circle that holds the point, with a little room around it.
    const QPointF at = Placement().inverted().map(point);
    int nearest = 0;
    // Squared distances in picture units, so the extra room of 2 grows and shrinks with the zoom.
    qreal best = (geometry_.radius + 2) * (geometry_.radius + 2);
    for (std::size_t i = 0; i < geometry_.centres.size(); ++i) {
        const QPointF d = geometry_.centres[i] - at;
        const qreal distance = QPointF::dotProduct(d, d);
        // On equal distances the later vertex wins, which is also the one drawn on top.
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(i) + 1;
        }
    }
    return nearest;
}

QPointF GraphView::VertexPoint(int vertex) const
{
    // at() throws for a number outside the scene; 0, which VertexAt gives beside every vertex,
    // becomes a huge index and throws too.
    return Placement().map(geometry_.centres.at(static_cast<std::size_t>(vertex) - 1));
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    // A click beside every vertex is emitted as well, with 0; the release that ends a drag is not.
    if (event->button() == Qt::LeftButton && !dragging_)
        emit vertexClicked(VertexAt(event->position()));
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void GraphView::drawEdges(QPainter& painter, const std::vector<ViewEdge>& edges, const std::vector<StrokeShape>& shapes,
                          std::size_t first, std::size_t last) const
{
    // Straight edges in runs of the same pen, each run in one call: a
    // complete graph of 99 vertices has 4,851 of them. Curves and loops one
    // by one. Hairlines, the background of a dense picture, go without
    // antialiasing, which costs most on the longest runs.
    painter.setBrush(Qt::NoBrush);
    last = std::min(last, edges.size());
    QVector<QLineF> run;
    for (std::size_t i = first; i < last; ++i) {
        const ViewEdge& edge = edges[i];
        const QPen pen(edge.colour, edge.width, edge.style, Qt::FlatCap);
        painter.setRenderHint(QPainter::Antialiasing, edge.width >= kHairline);
        if (!shapes[i].straight()) {
            painter.setPen(pen);
            painter.drawPath(shapes[i].Path());
            continue;
        }
        run.append(QLineF(shapes[i].from, shapes[i].to));
        // A run ends at the range's end, at another pen or before a curve. Equal pens further on
        // are not gathered into it, because that would change which line lies on top.
        const ViewEdge* next = i + 1 == last ? nullptr : &edges[i + 1];
        if (!next || next->colour != edge.colour || next->width != edge.width || next->style != edge.style ||
            !shapes[i + 1].straight()) {
            painter.setPen(pen);
            painter.drawLines(run);
            run.clear();
        }
    }
    // The last edge may have been a hairline, and the caller goes on drawing with the same
    // painter.
    painter.setRenderHint(QPainter::Antialiasing);
}

void GraphView::drawLabels(QPainter& painter) const
{
    // The moves' arrowheads, then their numbers on a white ground. An
    // arrowhead with no clear place on its line stands on its halo, its own
    // line drawn again across it.
    painter.setBrush(Qt::white);
    // All halos come first, then the lines across them, then all heads, so that no halo covers the
    // head of a neighbouring arrow.
    for (const Arrowhead& arrow : geometry_.arrows)
        if (arrow.haloRadius > 0) {
            painter.setPen(QPen(arrow.colour, kHaloPen));
            painter.drawEllipse(arrow.Middle(), arrow.haloRadius, arrow.haloRadius);
        }
    painter.setBrush(Qt::NoBrush);
    for (const Arrowhead& arrow : geometry_.arrows)
        if (!arrow.ownPiece.empty()) {
            painter.setPen(QPen(arrow.colour, arrow.ownWidth, arrow.ownStyle, Qt::FlatCap));
            painter.drawPolyline(arrow.ownPiece.data(), static_cast<int>(arrow.ownPiece.size()));
        }
    painter.setPen(Qt::NoPen);
    for (const Arrowhead& arrow : geometry_.arrows) {
        const std::vector<QPointF> corners = arrow.Corners();
        painter.setBrush(arrow.colour);
        painter.drawPolygon(QPolygonF(QVector<QPointF>(corners.begin(), corners.end())));
    }
    // Leaders go before the boxes, whose white ground then covers any leader passing beneath.
    for (const PlacedLabel& label : geometry_.labels) {
        if (label.leader.isNull())
            continue;
        painter.setPen(QPen(label.colour, kLeaderPen));
        painter.drawLine(label.leader);
        painter.setPen(Qt::NoPen);
        painter.setBrush(label.colour);
        painter.drawEllipse(label.leader.p2(), kLeaderDot, kLeaderDot);
    }
    painter.setFont(LabelFont(font(), geometry_));
    for (const PlacedLabel& label : geometry_.labels) {
        painter.setPen(QPen(label.colour, 0.8));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(label.box, 3, 3);
        painter.setPen(label.colour.darker(130));
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

const std::vector<QStaticText>& GraphView::circleTexts(const QPainter& painter)
{
    // Zooming alone does not rebuild the texts: QStaticText adapts its own layout when it is drawn
    // under another transform.
    if (circleTextsMadeOf_ != geometry_.circleTexts || circleTextsFont_ != painter.font()) {
        circleTextsMadeOf_ = geometry_.circleTexts;
        circleTextsFont_ = painter.font();
        circleTexts_.clear();
        for (const QString& label : circleTextsMadeOf_) {
            circleTexts_.emplace_back(label);
            // Without this a label containing something like a tag could be taken for rich text.
            circleTexts_.back().setTextFormat(Qt::PlainText);
            circleTexts_.back().prepare(painter.transform(), circleTextsFont_);
        }
    }
    return circleTexts_;
}

void GraphView::drawVertices(QPainter& painter)
{
    // Set before circleTexts is called, which reads the painter's font to decide whether its cache
    // still holds.
    painter.setFont(CircleFont(font(), geometry_));
    const std::vector<QStaticText>& texts = circleTexts(painter);
    const qreal r = geometry_.radius;
    for (std::size_t i = 0; i < scene_.vertices.size(); ++i) {
        const ViewVertex& vertex = scene_.vertices[i];
        const QPointF at = geometry_.centres[i];
        painter.setBrush(Qt::NoBrush);
        for (const VertexRing& ring : RingsOf(vertex, r)) {
            painter.setPen(QPen(ring.colour, kRingPen, ring.style));
            painter.drawEllipse(at, ring.radius, ring.radius);
        }
        painter.setPen(QPen(vertex.outline, vertex.outlineWidth, vertex.outlineStyle));
        painter.setBrush(vertex.fill);
        painter.drawEllipse(at, r, r);
        painter.setPen(vertex.text);
        const QStaticText& text = texts[i];
        // drawStaticText takes the top left corner, so half the text's size is taken off to centre
        // it on the circle.
        painter.drawStaticText(at - QPointF(text.size().width() / 2, text.size().height() / 2), text);
    }
    // Drawn after all circles, so that a neighbouring circle cannot cover a tag.
    drawTags(painter);
}

void GraphView::drawTags(QPainter& painter) const
{
    // The pieces' letters, small, on a white ground above the circle's right.
    painter.setFont(LabelFont(font(), geometry_));
    for (std::size_t i = 0; i < geometry_.tags.size(); ++i) {
        const PlacedLabel& tag = geometry_.tags[i];
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(tag.box);
        painter.setPen(tag.colour);
        painter.drawText(tag.box, Qt::AlignCenter, tag.text);
    }
}

void GraphView::paintEvent(QPaintEvent*)
{
    // What stays put from frame to frame comes from pictures: the edges, and
    // the trail in steps of trailStep_, so a jump draws less than a step of it.
    const QTransform transform = Placement();
    const std::size_t shown = std::min(scene_.trailShown, scene_.trail.size());
    // With 1,300 steps shown and a step of 512, layer 2 supplies the first 1,024 and the remaining
    // 276 are drawn directly below.
    const std::size_t whole = shown / trailStep_;
    QPainter painter(this);
    // Drawn before the transform is set, because the layer is already in widget pixels and would
    // otherwise be transformed twice.
    painter.drawPixmap(0, 0, layer(whole, transform));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(transform);
    drawEdges(painter, scene_.trail, geometry_.trail, whole * trailStep_, shown);
    drawEdges(painter, scene_.marks, geometry_.marks, 0, scene_.marks.size());
    drawLabels(painter);
    drawVertices(painter);
}

}  // namespace grafokhod

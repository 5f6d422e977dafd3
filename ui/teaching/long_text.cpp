/*
 * Shows plain text in a QLabel and takes over measuring and painting once the text is long. Size
 * queries and painting then share layoutFor, which keeps two finished layouts, so a repaint at a
 * width already measured costs no new line breaking. The cached layouts depend on the text and the
 * font, so SetPlainText and a font change drop both. Short texts go straight to QLabel's own
 * methods.
 */
#include "ui/teaching/long_text.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace grafokhod {

LongTextLabel::LongTextLabel(const QString& name)
{
    setObjectName(name);
    // Word wrap makes the label's height depend on its width, so that Qt layouts ask
    // heightForWidth.
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void LongTextLabel::SetPlainText(const QString& text)
{
    // Dropped before setText, so that a size query it sets off cannot find a layout of the old
    // text.
    laid_[0] = {};
    laid_[1] = {};
    // Selecting would lay the whole text out in a document of its own.
    setTextInteractionFlags(text.size() > kLongText ? Qt::NoTextInteraction : Qt::TextSelectableByMouse);
    setText(text);
}

const LongTextLabel::Laid& LongTextLabel::layoutFor(int width) const
{
    // Margins can leave zero or less; at least 1 also never equals the -1 of an unused slot.
    width = std::max(width, 1);
    if (laid_[0].layout && laid_[0].width == width)
        return laid_[0];
    // After the swap slot 0 holds the older layout, to be reused or overwritten. Widths 500 and
    // 485 asked for in turn both stay cached; a third, 300, replaces the one used longer ago. The
    // returned reference is to be used at once, as a later call may refill its slot.
    std::swap(laid_[0], laid_[1]);
    if (laid_[0].layout && laid_[0].width == width)
        return laid_[0];
    Laid& laid = laid_[0];
    laid.layout = std::make_unique<QTextLayout>(text(), font());
    QTextOption option(alignment());
    // A word wider than the label is broken inside instead of sticking out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    qreal y = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    laid.layout->endLayout();
    laid.width = width;
    // Rounded up so that the last line keeps its fraction of a pixel.
    laid.height = static_cast<int>(std::ceil(y));
    return laid;
}

int LongTextLabel::heightForWidth(int width) const
{
    if (!isLong())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    return layoutFor(width - margins.left() - margins.right()).height + margins.top() + margins.bottom();
}

QSize LongTextLabel::sizeHint() const
{
    if (!isLong())
        return QLabel::sizeHint();
    // The height hint fits the present width, never one narrower than the minimum.
    const int width = std::max(this->width(), minimumSizeHint().width());
    return QSize(width, heightForWidth(width));
}

QSize LongTextLabel::minimumSizeHint() const
{
    if (!isLong())
        return QLabel::minimumSizeHint();
    return QSize(fontMetrics().averageCharWidth() * 10, fontMetrics().height());
}

void LongTextLabel::paintEvent(QPaintEvent* event)
{
    if (!isLong()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    QPainter painter(this);
    // The layout is drawn without QLabel's help, so the palette's enabled or disabled text colour
    // is picked here.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Only the lines that meet the part to paint are drawn.
    layoutFor(area.width()).layout->draw(&painter, area.topLeft(), {}, event->rect().translated(-area.topLeft()));
}

void LongTextLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        laid_[0] = {};
        laid_[1] = {};
    }
    QLabel::changeEvent(event);
}

}  // namespace grafokhod

/*
 * Paints the program's icon in code at four pixel sizes and gathers them in one QIcon.
 */
#include "ui/style/style.h"

#include <QPainter>
#include <QPixmap>

namespace grafokhod {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Everything below is laid out on a 64-unit square; at size 16 the factor is 0.25.
        painter.scale(size / 64.0, size / 64.0);
        painter.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 2));
        painter.setBrush(QColor(0xf4, 0xf1, 0xe8));
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
        const QPointF vertices[] = {{32, 12}, {51, 26}, {44, 48}, {20, 48}, {13, 26}};
        painter.setPen(QPen(QColor(0x2b, 0x4c, 0x7e), 2.5));
        // Step 1 gives the sides, step 2 the diagonals: ten edges, each once; i = 4 wraps to 0 and
        // 1.
        for (int i = 0; i < 5; ++i) {
            painter.drawLine(vertices[i], vertices[(i + 1) % 5]);
            painter.drawLine(vertices[i], vertices[(i + 2) % 5]);
        }
        painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 2));
        // Filled after the edges, so the discs hide the line ends.
        painter.setBrush(Qt::white);
        for (const QPointF& v : vertices)
            painter.drawEllipse(v, 5.5, 5.5);
        // Painting must end before the pixmap is copied.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace grafokhod

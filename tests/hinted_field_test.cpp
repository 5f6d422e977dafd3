// The grey hint of the teaching windows' input fields starts clear of the
// text cursor, so the cursor never covers its first letter.
#include <gtest/gtest.h>

#include <QImage>

#include "qt_print.h"
#include "ui/teaching/teaching_window.h"

namespace grafokhod {
namespace {

TEST(HintedField, TheHintStartsClearOfTheTextCursor)
{
    HintedField field(QStringLiteral("номер вершины, Enter"), nullptr);
    field.resize(240, 28);
    const QImage image = field.grab().toImage();
    const QRgb base = field.palette().color(QPalette::Base).rgb();
    // The leftmost painted pixel of the hint, in the middle rows, inside the frame.
    int first = image.width();
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixel(x, y) != base) {
                first = std::min(first, x);
                break;
            }
    ASSERT_LT(first, image.width()) << "no hint drawn";
    const int cursor = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_GE(first, cursor + 3) << "cursor at " << cursor;
    // Typed text starts where the cursor stands, as in any field.
    field.setText(QStringLiteral("1"));
    EXPECT_EQ(field.text().toStdString(), "1");
}

}  // namespace
}  // namespace grafokhod

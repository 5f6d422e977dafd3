// "Сохранить рисунок…": the name really written, and the dialog asking about
// that very name before it replaces a file.
#include <gtest/gtest.h>

#include "layout/graph_layout.h"
#include "render/graph_picture.h"
#include "render/picture.h"
#include "row_name.h"
#include "session.h"
#include "ui/main/form1.h"

namespace grafokhod {
namespace {

struct NameCase {
    const char* name;
    const char* chosen;
    const char* written;
};

class PictureName : public testing::TestWithParam<NameCase> { };

TEST_P(PictureName, WrittenAs)
{
    EXPECT_EQ(PictureFileName(QString::fromUtf8(GetParam().chosen)).toStdString(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Table, PictureName,
                         testing::Values(NameCase{"NoSuffix", "/tmp/pic", "/tmp/pic.png"},
                                         NameCase{"Png", "/tmp/pic.png", "/tmp/pic.png"},
                                         NameCase{"SvgAnyCase", "/tmp/pic.SVG", "/tmp/pic.SVG"},
                                         NameCase{"OtherSuffix", "/tmp/pic.jpg", "/tmp/pic.jpg.png"},
                                         NameCase{"DotInFolder", "/tmp/a.b/pic", "/tmp/a.b/pic.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture's dialog asks before replacing, about the name it will write;
// the graph's own dialog asks nothing, as before.
TEST_F(Session, PictureDialogConfirmsTheNameReallyWritten)
{
    const FileDialogSettings& picture = form->SaveDialog2.Settings();
    EXPECT_TRUE(picture.confirmOverwrite);
    ASSERT_TRUE(picture.finalName);
    EXPECT_EQ(picture.finalName(QStringLiteral("/tmp/x.jpg")), QStringLiteral("/tmp/x.jpg.png"));
    EXPECT_FALSE(form->SaveDialog1.Settings().confirmOverwrite);
    EXPECT_FALSE(form->OpenDialog1.Settings().confirmOverwrite);
}

// An exercise's picture, drawn in greys, is stored as 8-bit grey with every
// pixel as drawn; one pixel of colour keeps the whole picture in colour.
TEST(GreyPicture, StoredInGreyOnlyWhenEveryPixelIsGreyAndReadsBackAsDrawn)
{
    const std::vector<Edge> edges = {{1, 2}, {2, 3}, {3, 1}, {3, 4}};
    QImage drawn = LaidOutImage(LayOutGraph(4, edges), edges, Direction::Directed);
    ASSERT_EQ(drawn.format(), QImage::Format_RGB32);
    const auto readBack = [](const QImage& picture) {
        const std::string png = PngBytes(GreyWhereItIs(picture));
        const QImage read = QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
        return std::pair(read.format(), read);
    };
    const auto [greyFormat, grey] = readBack(drawn);
    EXPECT_EQ(greyFormat, QImage::Format_Grayscale8);
    EXPECT_EQ(grey.convertToFormat(QImage::Format_RGB32), drawn);
    EXPECT_EQ(grey.dotsPerMeterX(), drawn.dotsPerMeterX());

    drawn.setPixel(drawn.width() / 2, drawn.height() / 2, qRgb(128, 128, 129));
    const auto [colourFormat, colour] = readBack(drawn);
    EXPECT_NE(colourFormat, QImage::Format_Grayscale8);
    EXPECT_EQ(colour.convertToFormat(QImage::Format_RGB32), drawn);
}

}  // namespace
}  // namespace grafokhod

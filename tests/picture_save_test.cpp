// "Сохранить рисунок…": the name really written, and the dialog asking about
// that very name before it replaces a file.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace grafokhod

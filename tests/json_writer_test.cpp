// The JSON writer against Qt's own: the teacher's lines must stay the same
// byte for byte as when QJsonDocument wrote them.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

#include "cli/json_writer.h"
#include "qt_print.h"

namespace grafokhod {
namespace {

std::string qtCompact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

TEST(JsonWriter, StringsAsQtEscapesThem)
{
    // Control characters, quotes, backslashes, a slash, DEL, Cyrillic, a
    // character outside the BMP, and bytes that are no UTF-8.
    const std::vector<std::string> pieces = {"\x01", "\x1f", "\b",       "\f",           "\n", "\r", "\t",
                                             "\"",   "\\",   "/",        "\x7f",         "а",  "ё",  "😀",
                                             "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "x",  " "};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        JsonWriter json;
        json.BeginObject().Key("a").String(text).Key("b").Numbers({round, -round}).EndObject();
        const QJsonObject expected{{QStringLiteral("a"), QString::fromStdString(text)},
                                   {QStringLiteral("b"), QJsonArray{round, -round}}};
        ASSERT_EQ(json.Text(), qtCompact(expected)) << "round " << round;
    }
}

TEST(JsonWriter, NestingAndValues)
{
    JsonWriter json;
    json.BeginObject();
    json.Key("e").BeginArray().BeginArray().Int(1).Int(2).EndArray().BeginArray().EndArray().EndArray();
    json.Key("f").Bool(false).Key("n").Null().Key("t").Bool(true).Key("z").Numbers({});
    json.EndObject();
    const QJsonObject expected{{QStringLiteral("e"), QJsonArray{QJsonArray{1, 2}, QJsonArray{}}},
                               {QStringLiteral("f"), false},
                               {QStringLiteral("n"), QJsonValue::Null},
                               {QStringLiteral("t"), true},
                               {QStringLiteral("z"), QJsonArray{}}};
    EXPECT_EQ(json.Text(), qtCompact(expected));
}

}  // namespace
}  // namespace grafokhod

// Thousands of random actions at the real window, each followed by a check
// of what must always hold. The seed is printed; GRAFOKHOD_SEED replays one,
// GRAFOKHOD_ACTIONS sets how many actions run.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "files/gph_file.h"
#include "model/convert.h"
#include "model/errors.h"
#include "session.h"

namespace grafokhod {
namespace {

const char* const kCounts[] = {"", "0", "1", "2", "3", "4", "5", "7", "00", "-1", "abc", " 3", "3 ", "$A",
                               "99", "100", "101", "x1f", "2147483647", "-2147483648"};
const char* const kNumbers[] = {"", "0", "1", "2", "3", "4", "5", "-1", "-3", "abc", "10", "100", "150", " 2"};

// Every text a box may show: the program's own messages and the system's, no other.
const QRegularExpression kKnownMessage(QStringLiteral(
    "^('.*' is not a valid integer value\\.|Floating point division by zero\\.|List index out of bounds \\(-\\d+\\)"
    "|Число вершин не может быть больше 100\\.|Неверный формат файла графа\\.|В файл можно сохранить не больше 99 вершин\\."
    "|File not found\\.|Invalid filename\\.|File access denied\\.|Read beyond end of file\\.|Disk full\\."
    "|Too many open files\\.|I/O error \\d+\\.|Данный граф не является Элеровым)$"),
    QRegularExpression::DotMatchesEverythingOption);

unsigned seedForThisRun()
{
    if (const char* given = std::getenv("GRAFOKHOD_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
}

class RandomSession : public Session {
protected:
    std::string pick(const char* const* table, std::size_t size) { return table[random() % size]; }
    int between(int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); }

    // A point on, beside or far from a vertex.
    std::string point()
    {
        const GraphWorkspace& ws = form->Workspace();
        if (ws.VertexCount > 0 && random() % 2 == 0) {
            const TVertex& v = ws.Vertices[between(1, std::min(ws.VertexCount, kMaxVertices))];
            return std::to_string(v.X + between(-12, 12)) + " " + std::to_string(v.Y + between(-12, 12));
        }
        return std::to_string(between(-50, 650)) + " " + std::to_string(between(-50, 350));
    }

    std::string action()
    {
        switch (random() % 12) {
        case 0:
            return "set Edit1 " + pick(kCounts, std::size(kCounts));
        case 1:
            return "set Edit" + std::to_string(between(2, 3)) + " " + pick(kNumbers, std::size(kNumbers));
        case 2:
        case 3:
        case 4:
            return "click Button" + std::to_string(between(1, 10));
        case 5: {
            static const char* const menus[] = {"N4", "N6"};
            return std::string("menu ") + menus[random() % 2];
        }
        case 6: {
            const int choice = between(0, 3);
            if (choice == 0 || saved_.empty())
                return choice == 1 ? "answer\nmenu N2" : "answer " + dir_.filePath(QStringLiteral("missing.gph")).toStdString() + "\nmenu N2";
            return "answer " + saved_[random() % saved_.size()] + "\nmenu N2";
        }
        case 7:
            if (random() % 4 == 0)
                return "answer\nmenu N3";
            return "answer " + dir_.filePath(QStringLiteral("g%1.gph").arg(random() % 5)).toStdString() + "\nmenu N3";
        case 8:
            return "slide " + std::to_string(between(0, 628));
        case 9:
            return "tab " + std::to_string(between(1, 2));
        case 10:
            return "move " + point();
        default: {
            static const char* const buttons[] = {"", " right", " middle"};
            return "up " + point() + buttons[random() % 3];
        }
        }
    }

    void check(const std::string& line)
    {
        const GraphWorkspace& ws = form->Workspace();
        ASSERT_GE(ws.VertexCount, 0);
        ASSERT_LE(ws.VertexCount, kMaxVertices);
        ASSERT_GE(ws.EdgeCount, 0);
        for (const auto& shown : boxes.Messages())
            ASSERT_TRUE(kKnownMessage.match(shown.text).hasMatch()) << shown.text.toStdString();
        // Every counted column holds two vertex numbers; the column a live band
        // opened holds its first only, and "Обнулить" empties column 1 (also
        // under a live band) until a refresh rebuilds the list.
        const int complete = ws.PendingEdgeOpen ? ws.EdgeCount - 1 : ws.EdgeCount;
        for (int i = 1; i <= complete; ++i) {
            const std::string& from = ws.StringGrid1.Cell(i, 0);
            const std::string& to = ws.StringGrid1.Cell(i, 1);
            if (i == 1 && (from.empty() || to.empty()))
                continue;
            ASSERT_NO_THROW({
                ASSERT_TRUE(VertexTable::Holds(StrToInt(from))) << from;
                ASSERT_TRUE(VertexTable::Holds(StrToInt(to))) << to;
            }) << "column " << i;
        }
        // A save whose dialog took this action's answer and showed no error
        // wrote the matrix as it stands.
        if (line.rfind("answer /", 0) == 0 && line.find("menu N3") != std::string::npos && answersBefore_ == 0 &&
            boxes.PendingAnswers() == 0 && boxes.Messages().size() == messagesBefore_) {
            const std::string path = line.substr(7, line.find('\n') - 7);
            const GraphFile file = ReadGraphFile(path);
            const int count = StrToInt(form->Edit1->Text());
            ASSERT_EQ(file.count, count);
            for (int c = 1; c <= count; ++c)
                for (int r = 1; r <= count; ++r)
                    ASSERT_EQ(file.Cell(c, r), StrToInt(ws.StringGrid3.Cell(c, r)) & 0xFF);
            if (std::find(saved_.begin(), saved_.end(), path) == saved_.end())
                saved_.push_back(path);
        }
    }

    std::mt19937 random;
    QTemporaryDir dir_;
    std::vector<std::string> saved_;
    std::size_t messagesBefore_ = 0;
    std::size_t answersBefore_ = 0;
};

TEST_F(RandomSession, InvariantsHoldAfterEveryAction)
{
    ASSERT_TRUE(dir_.isValid());
    const unsigned seed = seedForThisRun();
    std::cout << "random session seed " << seed << " (GRAFOKHOD_SEED=" << seed << " replays it)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    random.seed(seed);
    const char* given = std::getenv("GRAFOKHOD_ACTIONS");
    const int actions = given ? std::atoi(given) : 3000;

    std::deque<std::string> recent;
    for (int n = 0; n < actions; ++n) {
        const std::string line = action();
        recent.push_back(line);
        if (recent.size() > 25)
            recent.pop_front();
        messagesBefore_ = boxes.Messages().size();
        answersBefore_ = boxes.PendingAnswers();
        std::istringstream in(line + "\n");
        std::ostringstream out, err;
        ASSERT_EQ(RunScript(in, *form, *help, boxes, out, err), 0) << err.str();
        check(line);
        if (HasFatalFailure()) {
            std::string history;
            for (const auto& l : recent)
                history += l + "\n";
            FAIL() << "after action " << n << " with seed " << seed << "; the last actions:\n" << history;
        }
    }
}

}  // namespace
}  // namespace grafokhod

// What a screen reader learns of the windows, read through Qt's accessibility
// interfaces on the offscreen platform: each window a window named by its
// title, every control named, the pictures in words, the live lines and the
// keys that reach the teaching windows. (The offscreen platform sends no
// accessibility events: the announcements are read over AT-SPI by
// accessibility/atspi_tree.py.)
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <vector>

#include "row_name.h"
#include "session.h"
#include "ui/access/accessibility.h"
#include "ui/access/reading_text.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {
namespace {

using row_name::operator<<;

QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The objects a screen reader finds under the interface, depth first; Qt's
// own composites (a table's cells, a list's popup) are not entered.
void collect(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i)) {
            found.push_back(child);
            if (child->role() != QAccessible::Table && child->role() != QAccessible::ComboBox)
                collect(child, found);
        }
}

struct WindowRow {
    const char* name;
    std::function<QWidget*(TForm1&, TForm2&)> window;
    const char* title;
};

const WindowRow kWindows[] = {
    {"Help", [](TForm1&, TForm2& help) -> QWidget* { return &help; }, "Справка"},
    {"Analysis", [](TForm1& form, TForm2&) -> QWidget* { return &form.Teaching().Analysis(); }, "Разбор графа"},
    {"Player", [](TForm1& form, TForm2&) -> QWidget* { return &form.Teaching().Player(); }, "Поиск по шагам"},
    {"Check", [](TForm1& form, TForm2&) -> QWidget* { return &form.Teaching().Check(); }, "Проверить ответ"},
    {"Practice", [](TForm1& form, TForm2&) -> QWidget* { return &form.Teaching().Practice(); }, "Тренировка"},
};

class EachWindow : public Session, public testing::WithParamInterface<WindowRow> { };

// A window with its title for a name; every button, field, slider, list and
// table in it named; no label without text among its children.
TEST_P(EachWindow, IsANamedWindowOfNamedControls)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}));
    QWidget* window = GetParam().window(*form, *help);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), GetParam().title);
    std::vector<QAccessibleInterface*> found;
    collect(iface, found);
    for (QAccessibleInterface* child : found) {
        QObject* object = child->object();
        const bool control = qobject_cast<QAbstractButton*>(object) || qobject_cast<QLineEdit*>(object) ||
                             qobject_cast<QAbstractSlider*>(object) || qobject_cast<QAbstractItemView*>(object) ||
                             qobject_cast<QComboBox*>(object);
        if (control) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
                << object->metaObject()->className() << " " << object->objectName().toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(object)) {
            EXPECT_FALSE(label->isHidden() || label->text().isEmpty()) << object->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EachWindow, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

using ScreenReader = Session;

// The main window's fields are named by the labels beside them, its grids,
// slider and surface in words; nothing it shows changes.
TEST_F(ScreenReader, NamesTheMainWindowsControls)
{
    EXPECT_EQ(nameOf(form->Edit1).toStdString(), "Число вершин");
    EXPECT_EQ(nameOf(form->Edit2).toStdString(), "Из вершины");
    EXPECT_EQ(nameOf(form->Edit3).toStdString(), "В вершину");
    EXPECT_EQ(nameOf(form->StringGrid1).toStdString(), "Список рёбер");
    EXPECT_EQ(nameOf(form->StringGrid2).toStdString(), "Найденный эйлеров цикл");
    EXPECT_EQ(nameOf(form->StringGrid3).toStdString(), "Матрица смежности");
    EXPECT_EQ(nameOf(form->TrackBar1).toStdString(), "Поворот рисунка");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Image1)->role(), QAccessible::Graphic);
    EXPECT_EQ(form->Label1->text().toStdString(), "Число вершин");
}

// A teaching window opened from the menu, while the menu bar still holds the
// main window's focus (the teaching window became active before the menu bar
// handed it back), leaves the focus on the control the student was on, so
// that closing it brings them back there; in every window the menu opens.
TEST_F(ScreenReader, TeachingWindowsLeaveTheMainWindowsFocusWhereItWas)
{
    for (const char* item : {"N8", "N9", "N10", "N12"}) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << item;
        form->Edit1->setFocus();
        form->menuBar()->setFocus();
        run(std::string("menu ") + item + "\n");
        EXPECT_EQ(form->focusWidget(), form->Edit1) << item;
    }
}

// The practice's picture says its edges by their ends and what has been
// walked; its message line is a status line named by the message.
TEST_F(ScreenReader, HearsThePracticesPictureAndMessage)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "practice 1\npractice 2\n");
    PracticeWindow& practice = form->Teaching().Practice();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(practice.View());
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "Рисунок графа");
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              "Вершины: от 1 до 3. Рёбра, всего 3: 1–2, 2–3, 1–3. Начало: 1. Текущая вершина: 2. Пройдено по "
              "порядку: 1 → 2. Не пройдены: 2–3, 1–3. Мосты среди непройденных рёбер: 2–3, 1–3.");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(practice.LiveLine());
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    EXPECT_EQ(line->text(QAccessible::Name), practice.Message());
    run("practice 2\n");
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              "Вершины: от 1 до 3. Рёбра, всего 3: 1–2, 2–3, 1–3. Начало: 1. Текущая вершина: 2. Пройдено по "
              "порядку: 1 → 2. Не пройдены: 2–3, 1–3. Мосты среди непройденных рёбер: 2–3, 1–3. Отклонён ход из 2 "
              "в 2.");
}

// The checked answer, Fleury's run and the analysis in words.
TEST_F(ScreenReader, HearsTheOtherPictures)
{
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "set Answer 1 2 1\nclick Check\nset Algorithm fleury\nstep 1\n");
    const auto description = [](GraphView* view) { return view->accessibleDescription().toStdString(); };
    const std::string graph = "Вершины: от 1 до 4. Рёбра, всего 3: 1–2, 2–3, 3–4.";
    EXPECT_EQ(description(form->Teaching().Check().findChild<GraphView*>()),
              graph + " Верные ходы по порядку: 1 → 2. Неверный ход 2: из 2 в 1.");
    EXPECT_EQ(description(form->Teaching().Player().findChild<GraphView*>()),
              graph + " Начало: 1. Текущая вершина: 2. Пройдено по порядку: 1 → 2. Мосты среди непройденных рёбер: "
                      "2–3, 3–4.");
    EXPECT_EQ(description(form->Teaching().Analysis().findChild<GraphView*>()),
              graph + " Нечётные вершины: 1, 4. Пунктиром — рёбра, пройденные дважды: 1–2, 2–3, 3–4.");
}

// F2 says the picture in words and shows them under the picture, each time
// it is pressed, leaving the message line as it is; the words follow the
// picture; Escape closes a teaching window, and the words are gone when it
// opens again.
TEST_F(ScreenReader, ReadsThePictureOnF2AndClosesOnEscape)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu N12\npractice 1\n");
    PracticeWindow& practice = form->Teaching().Practice();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&practice));
    const QString message = practice.LiveLine()->text();
    EXPECT_FALSE(practice.PictureWords()->isVisible());
    for (int press = 1; press <= 2; ++press) {
        Announce(&practice, {});
        QTest::keyClick(&practice, Qt::Key_F2);
        EXPECT_EQ(LastAnnouncement(&practice), practice.View()->accessibleDescription()) << press;
        EXPECT_EQ(practice.LiveLine()->text(), message) << press;
        EXPECT_TRUE(practice.PictureWords()->isVisible()) << press;
        EXPECT_EQ(practice.PictureWords()->Label()->text(), practice.View()->accessibleDescription()) << press;
    }
    // Under the picture, so the message line above it stays in sight.
    EXPECT_GT(practice.PictureWords()->geometry().top(), practice.View()->geometry().bottom());
    EXPECT_LT(practice.LiveLine()->geometry().bottom(), practice.View()->geometry().top());
    run("practice 2\n");
    EXPECT_TRUE(practice.PictureWords()->Label()->text().contains(QStringLiteral("Текущая вершина: 2.")));
    QTest::keyClick(&practice, Qt::Key_Escape);
    EXPECT_FALSE(practice.isVisible());
    practice.Present();
    EXPECT_FALSE(practice.PictureWords()->isVisibleTo(&practice));
}

// The list of algorithms and the speed are reached from the keyboard; the
// step keys still work the player while the list has the focus.
TEST_F(ScreenReader, StepsThePlayerWithTheListFocused)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}));
    PlayerWindow& player = form->Teaching().Player();
    player.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    player.AlgorithmBox()->setFocus();
    QTest::keyClick(player.AlgorithmBox(), Qt::Key_Right);
    EXPECT_EQ(player.Step(), 1u);
    QTest::keyClick(player.AlgorithmBox(), Qt::Key_End);
    EXPECT_EQ(player.Step(), player.Steps());
    QTest::keyClick(player.AlgorithmBox(), Qt::Key_Space);
    EXPECT_TRUE(player.Playing());
    QTest::keyClick(player.AlgorithmBox(), Qt::Key_Escape);
    EXPECT_FALSE(player.isVisible());
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(nameOf(player.AlgorithmBox()).toStdString(), "поиск со стеком");
}

// Each teaching window opens with the focus where the student acts and a
// description that says its lines on top as they read now, then the keys.
struct OpeningRow {
    const char* name;
    const char* menu;
    std::function<TeachingWindow&(TForm1&)> window;
    const char* focus;  // the object name of the control with the focus
    const char* description;
};

const OpeningRow kOpenings[] = {
    {"Analysis", "N8", [](TForm1& f) -> TeachingWindow& { return f.Teaching().Analysis(); }, "Reading",
     "Эйлеров цикл есть. F2 — рисунок словами, Esc — закрыть окно"},
    {"Player", "N9", [](TForm1& f) -> TeachingWindow& { return f.Teaching().Player(); }, "Play",
     "Шаг 0 из 6: поиск ещё не начат. Он начнётся с ребра 1–2 (№ 1). F2 — рисунок словами, Esc — закрыть окно"},
    {"Check", "N10", [](TForm1& f) -> TeachingWindow& { return f.Teaching().Check(); }, "Answer",
     "Введите последовательность вершин и нажмите «Проверить». F2 — рисунок словами, Esc — закрыть окно"},
    {"Practice", "N12", [](TForm1& f) -> TeachingWindow& { return f.Teaching().Practice(); }, "Vertex",
     "Щёлкните вершину, с которой начнёте обход, или введите её номер. F2 — рисунок словами, Esc — закрыть окно"},
};

class Opening : public Session, public testing::WithParamInterface<OpeningRow> { };

TEST_P(Opening, FocusesWhereTheStudentActsAndSaysTheLinesOnTop)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu " + GetParam().menu + "\n");
    TeachingWindow& window = GetParam().window(*form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_EQ(window.focusWidget()->objectName().toStdString(), GetParam().focus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description).toStdString(),
              GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Table, Opening, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<OpeningRow>& info) { return std::string(info.param.name); });

// Each action in an open teaching window is announced with the line it
// shows, also when the line reads as before (the same refusal twice).
struct AnnouncedRow {
    const char* name;
    const char* menu;
    const char* action;  // script lines, each run twice
    const char* said;  // how the announcement opens
};

const AnnouncedRow kAnnounced[] = {
    {"PracticeRefusal", "N12", "practice 1\npractice 1\n", "✘ Ход не принят: в графе нет петли при вершине 1."},
    {"PracticeHint", "N12", "practice hint\n", "Подсказка: начните с вершины 1"},
    {"CheckAnswer", "N10", "set Answer 1 2 1\nclick Check\n", "✘ неверно: ход 2"},
    {"PlayerStep", "N9", "step last\n", "Шаг 6 из 6 (проход"},
};

class Announced : public Session, public testing::WithParamInterface<AnnouncedRow> { };

TEST_P(Announced, EveryTimeWithTheLineShown)
{
    const AnnouncedRow& row = GetParam();
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}) + "menu " + row.menu + "\n");
    QWidget* window = QApplication::activeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* teaching = qobject_cast<TeachingWindow*>(window);
    ASSERT_NE(teaching, nullptr);
    for (int time = 1; time <= 2; ++time) {
        Announce(teaching, {});
        run(row.action);
        const QString said = LastAnnouncement(teaching);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(row.said))) << time << " " << said.toStdString();
        EXPECT_EQ(said, SpokenText(teaching->LiveLine())) << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Announced, testing::ValuesIn(kAnnounced),
                         [](const testing::TestParamInfo<AnnouncedRow>& info) { return std::string(info.param.name); });

// "Разбор графа" reads as one text, a line for each line shown: the arrows
// walk it, and a screen reader gets the line at the caret.
TEST_F(ScreenReader, WalksTheAnalysisLineByLine)
{
    run(byNumbers(4, {{1, 2}, {2, 3}, {3, 4}}) + "menu N8\n");
    AnalysisWindow& analysis = form->Teaching().Analysis();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&analysis));
    auto* reading = analysis.findChild<ReadingText*>(QStringLiteral("Reading"));
    ASSERT_NE(reading, nullptr);
    ASSERT_EQ(analysis.focusWidget(), reading);
    const auto label = [&](const char* name) {
        return SpokenText(analysis.findChild<QLabel*>(QLatin1String(name))).split(QLatin1Char('\n'));
    };
    QStringList shown;
    for (const char* name : {"Verdict", "Reason", "Example", "Program", "Covering"})
        shown << label(name);
    ASSERT_EQ(reading->Lines(), shown);
    ASSERT_GE(shown.size(), 5);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reading);
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_EQ(iface->childCount(), 0);
    const auto lineAtCaret = [&] {
        int start = 0, end = 0;
        QAccessibleTextInterface* text = iface->textInterface();
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
    };
    EXPECT_EQ(lineAtCaret(), shown[0]);
    for (int line = 1; line < shown.size(); ++line) {
        QTest::keyClick(reading, Qt::Key_Down);
        EXPECT_EQ(lineAtCaret(), shown[line]) << line;
    }
    QTest::keyClick(reading, Qt::Key_Down);  // the last line stays
    EXPECT_EQ(lineAtCaret(), shown.last());
    QTest::keyClick(reading, Qt::Key_Up);
    EXPECT_EQ(lineAtCaret(), shown[shown.size() - 2]);
    QTest::keyClick(reading, Qt::Key_End);
    EXPECT_EQ(reading->Caret(), reading->LineStart(reading->CaretLine()) + shown[shown.size() - 2].size());
    QTest::keyClick(reading, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(reading->Caret(), 0);
    // One stop of Tab each: the text, and the table of degrees.
    auto* degrees = analysis.findChild<QAbstractItemView*>(QStringLiteral("Degrees"));
    degrees->setFocus();
    QTest::keyClick(degrees, Qt::Key_Tab);
    EXPECT_NE(analysis.focusWidget(), degrees);
}

// The main window's grids: Tab and Shift+Tab go on to the next and previous
// control, Ctrl+Tab and the arrows still move among the cells; a screen
// reader names a column and a row by the fixed cells shown above and beside.
TEST_F(ScreenReader, LeavesTheMatrixByTabAndNamesItsHeadersAsShown)
{
    run(byNumbers(3, {{1, 2}, {2, 3}, {3, 1}}));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TStringGrid* grid = form->StringGrid3;
    const QAbstractItemModel* model = grid->model();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(model->headerData(i, Qt::Horizontal).toString(), model->index(0, i).data().toString()) << i;
        EXPECT_EQ(model->headerData(i, Qt::Vertical).toString(), model->index(i, 0).data().toString()) << i;
        EXPECT_EQ(model->headerData(i, Qt::Horizontal).toString(), QString::number(i));
    }
    // The edge list has no fixed row: its columns have no names.
    EXPECT_EQ(form->StringGrid1->model()->headerData(1, Qt::Horizontal).toString(), QString());

    grid->setFocus();
    grid->setCurrentIndex(model->index(1, 1));
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid->currentIndex(), model->index(1, 2));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex(), model->index(1, 3));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentIndex(), model->index(1, 3));
    QWidget* next = QApplication::focusWidget();
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), grid);
}

}  // namespace
}  // namespace grafokhod

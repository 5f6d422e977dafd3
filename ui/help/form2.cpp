/*
 * Builds a separate, fixed-size window of plain text. The constructor walks a constant table and
 * makes one label per entry, placing each by hand at the height the entry gives, with no layout
 * manager. The labels are children of the window, so Qt deletes them with it. Nothing here changes
 * after construction, so showing or closing the window needs no further code.
 */
#include "ui/help/form2.h"

#include <QLabel>

#include "ui/access/accessibility.h"
#include "ui/style/style.h"

namespace grafokhod {

namespace {

// One label's text in UTF-8 and its distance in pixels from the top of the window. Table order
// gives the label numbers: entry 0 becomes Label1.
struct Line {
    int top;
    const char* text;
};

// Texts as the window shows them, word breaks and slips included; the "o"
// of "кнo-" is a Latin letter.
const Line kLines[TForm2::kLineCount] = {
    {8, "Существует 2 способа задания графа"},
    {32, "Способ 1: Графическое размещенье"},
    {56, "1) Выберете вкладку ГРАФИЧЕСКОЕ РАЗМЕЩЕНЬЕ"},
    {80, "2) Добавьте все вершины графа. Добавление производится нажатием на "},
    {96, "кнопку ДОБАВИТЬ ВЕРШИНУ, после нажатия разместите вершину мышью"},
    {112, "на поле."},
    {128, "3) Добавьте все ребра. Добавление производится нажатием кнопки ДОБ- "},
    {146, "АВИТЬ РЕБРО, после чего соедените мышью пару вершин."},
    {176, "Способ 2: Матрица смежности вершин"},
    {200, "1) Выберете вкладку МАТРИЦА СМЕЖНОСТИ ВЕРШИН"},
    {216, "2) задайте количество вершин в поле  ЧИСЛО ВЕРШИН, затем нажмите кн\x6F-"},
    {232, "ки ЗАДАТЬ МАТРИЦУ и ОБНУЛИТЬ."},
    {248, "3) Указывая из какой в каую вершину задайте или удалите ребра кнопками "},
    {264, "соответвенно ДОБАВИТЬ РЕБРО и УДАЛИТЬ РЕБРО"},
    {294, "По нажатию кнопки НАЙТИ ЭЙЛЕРОВ ЦИКЛ, вершины цикла выведуться в "},
    {309, "таблицу, которая распологается в нижней части окна."},
    {336, "Меню Файл существует для сохраниния и загрузки графоф из файла"},
};

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the listed ones appear:
// minimise and close, without maximise.
TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // To a screen reader a window named by its title.
    SetAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Справка"));
    setFont(ProgramFont());
    setFixedSize(410, 396);
    move(405, 194);
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (int i = 0; i < kLineCount; ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLines[i].text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setWordWrap(false);
        label->adjustSize();
        label->move(8, kLines[i].top);
        // The closest tops are 15 pixels apart (294 and 309), so labels 13 high do not overlap,
        // whatever height the font asks for.
        label->resize(label->sizeHint().width(), 13);
        Labels[i] = label;
    }
}

}  // namespace grafokhod

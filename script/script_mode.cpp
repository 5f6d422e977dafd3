/*
 * Drives the program's windows from a text script and reports their state as JSON or pictures.
 * RunScript reads a line at a time and hands it to Runner, which finds the first word in a table
 * of actions and works the widgets through it; pending Qt events are then handled before the next
 * line. ScriptBoxes stands in for the dialogs: it records errors and messages and answers file
 * dialogs from a queue, so an answer must be queued before the action that asks for it. Anything
 * wrong with a line is thrown as Malformed, which RunScript turns into a numbered message and exit
 * code 2.
 */
#include "script/script_mode.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QTabWidget>

#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "cli/teaching_json.h"
#include "editing/refresh_steps.h"
#include "model/errors.h"
#include "render/picture.h"
#include "ui/help/form2.h"
#include "ui/main/form1.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/picture_state.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"
#include "wording/phrases.h"

namespace grafokhod {

void ScriptBoxes::ShowError(const QString& caption, const QString& text)
{
    shown_.push_back({QStringLiteral("error"), caption, text});
}

void ScriptBoxes::ShowMessage(const QString& caption, const QString& text)
{
    shown_.push_back({QStringLiteral("message"), caption, text});
}

// Answers are used up in the order they were queued, one for each dialog, whatever the dialog's
// settings are. With none left the dialog counts as cancelled, so a script never waits for a
// person here.
std::optional<QString> ScriptBoxes::RunFileDialog(const FileDialogSettings&)
{
    if (answers_.empty())
        return std::nullopt;
    // Copied before pop_front, which destroys the element in the queue.
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (!answer.confirmed)
        return std::nullopt;
    return answer.path;
}

namespace {

QJsonArray JsonList(const std::vector<int>& values)
{
    QJsonArray array;
    for (const int v : values)
        array.append(v);
    return array;
}

// Cells are keyed "column,row", so "2,1" is column 2 of row 1. A QJsonObject keeps its keys
// sorted, so the text does not depend on the order in which ForEachCell visits the cells.
QJsonObject dumpGrid(const CellStore& grid)
{
    QJsonObject cells;
    grid.ForEachCell([&](int col, int row, const std::string& text) {
        cells.insert(QStringLiteral("%1,%2").arg(col).arg(row), QString::fromStdString(text));
    });
    return QJsonObject{{QStringLiteral("ColCount"), grid.ColCount()},
                       {QStringLiteral("RowCount"), grid.RowCount()},
                       {QStringLiteral("FixedCols"), grid.FixedCols()},
                       {QStringLiteral("FixedRows"), grid.FixedRows()},
                       {QStringLiteral("Cells"), cells}};
}

// The name of the main window's control that holds the focus, or "".
QString focusName(const TForm1& form)
{
    static const QStringList controls = {
        QStringLiteral("Button1"),     QStringLiteral("Button2"),     QStringLiteral("Button3"),
        QStringLiteral("Button4"),     QStringLiteral("Button5"),     QStringLiteral("Button6"),
        QStringLiteral("Button7"),     QStringLiteral("Button8"),     QStringLiteral("Button9"),
        QStringLiteral("Button10"),    QStringLiteral("Edit1"),       QStringLiteral("Edit2"),
        QStringLiteral("Edit3"),       QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2"),
        QStringLiteral("StringGrid3"), QStringLiteral("TrackBar1"),   QStringLiteral("PageControl1"),
        QStringLiteral("Image1")};
    // The focus may sit on a widget inside a control, so the search climbs through the parents to
    // the first one listed. The innermost listed control wins, and the climb stops at the form
    // itself. QWidget::focusWidget answers for this window even when it is not the active one.
    for (const QWidget* w = form.focusWidget(); w && w != &form; w = w->parentWidget())
        if (controls.contains(w->objectName()))
            return w->objectName();
    return {};
}

}  // namespace

// Takes the workspace and the controls as they stand and changes nothing. ActivePage is the tab
// index plus one, so that it is the same number the "tab" action takes.
QJsonObject DumpState(const TForm1& form1, const TForm2& form2, const ScriptBoxes& boxes)
{
    const GraphWorkspace& ws = form1.Workspace();
    QJsonArray vertices;
    // All the vertex slots are written, not just the first VertexCount, so the array has the same
    // length in every dump. The slots count from 1 and the JSON array from 0: vertex 1 is its
    // element 0.
    for (int i = 1; i <= kMaxVertices; ++i)
        vertices.append(QJsonArray{ws.Vertices[i].X, ws.Vertices[i].Y});
    QJsonArray messages;
    for (const auto& shown : boxes.Messages())
        messages.append(QJsonObject{{QStringLiteral("Kind"), shown.kind},
                                    {QStringLiteral("Caption"), shown.caption},
                                    {QStringLiteral("Text"), shown.text}});
    return QJsonObject{
        {QStringLiteral("VertexCount"), ws.VertexCount},
        {QStringLiteral("EdgeCount"), ws.EdgeCount},
        {QStringLiteral("Rotation"), ws.Rotation},
        {QStringLiteral("PlacingVertex"), ws.PlacingVertex},
        {QStringLiteral("PickingEdge"), ws.PickingEdge},
        {QStringLiteral("DraggingEdge"), ws.DraggingEdge},
        {QStringLiteral("CursorX"), ws.CursorX},
        {QStringLiteral("CursorY"), ws.CursorY},
        {QStringLiteral("AnchorX"), ws.AnchorX},
        {QStringLiteral("AnchorY"), ws.AnchorY},
        {QStringLiteral("Vertices"), vertices},
        {QStringLiteral("Edit1"), form1.Edit1->text()},
        {QStringLiteral("Edit2"), form1.Edit2->text()},
        {QStringLiteral("Edit3"), form1.Edit3->text()},
        {QStringLiteral("Button2"), form1.Button2->text()},
        {QStringLiteral("TrackBar1"), form1.TrackBar1->Position()},
        {QStringLiteral("ActivePage"), form1.PageControl1->currentIndex() + 1},
        {QStringLiteral("Focus"), focusName(form1)},
        {QStringLiteral("PenMode"),
         form1.Image1->CurrentPenMode() == PenMode::NotXor ? QStringLiteral("notxor") : QStringLiteral("copy")},
        {QStringLiteral("HelpVisible"), form2.isVisible()},
        {QStringLiteral("StringGrid1"), dumpGrid(ws.StringGrid1)},
        {QStringLiteral("StringGrid2"), dumpGrid(ws.StringGrid2)},
        {QStringLiteral("StringGrid3"), dumpGrid(ws.StringGrid3)},
        {QStringLiteral("Messages"), messages},
    };
}

namespace {

// A malformed line: its message after "script line N: ".
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A piece of the line quoted in a message: shortened with "…", control
// characters escaped (a malformed line may be megabytes long).
constexpr std::size_t kQuotedWord = 40;
constexpr std::size_t kQuotedPath = 200;
std::string quoted(const std::string& text, std::size_t most = kQuotedWord)
{
    return "'" + QuotedInput(text, most) + "'";
}

// Splits "WORD REST": the first word and everything after the blank behind it.
std::pair<std::string, std::optional<std::string>> splitFirst(const std::string& text)
{
    // Only the first blank divides, so "set Edit1 a b" still carries "a b" whole to the field. A
    // name with no blank gives no second part, a name with a blank behind it an empty one; some
    // actions tell the two apart.
    const auto blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, std::nullopt};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Each blank separates, so neighbouring blanks give empty words: "move 1  2" yields "1", "" and
// "2" and is refused for its third word. An empty text yields one empty word, not none.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const auto blank = text.find(' ', start);
        result.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            return result;
        start = blank + 1;
    }
}

// Accepts an optional minus and decimal digits, nothing else. The characters are checked by hand
// because std::stoll would also take leading blanks, a plus sign and text after the digits.
int number(const std::string& text)
{
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (i >= text.size())
        throw Malformed(quoted(text) + " is not a number");
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            throw Malformed(quoted(text) + " is not a number");
    // Ten digits at most keep std::stoll within long long, so it cannot throw. They can still
    // exceed an int, which the next test catches: "2147483648" has ten digits and is refused
    // there. Leading zeros count as digits.
    if (text.size() - i > 10)
        throw Malformed(quoted(text) + " is not a number");
    const long long value = std::stoll(text);
    if (value < -2147483648LL || value > 2147483647LL)
        throw Malformed(quoted(text) + " is not a number");
    return static_cast<int>(value);
}

// Both bounds are included. The message names the first surplus word, which exists because the
// size is already known to be above most.
void expectArgs(const std::vector<std::string>& args, std::size_t least, std::size_t most)
{
    if (args.size() < least)
        throw Malformed("missing argument");
    if (args.size() > most)
        throw Malformed("unexpected argument " + quoted(args[most]));
}

// Paths are decoded with Qt's file name encoding, while texts for the controls are read as UTF-8
// by QString::fromStdString.
QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The script's actions, each given everything after the blank behind its
// name (nothing when the line is the name alone).
class Runner {
public:
    // Keeps references only, so the forms, the boxes and the stream must outlive the runner.
    Runner(TForm1& form1, TForm2& form2, ScriptBoxes& boxes, std::ostream& out)
        : form1_(form1),
          form2_(form2),
          boxes_(boxes),
          out_(out)
    { }

    void Run(const std::string& line)
    {
        using Action = void (Runner::*)(const std::optional<std::string>&);
        // A new action needs an entry here and a member of this signature. The table is built
        // once, on the first line run.
        static const std::map<std::string, Action> actions = {
            {"set", &Runner::set},     {"answer", &Runner::answer},     {"click", &Runner::click},
            {"menu", &Runner::menu},   {"move", &Runner::move},         {"up", &Runner::up},
            {"slide", &Runner::slide}, {"tab", &Runner::tab},           {"dump", &Runner::dump},
            {"image", &Runner::image}, {"grab", &Runner::grab},         {"step", &Runner::step},
            {"state", &Runner::state}, {"practice", &Runner::practice},
        };
        // The name must match exactly, case included. A line that starts with a blank has an empty
        // name and is refused as an unknown action.
        const auto [name, rest] = splitFirst(line);
        const auto action = actions.find(name);
        if (action == actions.end())
            throw Malformed("unknown action " + quoted(name));
        (this->*(action->second))(rest);
    }

private:
    // Keeps the two kinds of nothing apart: "click" gives an empty list and fails as a missing
    // argument, while "click " gives one empty word, passes the count and fails as an unknown
    // control.
    static std::vector<std::string> argsOf(const std::optional<std::string>& rest)
    {
        return rest ? words(*rest) : std::vector<std::string>{};
    }

    void set(const std::optional<std::string>& rest)
    {
        if (!rest)
            throw Malformed("missing argument");
        // The rest after the control's name is taken whole, blanks included. With the name alone
        // the text is empty, which clears the field.
        const auto [name, text] = splitFirst(*rest);
        if (name == "Answer") {
            form1_.Teaching().Check().Answer()->setText(QString::fromStdString(text.value_or(std::string())));
            return;
        }
        if (name == "Algorithm") {
            setAlgorithm(text.value_or(std::string()));
            return;
        }
        TEdit* field = name == "Edit1"   ? form1_.Edit1
                       : name == "Edit2" ? form1_.Edit2
                       : name == "Edit3" ? form1_.Edit3
                                         : nullptr;
        // The name is empty when a blank follows "set " directly or nothing does; that is reported
        // as a missing argument and not as an unknown control.
        if (!field)
            throw Malformed(name.empty() ? std::string("missing argument") : "unknown control " + quoted(name));
        field->SetText(text.value_or(std::string()));
    }

    // "set Algorithm fleury|stack": a person's choice in the step player's list.
    void setAlgorithm(const std::string& name)
    {
        if (name != "fleury" && name != "stack")
            throw Malformed(name.empty() ? std::string("missing argument") : "unknown algorithm " + quoted(name));
        QComboBox* box = form1_.Teaching().Player().AlgorithmBox();
        // Items are addressed by their position in the player's list, stack at 0 and Fleury at 1,
        // so a change of that order must be followed here. When the item is disabled the choice
        // stays as it was and the script goes on without an error.
        const int index = name == "fleury" ? 1 : 0;
        // A person cannot choose an item the list holds disabled (Fleury's rule on a directed graph).
        if (box->model()->flags(box->model()->index(index, 0)) & Qt::ItemIsEnabled)
            box->setCurrentIndex(index);
    }

    void answer(const std::optional<std::string>& rest)
    {
        // The whole rest of the line is one path, so it may hold blanks. "answer" and "answer "
        // both queue a cancelled dialog.
        std::optional<QString> path;  // none: the dialog is cancelled
        if (rest && !rest->empty())
            path = pathText(*rest);
        boxes_.QueueAnswer(std::move(path));
    }

    void click(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        expectArgs(args, 1, 1);
        if (args[0] == "Check") {
            form1_.Teaching().Check().CheckButton()->click();
            return;
        }
        // Buttons are matched by their object names, not by the captions a person reads.
        TButton* const buttons[] = {form1_.Button1, form1_.Button2, form1_.Button3, form1_.Button4, form1_.Button5,
                                    form1_.Button6, form1_.Button7, form1_.Button8, form1_.Button9, form1_.Button10};
        for (TButton* button : buttons)
            if (button->objectName().toStdString() == args[0]) {
                button->click();  // a person's click: the handler under the error handling
                return;
            }
        throw Malformed("unknown control " + quoted(args[0]));
    }

    void menu(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        // The number of words picks the form: one names an item of the main window, two an item
        // and the teaching window it belongs to.
        expectArgs(args, 1, 2);
        if (args.size() == 2) {  // an item of a teaching window: "menu SavePicture check"
            QWidget* window = teachingWindow(args[1]);
            if (!window)
                throw Malformed("unknown window " + quoted(args[1]));
            // findChild looks by object name through all the window's descendants, so an action
            // can be reached only if the window is among its ancestors.
            if (auto* item = window->findChild<QAction*>(QString::fromStdString(args[0]))) {
                item->trigger();
                return;
            }
            throw Malformed("unknown control " + quoted(args[0]));
        }
        // "Разбор" is a menu of its own: its name is on the menu, not on the action that opens it.
        if (args[0] == form1_.N7->objectName().toStdString()) {
            form1_.N7->menuAction()->trigger();
            return;
        }
        QAction* const items[] = {form1_.N2, form1_.N3,  form1_.N4,  form1_.N5,  form1_.N6, form1_.N8,
                                  form1_.N9, form1_.N10, form1_.N11, form1_.N12, form1_.N13};
        for (QAction* item : items)
            if (item->objectName().toStdString() == args[0]) {
                item->trigger();
                return;
            }
        throw Malformed("unknown control " + quoted(args[0]));
    }

    void move(const std::optional<std::string>& rest) { mouse(false, argsOf(rest)); }
    void up(const std::optional<std::string>& rest) { mouse(true, argsOf(rest)); }

    // Shared by "move X Y" and "up X Y [left|right|middle]". Only a release may name a button, and
    // it is the left one when none is named. The coordinates are not limited to the picture, so a
    // point outside it is delivered too.
    void mouse(bool release, const std::vector<std::string>& args)
    {
        expectArgs(args, 2, release ? 3 : 2);
        const int x = number(args[0]);
        const int y = number(args[1]);
        Qt::MouseButton button = Qt::LeftButton;
        if (args.size() == 3) {
            if (args[2] == "left")
                button = Qt::LeftButton;
            else if (args[2] == "right")
                button = Qt::RightButton;
            else if (args[2] == "middle")
                button = Qt::MiddleButton;
            else
                throw Malformed("unknown mouse button " + quoted(args[2]));
        }
        // The script's coordinates are those of the Image1 widget; the global position is worked
        // out from them so that the two in the event agree.
        const QPointF local(x, y);
        const QPointF global = form1_.Image1->mapToGlobal(local);
        // A move has no button that caused it, hence NoButton. The set of buttons held down is
        // empty in both cases: a move is made with none pressed, and after a release the released
        // one no longer counts.
        QMouseEvent event(release ? QEvent::MouseButtonRelease : QEvent::MouseMove, local, global,
                          release ? button : Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent runs the handlers before it returns, which is why the event may live on the
        // stack; postEvent would take ownership of it.
        QCoreApplication::sendEvent(form1_.Image1, &event);
    }

    void slide(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        expectArgs(args, 1, 1);
        const int position = number(args[0]);
        // Both ends of the range are allowed. The word can go into the message unshortened,
        // because number has already limited it to a sign and ten digits.
        if (position < 0 || position > kRotationMax)
            throw Malformed("slider position " + args[0] + " is outside 0.." + std::to_string(kRotationMax));
        form1_.TrackBar1->PersonMoveTo(position);
    }

    void tab(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        expectArgs(args, 1, 1);
        const int page = number(args[0]);
        if (page != 1 && page != 2)
            throw Malformed("tab page " + args[0] + " is not 1 or 2");
        // Pages count from 1 in the script and from 0 in the widget.
        form1_.PageControl1->setCurrentIndex(page - 1);
    }

    void dump(const std::optional<std::string>& rest) { writeJson(DumpState(form1_, form2_, boxes_), rest); }

    // One line of JSON on standard output, or into the file PATH when given.
    void writeJson(const QJsonObject& object, const std::optional<std::string>& path)
    {
        // The compact form has no line feeds of its own, so each object takes exactly one line of
        // the output.
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (!path || path->empty()) {
            out_ << json.toStdString() << '\n';
            // Flushed at once, so that a program reading the output gets this state before the
            // next script line runs.
            out_.flush();
        } else {
            writeFile(*path, json + '\n');
        }
    }

    void image(const std::optional<std::string>& rest)
    {
        // The rest of the line is the path as a whole, blanks included.
        if (!rest || rest->empty())
            throw Malformed("missing argument");
        form1_.SyncGrids();
        // Lets Qt handle the events still waiting, repaints among them, before the pixels are
        // read.
        QCoreApplication::processEvents();
        savePng(form1_.Image1->Picture(), *rest);
    }

    // "grab PATH" pictures the main window; "grab PATH analysis" (player,
    // check) that teaching window, shown or not.
    void grab(const std::optional<std::string>& rest)
    {
        if (!rest || rest->empty())
            throw Malformed("missing argument");
        std::string path = *rest;
        QWidget* window = &form1_;
        // The last word picks a window only if it is the name of one; otherwise it stays part of
        // the path. "grab my picture.png" writes the main window to "my picture.png", and "grab
        // out.png check" writes the check window to "out.png".
        const auto blank = path.rfind(' ');
        // A blank at position 0 is left alone, since cutting there would leave no path.
        if (blank != std::string::npos && blank > 0) {
            if (QWidget* teaching = teachingWindow(path.substr(blank + 1))) {
                window = teaching;
                path.erase(blank);
            }
        }
        form1_.SyncGrids();
        QCoreApplication::processEvents();
        savePng(window->grab().toImage(), path);
    }

    // The teaching window of that name, or nullptr.
    QWidget* teachingWindow(const std::string& name)
    {
        // The callers read nullptr differently: for menu and state it is an unknown window, for
        // grab merely a word of the path. A name added here needs its own branch in state as well,
        // where a name not listed falls to checkState.
        if (name == "analysis")
            return &form1_.Teaching().Analysis();
        if (name == "player")
            return &form1_.Teaching().Player();
        if (name == "check")
            return &form1_.Teaching().Check();
        if (name == "practice")
            return &form1_.Teaching().Practice();
        return nullptr;
    }

    // "practice V" clicks vertex V; "practice undo", "hint", "restart" press
    // that button; "practice warnings on|off" sets the checkbox.
    void practice(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        // The size is tested first because "practice" alone has no word to look at. Only
        // "warnings" may have a second word, so "practice undo now" is refused.
        expectArgs(args, 1, args.size() > 0 && args[0] == "warnings" ? 2 : 1);
        PracticeWindow& window = form1_.Teaching().Practice();
        // Whatever is not one of the four words is read as a vertex number, so a misspelt word
        // such as "undone" is reported as not a number. The vertex itself is not checked for range
        // here.
        if (args[0] == "undo")
            window.Undo();
        else if (args[0] == "hint")
            window.Hint();
        else if (args[0] == "restart")
            window.Restart();
        else if (args[0] == "warnings")
            setWarnings(window, args);
        else
            window.ClickVertex(number(args[0]));
    }

    static void setWarnings(PracticeWindow& window, const std::vector<std::string>& args)
    {
        // The caller lets one word through as well; here the on or off becomes compulsory.
        expectArgs(args, 2, 2);
        if (args[1] != "on" && args[1] != "off")
            throw Malformed(quoted(args[1]) + " is not on or off");
        window.WarningsBox()->setChecked(args[1] == "on");
    }

    void step(const std::optional<std::string>& rest)
    {
        const std::vector<std::string> args = argsOf(rest);
        expectArgs(args, 1, 1);
        PlayerWindow& player = form1_.Teaching().Player();
        // A signed type, so that "back" at step 0 asks for step -1 instead of wrapping round.
        // Neither this nor "next" at the last step is limited here; the number goes to GoToStep as
        // it is.
        const auto at = static_cast<long long>(player.Step());
        if (args[0] == "first")
            player.GoToStep(0);
        else if (args[0] == "back")
            player.GoToStep(at - 1);
        else if (args[0] == "next")
            player.GoToStep(at + 1);
        else if (args[0] == "last")
            player.GoToStep(static_cast<long long>(player.Steps()));
        else
            player.GoToStep(number(args[0]));
    }

    void state(const std::optional<std::string>& rest)
    {
        if (!rest || rest->empty())
            throw Malformed("missing argument");
        // "state NAME" prints the object, "state NAME PATH" writes it to the file; the path may
        // hold blanks, as the split is at the first one.
        const auto [name, path] = splitFirst(*rest);
        QWidget* window = teachingWindow(name);
        if (!window)
            throw Malformed("unknown window " + quoted(name));
        // Must precede the reading below, so that the object describes the teaching windows as
        // they are after syncing.
        form1_.Teaching().Sync();
        // The last branch needs no test: teachingWindow has already refused every name but the
        // four.
        QJsonObject object = name == "analysis"   ? analysisState()
                             : name == "player"   ? playerState()
                             : name == "practice" ? practiceState()
                                                  : checkState();
        // A hidden window can be asked for its state too, so each object says whether the window
        // is visible. The picture is added only where the window contains a GraphView.
        object.insert(QStringLiteral("shown"), window->isVisible());
        if (const auto* view = window->findChild<GraphView*>())
            object.insert(QStringLiteral("picture"), PictureState(*view));
        writeJson(object, path);
    }

    QJsonObject analysisState()
    {
        // A graph with a problem gives an object with the error in place of the analysis; the keys
        // that state adds still follow.
        const TeachingGraph& graph = form1_.Teaching().Graph();
        if (graph.problem)
            return QJsonObject{{QStringLiteral("error"), QString::fromStdString(*graph.problem)}};
        // A graph from another tool's file has no "Найти эйлеров цикл" beside it, as in --explain.
        return JsonObject(AnalysisJson(graph.vertexCount, graph.search.edges, graph.outside ? nullptr : &graph.search,
                                       graph.CoveredAnalysis()));
    }

    QJsonObject playerState()
    {
        const PlayerWindow& player = form1_.Teaching().Player();
        // The run shown has one of three forms, and each has its own function or the code below.
        // All share the same nine keys, from "step" to "algorithm", so that a reader need not know
        // the form first; Fleury's run adds three more.
        if (player.PlayedAlgorithm() == PlayerWindow::Algorithm::Fleury)
            return fleuryState(player);
        if (const ArcStackSteps* arcs = player.ArcSteps())
            return arcStackState(player, *arcs);
        const WalkState& at = player.State();
        const WalkStep* last = player.LastStep();
        // Indexed by the numeric value of the step's kind, so the names must keep the order of
        // that enumeration, and a new kind needs a name here.
        static const char* const kEvents[] = {"start", "push", "close", "pop"};
        // False before the first step and again once the stack is empty. The current vertex and
        // the trail's start are then written as null, so that numbers without a meaning at that
        // step do not appear.
        const bool marked = last && !at.stack.empty();
        return QJsonObject{
            {QStringLiteral("step"), static_cast<qint64>(player.Step())},
            {QStringLiteral("steps"), static_cast<qint64>(player.Steps())},
            {QStringLiteral("event"), last ? QJsonValue(QString::fromLatin1(kEvents[static_cast<int>(last->kind)]))
                                           : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("current"), marked ? QJsonValue(at.current) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("trail_start"), marked ? QJsonValue(at.trailStart) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("stack"), JsonList(at.stack)},
            {QStringLiteral("result"), JsonList(at.result)},
            {QStringLiteral("used"), JsonList(at.used)},
            {QStringLiteral("algorithm"), QStringLiteral("stack")},
        };
    }

    // The stack walk along the arrows at the step shown: its events push and
    // pop, the vertex on top of the stack as the current one, the start as the
    // trail's, the route built so far as the result.
    static QJsonObject arcStackState(const PlayerWindow& player, const ArcStackSteps& arcs)
    {
        const ArcStackState& at = arcs.State();
        // steps counts the steps done, so the last one stands at steps - 1: after 3 steps it is
        // element 2. At 0 there is none, and the test keeps the index from wrapping below zero.
        const EulerWalkStep* last = at.steps == 0 ? nullptr : &arcs.Walk().steps[at.steps - 1];
        const bool standing = !at.stack.empty();
        return QJsonObject{
            {QStringLiteral("step"), static_cast<qint64>(player.Step())},
            {QStringLiteral("steps"), static_cast<qint64>(player.Steps())},
            {QStringLiteral("event"), last ? QJsonValue(last->edge > 0 ? QStringLiteral("push") : QStringLiteral("pop"))
                                           : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("current"), standing ? QJsonValue(at.stack.back()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("trail_start"), standing ? QJsonValue(arcs.Walk().start) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("stack"), JsonList(at.stack)},
            {QStringLiteral("result"), JsonList(at.Route())},
            {QStringLiteral("used"), JsonList(at.used)},
            {QStringLiteral("algorithm"), QStringLiteral("stack")},
        };
    }

    // Fleury's run at the step shown: no stack events, stack or result; the
    // trail start is the run's start.
    static QJsonObject fleuryState(const PlayerWindow& player)
    {
        // The walk lists vertices from the start to where the run stands: for 3, 1, 2 the trail's
        // start is 3 and the current vertex 2. An empty walk makes both null.
        const std::vector<int> walk = player.FleuryWalk();
        return QJsonObject{
            {QStringLiteral("step"), static_cast<qint64>(player.Step())},
            {QStringLiteral("steps"), static_cast<qint64>(player.Steps())},
            {QStringLiteral("event"), QJsonValue::Null},
            {QStringLiteral("current"), walk.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(walk.back())},
            {QStringLiteral("trail_start"), walk.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(walk.front())},
            {QStringLiteral("stack"), QJsonArray()},
            {QStringLiteral("result"), QJsonArray()},
            {QStringLiteral("used"), JsonList(player.FleuryUsed())},
            {QStringLiteral("algorithm"), QStringLiteral("fleury")},
            {QStringLiteral("walk"), JsonList(walk)},
            {QStringLiteral("bridges"), JsonList(player.FleuryBridges())},
            {QStringLiteral("stopped_early"), player.Fleury().stoppedEarly},
        };
    }

    QJsonObject practiceState()
    {
        const PracticeWindow& window = form1_.Teaching().Practice();
        const Practice& p = window.State();
        const PracticeHint& hint = p.HintShown();
        // In these values 0 means none, and the JSON says null for it.
        const auto orNull = [](int value) { return value ? QJsonValue(value) : QJsonValue(QJsonValue::Null); };
        // May be a null pointer, which is written as null below and so means that no ending has
        // been reached that has a name.
        const char* finished = PracticeEndName(p.End());
        return QJsonObject{
            {QStringLiteral("warnings"), p.Warnings()},
            {QStringLiteral("start"), orNull(p.Start())},
            {QStringLiteral("current"), orNull(p.Current())},
            {QStringLiteral("walk"), JsonList(p.Walk())},
            {QStringLiteral("used"), JsonList(p.Used())},
            {QStringLiteral("remaining"), JsonList(p.Remaining())},
            {QStringLiteral("bridges"), JsonList(p.Bridges())},
            {QStringLiteral("hint"), orNull(hint.vertex ? hint.vertex : hint.edge)},
            {QStringLiteral("mistakes"), p.Mistakes()},
            {QStringLiteral("hints"), p.Hints()},
            {QStringLiteral("finished"),
             finished ? QJsonValue(QString::fromLatin1(finished)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("message"), window.Message()},
        };
    }

    QJsonObject checkState()
    {
        // Empty until there is a check to report. The keys are written even then, all null, so
        // that a reader finds them in place.
        const auto& last = form1_.Teaching().Check().Last();
        if (!last)
            return QJsonObject{{QStringLiteral("sequence"), QJsonValue::Null},
                               {QStringLiteral("correct"), QJsonValue::Null},
                               {QStringLiteral("kind"), QJsonValue::Null},
                               {QStringLiteral("step"), QJsonValue::Null},
                               {QStringLiteral("message"), QJsonValue::Null}};
        // An absent sequence is passed as a null pointer. Otherwise the pointer leads into the
        // result the window holds and is needed only during this call.
        return JsonObject(CheckJson(last->sequence ? &*last->sequence : nullptr, last->check, last->message));
    }

    static void savePng(const QImage& picture, const std::string& path)
    {
        std::string png;
        try {
            // Encoded in memory before the file is opened, so a picture that does not encode
            // leaves an existing file as it was. The error is turned into Malformed because
            // RunScript catches no other kind.
            png = PngBytes(picture);
        } catch (const InOutError&) {
            throw Malformed("cannot write " + quoted(path, kQuotedPath) + ": the picture does not encode as PNG");
        }
        writeFile(path, QByteArray::fromStdString(png));
    }

    // The bytes into the file path, whole; a failure (a full disk, a folder
    // that is not there) ends the run as a malformed line does, saying why.
    static void writeFile(const std::string& path, const QByteArray& bytes)
    {
        QFile file(pathText(path));
        // QFile buffers what it is given, so a full count from write does not yet mean the bytes
        // have left the program; flush brings a late failure to light while it can still be
        // reported. Opened without the text flag, the file gets the bytes unchanged on every
        // platform.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
            throw Malformed("cannot write " + quoted(path, kQuotedPath) + ": " + file.errorString().toStdString());
    }

    TForm1& form1_;
    TForm2& form2_;
    ScriptBoxes& boxes_;
    std::ostream& out_;
};

bool skipped(const std::string& line)
{
    // The first test also covers the empty line, so line[0] is read only when there is a
    // character. A "#" marks a comment only as the very first character; after a blank the line is
    // run and refused.
    return line.find_first_not_of(' ') == std::string::npos || line[0] == '#';
}

}  // namespace

// Returns 0 at the end of the script or when the application has terminated, and 2 at the first
// line that is malformed or cannot be read; the lines after it are not run.
int RunScript(std::istream& in, TForm1& form1, TForm2& form2, ScriptBoxes& boxes, std::ostream& out, std::ostream& err)
{
    Runner runner(form1, form2, boxes, out);
    std::string line;
    int lineNumber = 1;
    // The number is raised in the loop's header, so skipped lines count too and a message names
    // the line as an editor shows it.
    for (; std::getline(in, line); ++lineNumber) {
        // Scripts with CR LF line ends work too: getline leaves the CR, which would otherwise
        // become part of the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (skipped(line))
            continue;
        try {
            runner.Run(line);
        } catch (const Malformed& e) {
            err << "script line " << lineNumber << ": " << e.what() << std::endl;
            return 2;
        }
        // Work the line left in the event queue is done before the next line sees the windows. The
        // test for termination comes after it, so a program ended by that work stops the script as
        // well.
        QCoreApplication::processEvents();
        if (form1.Application().Terminated())
            return 0;
    }
    // A line that could not be read (memory ran out for it) is no end of the script.
    if (in.bad()) {
        err << "script line " << lineNumber << ": cannot be read: out of memory" << std::endl;
        return 2;
    }
    return 0;
}

}  // namespace grafokhod

/*
 * Builds the main window of a graph editor and carries out its commands on one shared workspace,
 * ws_, whose cell stores the grids show. Matrix commands change cells of ws_.StringGrid3 and then
 * go through Button9Click, which rebuilds the edge list from the matrix and redraws. Mouse editing
 * goes another way: mode flags in ws_ tell the move and release handlers what a gesture means, and
 * a release changes the workspace directly. The matrix handlers take the vertex count from the
 * text of Edit1, so a command that changes the count must write that field first. Failures are
 * thrown and end the whole command.
 */
#include "ui/main/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "drawing/draw.h"
#include "drawing/svg_canvas.h"
#include "editing/editing.h"
#include "editing/refresh_steps.h"
#include "editing/workspace_search.h"
#include "files/gph_file.h"
#include "model/convert.h"
#include "model/errors.h"
#include "reading/teaching_input.h"
#include "render/picture.h"
#include "ui/access/accessibility.h"
#include "ui/help/form2.h"
#include "ui/style/style.h"
#include "ui/teaching/analysis_window.h"
#include "ui/teaching/check_window.h"
#include "ui/teaching/graph_view.h"
#include "ui/teaching/picture_svg.h"
#include "ui/teaching/player_window.h"
#include "ui/teaching/practice_window.h"
#include "ui/teaching/teaching_windows.h"

namespace grafokhod {

namespace {

// The trailing space belongs to the text, since setButton2Caption appends a number straight after
// it.
const char* const kPlaceVertex = "Разместить вершину ";

}  // namespace

// Gives the name a picture is really written under. A png or svg ending in any letter case is
// kept, so "a.SVG" stays; anything else gets .png added, so "graph" becomes "graph.png".
// SaveDialog2 uses it for its overwrite question and the save commands use it for writing, so both
// must go on calling this one function to mean the same file.
QString PictureFileName(const QString& chosen)
{
    // Only the part after the last dot counts: "a.svg.txt" has the suffix txt and becomes
    // "a.svg.txt.png".
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    return suffix == QStringLiteral("png") || suffix == QStringLiteral("svg") ? chosen
                                                                              : chosen + QStringLiteral(".png");
}

namespace {

// The drawing in vectors, as far as the surface shows it: a redraw stopped by
// a cell that is no number stops at the same edge here.
std::string surfaceSvg(const TImage& image, const GraphWorkspace& ws)
{
    // The same size as Image1, so the drawing keeps the coordinates it has on the surface.
    SvgCanvas canvas(kSurfaceWidth, kSurfaceHeight);
    // Before the first drawing there is no bitmap, and the document is then returned with no graph
    // in it.
    if (image.HasPicture()) {
        try {
            DrawGraph(canvas, ws);
        } catch (const ConvertError&) { }
    }
    // After a ConvertError this still returns what was drawn up to that point, which is what the
    // surface shows as well.
    return canvas.Document();
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, const QRect& geometry)
{
    // Sized to its text, as the window's font sets it; the given size is the
    // one the text takes in the font the window was laid out for.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Only the width can grow: a label given 73 pixels whose text needs 90 becomes 90 wide, while
    // its height stays as given.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

}  // namespace

// The order of the steps matters. The naming and wiring steps dereference controls and menu
// actions, so both create functions must have run before them.
TForm1::TForm1(TApplication& app)
    : OpenDialog1(FileDialogSettings::Kind::Open, QStringLiteral("Граф(*.gph)|*.gph|Все файлы|*.*"), QString(), app),
      OpenDialog2(FileDialogSettings::Kind::Open,
                  QStringLiteral("Графы|*.gph *.txt *.csv *.graphml *.dot *.gv|Все файлы|*.*"), QString(), app),
      SaveDialog1(FileDialogSettings::Kind::Save, QStringLiteral("Граф(*.gph)|*.gph"), QStringLiteral("*.gph"), app),
      SaveDialog2(FileDialogSettings::Kind::Save, QStringLiteral("Рисунок PNG(*.png)|*.png|Рисунок SVG(*.svg)|*.svg"),
                  QStringLiteral("*.png"), app),
      app_(app)
{
    SaveDialog2.ConfirmOverwrite(PictureFileName);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Графоход"));
    setFont(ProgramFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createMenu();
    createControls();
    nameForScreenReaders();
    wireHandlers();
    // The window takes the size its layout asks for, which follows from the fixed size of the
    // client area and the menu bar, and a person cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(248, 2);
    FormCreate();
    // After every action of a person the teaching windows, once there, follow the graph.
    app_.SetAfterAction([this] {
        // Tests the pointer instead of calling Teaching(), which would create the windows after
        // the first action even if nobody asked for them.
        if (teaching_)
            teaching_->Sync();
    });
}

TForm1::~TForm1()
{
    // The callback captures this window, so it is taken back before any member it uses goes away.
    app_.SetAfterAction(nullptr);
    // The grids watch cell stores of ws_, which dies before the child
    // widgets would: the grids go first, and with them their watching.
    delete StringGrid1;
    // Deleting a child widget also removes it from its parent, so the base class does not delete
    // it a second time.
    delete StringGrid2;
    delete StringGrid3;
}

// Entries appear in the order they are added, not in the order of their numbers: N11 comes last in
// its menu, after N12 and N13. N6 is an action placed directly on the menu bar, so it triggers
// without opening a menu.
void TForm1::createMenu()
{
    N1 = menuBar()->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N4 = N1->addAction(QStringLiteral("Новый граф"));
    N2 = N1->addAction(QStringLiteral("Открыть"));
    N3 = N1->addAction(QStringLiteral("Сохранить"));
    N5 = N1->addAction(QStringLiteral("Выход"));
    N6 = menuBar()->addAction(QStringLiteral("Справка"));
    N7 = menuBar()->addMenu(QStringLiteral("&Разбор"));
    N7->setObjectName(QStringLiteral("N7"));
    N8 = N7->addAction(QStringLiteral("Разбор графа"));
    N9 = N7->addAction(QStringLiteral("Поиск по шагам"));
    N10 = N7->addAction(QStringLiteral("Проверить ответ"));
    N12 = N7->addAction(QStringLiteral("Тренировка"));
    N13 = N7->addAction(QStringLiteral("Открыть для разбора…"));
    N11 = N7->addAction(QStringLiteral("Сохранить рисунок…"));
    N8->setObjectName(QStringLiteral("N8"));
    N9->setObjectName(QStringLiteral("N9"));
    N10->setObjectName(QStringLiteral("N10"));
    N11->setObjectName(QStringLiteral("N11"));
    N12->setObjectName(QStringLiteral("N12"));
    N13->setObjectName(QStringLiteral("N13"));
    N4->setObjectName(QStringLiteral("N4"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
    N5->setObjectName(QStringLiteral("N5"));
    N6->setObjectName(QStringLiteral("N6"));
}

// The tab widget must exist before the two page functions add to it, and the tab order comes last
// because it names controls of both pages.
void TForm1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // This fixed size decides the size of the whole window, so a control placed beyond it would be
    // cut off.
    client->setFixedSize(614, 587);
    setCentralWidget(client);

    Image1 = new TImage(QStringLiteral("Image1"), client, app_);
    Image1->setGeometry(0, 0, kSurfaceWidth, kSurfaceHeight);
    Button3 = new TButton(QStringLiteral("Button3"), QStringLiteral("Найти эйлеров цикл"), client, app_);
    Button3->setGeometry(464, 536, 145, 33);
    // The grid is given a store of ws_ to show. Commands write to that store and not to the
    // widget.
    StringGrid2 = new TStringGrid(QStringLiteral("StringGrid2"), ws_.StringGrid2, 24, client);
    StringGrid2->setGeometry(3, 528, 454, 49);
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 304, 601, 217);
    createDrawingPage();
    createMatrixPage();
    setTabOrderAndFocus();
}

// The page "Графичесое размещение": mouse editing and the slider.
void TForm1::createDrawingPage()
{
    // Created without a parent; addTab hands the page to the tab widget, which then owns it with
    // its controls.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Графичесое размещение"));
    Button2 = new TButton(QStringLiteral("Button2"), QStringLiteral("Разместить вершину 1"), TabSheet1, app_);
    Button2->setGeometry(0, 8, 153, 25);
    Button1 = new TButton(QStringLiteral("Button1"), QStringLiteral("Добавить ребро"), TabSheet1, app_);
    Button1->setGeometry(160, 8, 153, 25);
    StringGrid1 = new TStringGrid(QStringLiteral("StringGrid1"), ws_.StringGrid1, 24, TabSheet1);
    StringGrid1->setGeometry(0, 84, 585, 57);
    Button4 = new TButton(QStringLiteral("Button4"), QStringLiteral("Удалить вершину "), TabSheet1, app_);
    Button4->setGeometry(0, 40, 153, 25);
    Button5 = new TButton(QStringLiteral("Button5"), QStringLiteral("Удалить ребро"), TabSheet1, app_);
    Button5->setGeometry(160, 40, 153, 25);
    TrackBar1 = new TTrackBar(QStringLiteral("TrackBar1"), TabSheet1, app_);
    TrackBar1->setGeometry(8, 152, 569, 45);
}

// The page "Матрица смежности вершин": the matrix and its buttons.
void TForm1::createMatrixPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Матрица смежности вершин"));
    // The braces hold left, top, width and height; makeLabel may widen the label beyond that
    // width.
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Число вершин"), TabSheet2, {304, 4, 73, 13});
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Из вершины"), TabSheet2, {304, 40, 63, 13});
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("В вершину"), TabSheet2, {304, 64, 53, 13});
    StringGrid3 = new TStringGrid(QStringLiteral("StringGrid3"), ws_.StringGrid3, 25, TabSheet2);
    StringGrid3->setGeometry(0, 0, 297, 185);
    Edit1 = new TEdit(QStringLiteral("Edit1"), QStringLiteral("1"), TabSheet2);
    Edit1->setGeometry(384, 2, 33, 21);
    Button6 = new TButton(QStringLiteral("Button6"), QStringLiteral("Задать матрицу"), TabSheet2, app_);
    Button6->setGeometry(424, 0, 97, 25);
    Edit2 = new TEdit(QStringLiteral("Edit2"), QStringLiteral("1"), TabSheet2);
    Edit2->setGeometry(376, 37, 121, 21);
    Edit3 = new TEdit(QStringLiteral("Edit3"), QStringLiteral("1"), TabSheet2);
    Edit3->setGeometry(376, 64, 121, 21);
    Button7 = new TButton(QStringLiteral("Button7"), QStringLiteral("Добавить ребро"), TabSheet2, app_);
    Button7->setGeometry(304, 88, 193, 25);
    Button9 = new TButton(QStringLiteral("Button9"), QStringLiteral("Обновить изображение"), TabSheet2, app_);
    Button9->setGeometry(304, 152, 193, 25);
    Button8 = new TButton(QStringLiteral("Button8"), QStringLiteral("Удалить ребро"), TabSheet2, app_);
    Button8->setGeometry(304, 120, 193, 25);
    Button10 = new TButton(QStringLiteral("Button10"), QStringLiteral("Обнулить"), TabSheet2, app_);
    Button10->setGeometry(528, 0, 59, 25);
}

void TForm1::setTabOrderAndFocus()
{
    // The tab order, each parent's controls in turn.
    const QList<QWidget*> order = {Button3, StringGrid2, PageControl1, Button2,     Button1, StringGrid1,
                                   Button4, Button5,     TrackBar1,    StringGrid3, Edit1,   Button6,
                                   Edit2,   Edit3,       Button7,      Button9,     Button8, Button10};
    // Links neighbours pairwise: the 18 controls give 17 links, and the bound i + 1 keeps the last
    // pair inside the list. A new control needs its place in the list.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    PageControl1->setCurrentWidget(TabSheet2);
    Button3->setFocus();
    // Remembers the control of this window that last had the focus, for present() to return to.
    // Focus going to nothing, to another window, to the menu bar or to a menu is passed over,
    // because those are the moves after which the earlier control is still wanted.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this && now != menuBar() && !qobject_cast<QMenu*>(now))
            lastControl_ = now;
    });
    // Set by hand because Button3 was given the focus before the connection above existed.
    lastControl_ = Button3;
}

// What a screen reader says of the controls that show no text of their own:
// the fields are named by the labels beside them, the rest in words. Nothing
// on screen changes.
void TForm1::nameForScreenReaders()
{
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    SetAccessibleRole(Image1, QAccessible::Graphic);
    Image1->setAccessibleName(QStringLiteral("Поле рисования графа"));
    StringGrid1->setAccessibleName(QStringLiteral("Список рёбер"));
    StringGrid2->setAccessibleName(QStringLiteral("Найденный эйлеров цикл"));
    StringGrid3->setAccessibleName(QStringLiteral("Матрица смежности"));
    TrackBar1->setAccessibleName(QStringLiteral("Поворот рисунка"));
}

// Button handlers are attached bare, since TButton puts a person's click under the error handling
// itself and lets Click() pass failures to its caller. Menu actions have no such wrapper, so each
// is run through app_.Guard here.
void TForm1::wireHandlers()
{
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    // The button is dropped, so a release of any mouse button places a vertex or picks an edge
    // end.
    Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    connect(N2, &QAction::triggered, this, [this] { app_.Guard([this] { N2Click(); }); });
    connect(N3, &QAction::triggered, this, [this] { app_.Guard([this] { N3Click(); }); });
    connect(N4, &QAction::triggered, this, [this] { app_.Guard([this] { N4Click(); }); });
    connect(N5, &QAction::triggered, this, [this] { app_.Guard([this] { N5Click(); }); });
    connect(N6, &QAction::triggered, this, [this] { app_.Guard([this] { N6Click(); }); });
    connect(N8, &QAction::triggered, this, [this] { app_.Guard([this] { N8Click(); }); });
    connect(N9, &QAction::triggered, this, [this] { app_.Guard([this] { N9Click(); }); });
    connect(N10, &QAction::triggered, this, [this] { app_.Guard([this] { N10Click(); }); });
    connect(N11, &QAction::triggered, this, [this] { app_.Guard([this] { N11Click(); }); });
    connect(N12, &QAction::triggered, this, [this] { app_.Guard([this] { N12Click(); }); });
    connect(N13, &QAction::triggered, this, [this] { app_.Guard([this] { N13Click(); }); });
}

// Closing the window takes the same way out as N5Click: both end in app_.Terminate().
void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    app_.Terminate();
}

// Brings all three grids up to their stores at once, without waiting for the update that would
// follow the command.
void TForm1::SyncGrids()
{
    StringGrid1->Model().Sync();
    StringGrid2->Model().Sync();
    StringGrid3->Model().Sync();
}

// The count comes from what Edit1 says, not from ws_.VertexCount. A count above kMaxVertices
// throws before the caller gets a number to work with; exactly kMaxVertices is accepted.
int TForm1::readVertexCount() const
{
    const int n = StrToInt(Edit1->Text());
    if (n > kMaxVertices)
        throw LimitError(kTooManyVertices);
    return n;
}

// Names the vertex that would be placed next: with VertexCount 4 the caption ends in 5. Call it
// after the count has changed. The sum is formed in 64 bits, so adding 1 to the largest int cannot
// overflow.
void TForm1::setButton2Caption()
{
    Button2->setText(QString::fromStdString(kPlaceVertex + IntToStr(Wrap32(std::int64_t{ws_.VertexCount} + 1))));
}

// ---- Start, exit, help ---------------------------------------------------

void TForm1::FormCreate()
{
    ws_.VertexCount = 0;
    ws_.EdgeCount = 0;
}

void TForm1::N5Click()
{
    app_.Terminate();
}

void TForm1::N6Click()
{
    // With no help window the command does nothing. One that is already open is raised and
    // activated.
    if (!Form2)
        return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// ---- Drawing -------------------------------------------------------------

void TForm1::redrow()
{
    // GetCanvas creates the bitmap if there is none, so from the first redraw on HasPicture() is
    // true. DrawGraph can throw ConvertError at a cell that is no number, and then nothing the
    // caller has after redrow() runs.
    DrawGraph(Image1->GetCanvas(), ws_);
}

// ---- Mouse editing -------------------------------------------------------

void TForm1::Button2Click()
{
    // Tested before anything is changed, so at the limit the current mode and cursor stay as they
    // were.
    if (ws_.VertexCount >= kMaxVertices)
        throw LimitError(kTooManyVertices);
    ws_.PickingEdge = false;
    // The first mouse move erases the ghost circle at the stored position before drawing a new
    // one. There is none yet, so the position starts off the surface, where that first erasing
    // stroke does not put a stray ring under the pointer.
    ws_.CursorX = -100;
    ws_.CursorY = -100;
    // In this mode drawing the same shape twice restores the pixels beneath it, which is how
    // Image1MouseMove erases. Another mode would leave a trail of circles.
    Image1->GetCanvas().SetPenMode(PenMode::NotXor);
    ws_.PlacingVertex = true;
}

void TForm1::Button1Click()
{
    ws_.CursorX = 0;
    ws_.CursorY = 0;
    Image1->GetCanvas().SetPenMode(PenMode::NotXor);
    // The flag only announces the choice; the next release on the image picks the first vertex and
    // starts the band.
    ws_.PickingEdge = true;
}

void TForm1::Image1MouseMove(int x, int y)
{
    Canvas& canvas = Image1->GetCanvas();
    if (ws_.PlacingVertex) {  // the ghost circle: erase the last one, draw the new one
        // Drawing at the old position again removes the circle. Moving from (10,10) to (12,15)
        // redraws (10,10), stores (12,15) and draws there, so the stored cursor must always be
        // where the visible ghost is.
        DrawCircle(canvas, ws_.CursorX, ws_.CursorY);
        ws_.CursorX = x;
        ws_.CursorY = y;
        DrawCircle(canvas, x, y);
    }
    if (ws_.DraggingEdge) {  // the rubber band, likewise
        // Erases the old band by drawing the same line again, so anchor and cursor must still hold
        // its ends here; the cursor may change only afterwards.
        canvas.MoveTo(ws_.AnchorX, ws_.AnchorY);
        canvas.LineTo(ws_.CursorX, ws_.CursorY);
        ws_.CursorX = x;
        ws_.CursorY = y;
        canvas.MoveTo(ws_.AnchorX, ws_.AnchorY);
        canvas.LineTo(x, y);
    } else {
        // While no band is stretched, the anchor follows the pointer.
        ws_.AnchorX = x;
        ws_.AnchorY = y;
    }
}

// The three steps are separate tests made in this order, not alternatives. Completing an edge
// stands before the first pick, so the release that starts a band is not also taken as its end.
void TForm1::Image1MouseUp(int x, int y)
{
    if (ws_.PlacingVertex) {  // A: placement
        AppendVertex(ws_, x, y);
        redrow();
        ws_.PlacingVertex = false;
        setButton2Caption();
        // When the matrix has grown, Edit1 must follow before the next two calls, because
        // readVertexCount() reads the count back from that field.
        if (GrowMatrixForPlacedVertex(ws_))
            Edit1->SetText(IntToStr(ws_.VertexCount));
        WriteMatrixHeaders(ws_.StringGrid3, readVertexCount());
        FillEmptyMatrixCells(ws_.StringGrid3, readVertexCount());
    }
    if (ws_.DraggingEdge) {  // B: completing an edge
        CompletePendingEdge(ws_, VertexAt(ws_, x, y));
        redrow();
    }
    if (ws_.PickingEdge) {  // C: first pick; the band starts from the corner
        Canvas& canvas = Image1->GetCanvas();
        canvas.MoveTo(0, 0);
        canvas.LineTo(x, y);
        StartRubberBand(ws_, x, y, VertexAt(ws_, x, y));
    }
}

// ---- Removing ------------------------------------------------------------

void TForm1::Button5Click()
{
    RemoveLastEdge(ws_);
    redrow();
    // Any placing or edge drawing still under way is given up along with the removed edge.
    ClearModeFlags(ws_);
}

// RemoveLastVertex changes the workspace and reports which case it met; the switch then brings the
// field, the caption and the picture into line. The mode flags are cleared after every case.
void TForm1::Button4Click()
{
    switch (RemoveLastVertex(ws_)) {
    case VertexRemoval::NoVertex:
        redrow();
        break;
    case VertexRemoval::Emptied:
        Edit1->SetText("1");
        setButton2Caption();
        redrow();
        break;
    case VertexRemoval::Shrunk:
        // Must come before Button9->Click(), whose handler rebuilds as many vertices as Edit1
        // says. Going from 5 vertices to 4, the field becomes 4, four vertices are rebuilt, and
        // the caption offers vertex 5 again.
        Edit1->SetText(IntToStr(ws_.VertexCount));
        Button9->Click();
        redrow();
        // Returns the pen to ordinary drawing, in case a mouse mode had left it in NotXor.
        Image1->GetCanvas().SetPenMode(PenMode::Copy);
        setButton2Caption();
        break;
    }
    ClearModeFlags(ws_);
}

// ---- Matrix commands -----------------------------------------------------

void TForm1::Button6Click()
{
    const std::string count = MatrixCountText(Edit1->Text());
    // Written back only when the text differs, since setting the text of a line edit also moves
    // its cursor.
    if (count != Edit1->Text())
        Edit1->SetText(count);
    // The matrix gets its size before the refresh reads it, and the caption waits until after the
    // refresh so that it shows the count left by it.
    SizeMatrix(ws_.StringGrid3, readVertexCount());
    Button9->Click();
    setButton2Caption();
}

// Clears the edge list column and the matrix cells but does not redraw; N4Click follows it with a
// refresh.
void TForm1::Button10Click()
{
    ClearEdgeListColumn(ws_);
    ZeroMatrix(ws_.StringGrid3, readVertexCount());
}

void TForm1::Button7Click()
{
    // Both fields are converted before a cell is written, so if either conversion fails the matrix
    // is unchanged.
    const int r = StrToInt(Edit2->Text());
    const int c = StrToInt(Edit3->Text());
    // SetCell takes the column first: an edge from 2 to 5 goes to column 5, row 2. Row 0 and
    // column 0 hold the headings, so vertex numbers serve as indexes without a shift.
    ws_.StringGrid3.SetCell(c, r, "1");  // the mirror cell is left to the refresh
    Edit2->SetText("");
    Edit3->SetText("");
    // With both fields emptied and the focus back in the first, the next edge can be typed at
    // once.
    Edit2->setFocus();
    Button9->Click();
}

void TForm1::Button8Click()
{
    // Edit2 is the row and Edit3 the column, as in Button7Click, but here the fields keep their
    // text.
    const int r = StrToInt(Edit2->Text());
    const int c = StrToInt(Edit3->Text());
    ws_.StringGrid3.SetCell(c, r, "0");  // the mirror cell stays as it is
    Button9->Click();
}

void TForm1::N4Click()
{
    // Comes first because the three handlers below each read their count from this field, so they
    // all work with one vertex.
    Edit1->SetText("1");
    Button10->Click();
    Button6->Click();
    Button9->Click();
}

// ---- Refresh and the slider ----------------------------------------------

void TForm1::Button9Click()
{
    // The matrix is the source here: the old edge list is dropped and made again from the cells,
    // then drawn. Other commands change the matrix or the count and call this through
    // Button9->Click().
    ForgetEdgeList(ws_);
    RebuildFromMatrix(ws_, readVertexCount());
    redrow();
}

void TForm1::TrackBar1Change()
{
    // Stored before the refresh, so that the rebuild and redraw it runs already find the new
    // rotation. A change event at an unchanged position only repeats the refresh.
    ws_.Rotation = TrackBar1->Position();
    Button9->Click();
}

// ---- Euler cycle ---------------------------------------------------------

void TForm1::Button3Click()
{
    const CycleSearch search = SearchCycle(ws_);
    // The warning is given before an unreadable cell is reported. The test at the end leaves out
    // this case, so one search warns at most once.
    if (search.oddDegree)
        warnNotEulerian();
    // Ends the command before the result grid is touched, so it keeps the cycle found earlier.
    if (search.unreadable)
        throw *search.unreadable;
    const std::vector<int>& sequence = search.sequence;
    // An empty edge list leaves one empty cell.
    ws_.StringGrid2.SetColCount(static_cast<int>(sequence.size()));
    if (sequence.empty())
        ws_.StringGrid2.SetCell(0, 0, "");
    // One vertex per column in row 0: the sequence 1, 2, 3, 1 fills four columns.
    for (std::size_t j = 0; j < sequence.size(); ++j)
        ws_.StringGrid2.SetCell(static_cast<int>(j), 0, IntToStr(sequence[j]));
    // Edges the walk could not reach: the graph has no Euler cycle either.
    if (search.missedEdges && !search.oddDegree)
        warnNotEulerian();
}

void TForm1::warnNotEulerian()
{
    app_.MessageBox(QString::fromUtf8(kNotEulerian), QString());
}

// ---- Graph files ---------------------------------------------------------

void TForm1::N2Click()
{
    if (!OpenDialog1.Execute())
        return;
    loadGraphFile(OpenDialog1.FileName());
}

void TForm1::OpenFile(const QString& path)
{
    // The path is stored in the dialog and read back through FileName(), so it reaches
    // loadGraphFile in the same form as a name a person chose, and the dialog remembers it.
    OpenDialog1.SetFileName(path);
    loadGraphFile(OpenDialog1.FileName());
}

void TForm1::loadGraphFile(const std::string& path)
{
    // The file is read completely before the window changes, so one that cannot be read leaves the
    // current graph in place.
    const GraphFile file = ReadGraphFile(path);
    Edit1->SetText(IntToStr(file.count));
    LoadMatrixCells(ws_.StringGrid3, file);
    // Sizes the matrix, rebuilds the edges and redraws. It takes the count from Edit1 and the
    // edges from the cells, so both must be filled in by now.
    Button6->Click();
}

void TForm1::N3Click()
{
    // Made before the dialog opens: if the count or the matrix cannot be converted, nobody is
    // asked for a name first. The content is therefore settled before the choice of file.
    const GraphFile file = GraphFileFromMatrix(ws_.StringGrid3, StrToInt(Edit1->Text()));
    if (!SaveDialog1.Execute())
        return;
    WriteGraphFile(SaveDialog1.FileName(), file);
}

// ---- Teaching windows ---------------------------------------------------

TeachingWindows& TForm1::Teaching()
{
    // The windows are created at the first use and kept from then on, so later commands reach the
    // same ones.
    if (!teaching_) {
        teaching_ = std::make_unique<TeachingWindows>(ws_);
        // Saving is started from a teaching window and not by a command of this one, so it gets
        // its own guard here for dialog and file errors.
        teaching_->SetPictureSaver(
            [this](GraphView& view) { app_.Guard([this, &view] { saveTeachingPicture(view); }); });
    }
    return *teaching_;
}

void TForm1::N8Click()
{
    present(Teaching().Analysis());
}

void TForm1::N9Click()
{
    present(Teaching().Player());
}

void TForm1::N10Click()
{
    present(Teaching().Check());
}

void TForm1::N12Click()
{
    present(Teaching().Practice());
}

// The menu bar holds the keyboard focus while its menu is open and gives it
// back to the control it took it from only if this window is still active
// then; a teaching window that became active first would leave the menu bar
// with this window's focus, and closing the teaching window would not bring
// the student back to where they were. So the control gets it back first.
void TForm1::present(TeachingWindow& window)
{
    // focusWidget() tells which child holds this window's focus, even while the window is not
    // active. A control that already has it is left alone.
    if (lastControl_ && (!focusWidget() || focusWidget() == menuBar()))
        lastControl_->setFocus(Qt::OtherFocusReason);
    window.Present();
}

// A graph from a file for the teaching windows, with its repeated edges and
// loops; the main window and its graph stay as they are.
void TForm1::N13Click()
{
    if (!OpenDialog2.Execute())
        return;
    // Read before Teaching() is called, so a file that fails to read neither creates the windows
    // nor replaces the graph they show.
    TeachingGraph graph = ReadTeachingGraphFile(QFile::decodeName(OpenDialog2.FileName().c_str()));
    Teaching().ShowGraph(std::move(graph));
    present(Teaching().Analysis());
}

void TForm1::N11Click()
{
    if (!SaveDialog2.Execute())
        return;
    std::string path = SaveDialog2.FileName();
    // The dialog asked about overwriting under the name this same function gives, so the file
    // written is the one the person agreed to.
    path = QFile::encodeName(PictureFileName(QFile::decodeName(path.c_str()))).toStdString();
    // Decided from the finished name, which by now ends in png or svg: "plan.SVG" is saved as
    // vectors, "plan" as plan.png.
    const bool svg = QFileInfo(QString::fromStdString(path)).suffix().toLower() == QStringLiteral("svg");
    // The content is built in full before WriteFileSafely is entered, so a failure while making
    // the picture does not touch the file.
    WriteFileSafely(path, svg ? surfaceSvg(*Image1, ws_) : PngBytes(Image1->Picture()));
}

// Shares SaveDialog2 with N11Click, so the last chosen name and the overwrite question carry over
// between the two commands.
void TForm1::saveTeachingPicture(GraphView& view)
{
    if (!SaveDialog2.Execute())
        return;
    const QString name = PictureFileName(QFile::decodeName(SaveDialog2.FileName().c_str()));
    const bool svg = QFileInfo(name).suffix().toLower() == QStringLiteral("svg");
    // The PNG is grabbed from the widget as it looks at this moment, while the SVG is produced
    // from the view by PictureSvg.
    WriteFileSafely(QFile::encodeName(name).toStdString(), svg ? PictureSvg(view) : PngBytes(view.grab().toImage()));
}

}  // namespace grafokhod

#include "ui/main/form1.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>

#include "graph/draw.h"
#include "graph/euler.h"
#include "graph/gph_file.h"
#include "graph/layout.h"
#include "model/convert.h"
#include "model/errors.h"
#include "ui/help/form2.h"

namespace grafokhod {

namespace {

const char* const kPlaceVertex = "Разместить вершину ";

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, const QRect& geometry)
{
    // Sized to its text, as the window's font sets it; the given size is the
    // one the text takes in the font the window was laid out for.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

}  // namespace

QFont ProgramFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    if (QFontInfo(font).family() == QStringLiteral("MS Sans Serif"))
        return font;
    // Liberation Sans keeps to the widths the controls were laid out for;
    // DejaVu Sans is the last resort.
    QFont fallback(QStringLiteral("Liberation Sans"));
    fallback.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    fallback.setStyleHint(QFont::SansSerif);
    fallback.setPixelSize(11);
    return fallback;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        painter.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 2));
        painter.setBrush(QColor(0xf4, 0xf1, 0xe8));
        painter.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
        const QPointF vertices[] = {{32, 12}, {51, 26}, {44, 48}, {20, 48}, {13, 26}};
        painter.setPen(QPen(QColor(0x2b, 0x4c, 0x7e), 2.5));
        for (int i = 0; i < 5; ++i) {
            painter.drawLine(vertices[i], vertices[(i + 1) % 5]);
            painter.drawLine(vertices[i], vertices[(i + 2) % 5]);
        }
        painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 2));
        painter.setBrush(Qt::white);
        for (const QPointF& v : vertices)
            painter.drawEllipse(v, 5.5, 5.5);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

TForm1::TForm1(TApplication& app)
    : OpenDialog1(FileDialogSettings::Kind::Open, QStringLiteral("Граф(*.gph)|*.gph|Все файлы|*.*"), QString(), app),
      SaveDialog1(FileDialogSettings::Kind::Save, QStringLiteral("Граф(*.gph)|*.gph"), QStringLiteral("*.gph"), app),
      app_(app)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Графоход"));
    setFont(ProgramFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createMenu();
    createControls();
    wireHandlers();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(248, 2);
    FormCreate();
}

void TForm1::createMenu()
{
    N1 = menuBar()->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N4 = N1->addAction(QStringLiteral("Новый граф"));
    N2 = N1->addAction(QStringLiteral("Открыть"));
    N3 = N1->addAction(QStringLiteral("Сохранить"));
    N5 = N1->addAction(QStringLiteral("Выход"));
    N6 = menuBar()->addAction(QStringLiteral("Справка"));
    N4->setObjectName(QStringLiteral("N4"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
    N5->setObjectName(QStringLiteral("N5"));
    N6->setObjectName(QStringLiteral("N6"));
}

void TForm1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(614, 587);
    setCentralWidget(client);

    Image1 = new TImage(QStringLiteral("Image1"), client, app_);
    Image1->setGeometry(0, 0, 601, 297);
    Button3 = new TButton(QStringLiteral("Button3"), QStringLiteral("Найти эйлеров цикл"), client, app_);
    Button3->setGeometry(464, 536, 145, 33);
    StringGrid2 = new TStringGrid(QStringLiteral("StringGrid2"), ws_.StringGrid2, 24, client);
    StringGrid2->setGeometry(3, 528, 454, 49);
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 304, 601, 217);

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

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Матрица смежности вершин"));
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

    // The tab order, each parent's controls in turn.
    const QList<QWidget*> order = {Button3, StringGrid2, PageControl1, Button2, Button1, StringGrid1, Button4,
                                   Button5, TrackBar1, StringGrid3, Edit1, Button6, Edit2, Edit3, Button7,
                                   Button9, Button8, Button10};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    PageControl1->setCurrentWidget(TabSheet2);
    Button3->setFocus();
}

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
    Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    connect(N2, &QAction::triggered, this, [this] { app_.Guard([this] { N2Click(); }); });
    connect(N3, &QAction::triggered, this, [this] { app_.Guard([this] { N3Click(); }); });
    connect(N4, &QAction::triggered, this, [this] { app_.Guard([this] { N4Click(); }); });
    connect(N5, &QAction::triggered, this, [this] { app_.Guard([this] { N5Click(); }); });
    connect(N6, &QAction::triggered, this, [this] { app_.Guard([this] { N6Click(); }); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    app_.Terminate();
}

void TForm1::SyncGrids()
{
    StringGrid1->Model().Sync();
    StringGrid2->Model().Sync();
    StringGrid3->Model().Sync();
}

int TForm1::readVertexCount() const
{
    const int n = StrToInt(Edit1->Text());
    if (n > kMaxVertices)
        throw LimitError(kTooManyVertices);
    return n;
}

void TForm1::setButton2Caption()
{
    Button2->setText(QString::fromStdString(kPlaceVertex + IntToStr(Wrap32(std::int64_t{ws_.VertexCount} + 1))));
}

void TForm1::clearModeFlags()
{
    ws_.PlacingVertex = false;
    ws_.PickingEdge = false;
    ws_.DraggingEdge = false;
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
    if (!Form2)
        return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// ---- Drawing -------------------------------------------------------------

void TForm1::redrow()
{
    DrawGraph(Image1->GetCanvas(), ws_);
}

// ---- Mouse editing -------------------------------------------------------

void TForm1::Button2Click()
{
    if (ws_.VertexCount >= kMaxVertices)
        throw LimitError(kTooManyVertices);
    ws_.PickingEdge = false;
    ws_.CursorX = -100;
    ws_.CursorY = -100;
    Image1->GetCanvas().SetPenMode(PenMode::NotXor);
    ws_.PlacingVertex = true;
}

void TForm1::Button1Click()
{
    ws_.CursorX = 0;
    ws_.CursorY = 0;
    Image1->GetCanvas().SetPenMode(PenMode::NotXor);
    ws_.PickingEdge = true;
}

void TForm1::Image1MouseMove(int x, int y)
{
    Canvas& canvas = Image1->GetCanvas();
    auto circle = [&canvas](int cx, int cy) {
        canvas.Ellipse(Wrap32(std::int64_t{cx} - 10), Wrap32(std::int64_t{cy} - 10), Wrap32(std::int64_t{cx} + 10),
                       Wrap32(std::int64_t{cy} + 10));
    };
    if (ws_.PlacingVertex) {
        circle(ws_.CursorX, ws_.CursorY);
        ws_.CursorX = x;
        ws_.CursorY = y;
        circle(x, y);
    }
    if (ws_.DraggingEdge) {
        canvas.MoveTo(ws_.AnchorX, ws_.AnchorY);
        canvas.LineTo(ws_.CursorX, ws_.CursorY);
        ws_.CursorX = x;
        ws_.CursorY = y;
        canvas.MoveTo(ws_.AnchorX, ws_.AnchorY);
        canvas.LineTo(x, y);
    } else {
        ws_.AnchorX = x;
        ws_.AnchorY = y;
    }
}

void TForm1::Image1MouseUp(int x, int y)
{
    // A: placement.
    if (ws_.PlacingVertex) {
        if (ws_.VertexCount >= kMaxVertices) {
            ws_.PlacingVertex = false;
            throw LimitError(kTooManyVertices);
        }
        ++ws_.VertexCount;
        ws_.Vertices[ws_.VertexCount] = {x, y};
        redrow();
        ws_.PlacingVertex = false;
        setButton2Caption();
        if (ws_.VertexCount > 1) {
            ws_.StringGrid3.SetColCount(ws_.StringGrid3.ColCount() + 1);
            ws_.StringGrid3.SetRowCount(ws_.StringGrid3.ColCount());
            Edit1->SetText(IntToStr(ws_.VertexCount));
        }
        const int headers = readVertexCount();
        for (int i = 1; i <= headers + 1; ++i) {
            ws_.StringGrid3.SetCell(i, 0, IntToStr(i));
            ws_.StringGrid3.SetCell(0, i, IntToStr(i));
        }
        const int rows = readVertexCount();
        for (int r = 1; r <= rows; ++r) {
            const int cols = readVertexCount();
            for (int c = 1; c <= cols; ++c)
                if (ws_.StringGrid3.Cell(c, r).empty())
                    ws_.StringGrid3.SetCell(c, r, "0");
        }
    }
    // B: completing an edge. Only a band whose first pick opened a column
    // (and no refresh has rebuilt the list since) writes an edge.
    if (ws_.DraggingEdge) {
        const bool opened = ws_.PendingEdgeOpen;
        ws_.PendingEdgeOpen = false;
        ws_.PickingEdge = false;
        ws_.DraggingEdge = false;
        const int w = VertexAt(ws_, x, y);
        if (opened && w != 0) {
            ws_.StringGrid1.SetCell(ws_.EdgeCount, 1, IntToStr(w));
            const int u = StrToInt(ws_.StringGrid1.Cell(ws_.EdgeCount, 0));
            const int second = StrToInt(ws_.StringGrid1.Cell(ws_.EdgeCount, 1));
            ws_.StringGrid3.SetCell(u, second, "1");
            ws_.StringGrid3.SetCell(second, u, "0");
            ws_.StringGrid1.SetColCount(ws_.StringGrid1.ColCount() + 1);
        } else if (opened) {
            --ws_.EdgeCount;  // the column the first pick opened is closed again
        }
        redrow();
    }
    // C: first pick.
    if (ws_.PickingEdge) {
        ws_.AnchorX = x;
        ws_.AnchorY = y;
        ws_.DraggingEdge = true;
        Canvas& canvas = Image1->GetCanvas();
        canvas.MoveTo(0, 0);
        canvas.LineTo(x, y);
        const int u = VertexAt(ws_, x, y);
        if (u != 0) {
            ++ws_.EdgeCount;
            ws_.StringGrid1.SetCell(ws_.EdgeCount, 0, IntToStr(u));
            ws_.PendingEdgeOpen = true;
        }
    }
}

// ---- Removing ------------------------------------------------------------

void TForm1::Button5Click()
{
    const bool pending = ws_.PendingEdgeOpen;
    ws_.PendingEdgeOpen = false;
    if (pending) {
        // The live band's own column goes; no matrix cell was written for it.
        --ws_.EdgeCount;
    } else if (ws_.EdgeCount > 0) {
        const int k = ws_.EdgeCount;
        ws_.EdgeCount = k - 1;
        const int u = StrToInt(ws_.StringGrid1.Cell(k, 0));
        const int w = StrToInt(ws_.StringGrid1.Cell(k, 1));
        ws_.StringGrid3.SetCell(w, u, "0");
        ws_.StringGrid3.SetCell(u, w, "0");
        if (ws_.StringGrid1.ColCount() != 1)
            ws_.StringGrid1.SetColCount(ws_.StringGrid1.ColCount() - 1);
    }
    redrow();
    clearModeFlags();
}

void TForm1::Button4Click()
{
    ws_.PendingEdgeOpen = false;
    if (ws_.VertexCount <= 0) {
        redrow();
        clearModeFlags();
        return;
    }
    if (ws_.VertexCount == 1) {
        // Back to the start state of the drawing, without a division by zero.
        ws_.VertexCount = 0;
        ws_.EdgeCount = 0;
        ws_.StringGrid3.SetColCount(2);
        ws_.StringGrid3.SetRowCount(2);
        ws_.StringGrid3.SetFixed(1, 1);
        Edit1->SetText("1");
        setButton2Caption();
        redrow();
        clearModeFlags();
        return;
    }
    const int n = --ws_.VertexCount;
    ws_.StringGrid3.SetColCount(ws_.StringGrid3.ColCount() - 1);
    ws_.StringGrid3.SetRowCount(ws_.StringGrid3.ColCount());
    Edit1->SetText(IntToStr(n));
    Button9->Click();
    redrow();
    Image1->GetCanvas().SetPenMode(PenMode::Copy);
    clearModeFlags();
    setButton2Caption();
}

// ---- Matrix commands -----------------------------------------------------

void TForm1::Button6Click()
{
    if (Edit1->Text().empty() || Edit1->Text() == "0")
        Edit1->SetText("1");
    int n = readVertexCount();
    ws_.StringGrid3.SetColCount(n + 1);
    n = readVertexCount();
    ws_.StringGrid3.SetRowCount(n + 1);
    n = readVertexCount();
    for (int i = 1; i <= n + 1; ++i) {
        ws_.StringGrid3.SetCell(i, 0, IntToStr(i));
        ws_.StringGrid3.SetCell(0, i, IntToStr(i));
    }
    Button9->Click();
    setButton2Caption();
}

void TForm1::Button10Click()
{
    ws_.StringGrid1.SetColCount(2);
    ws_.StringGrid1.SetCell(1, 0, "");
    ws_.StringGrid1.SetCell(1, 1, "");
    const int cols = readVertexCount();
    for (int c = 1; c <= cols + 1; ++c) {
        const int rows = readVertexCount();
        for (int r = 1; r <= rows + 1; ++r)
            ws_.StringGrid3.SetCell(c, r, "0");
    }
}

void TForm1::Button7Click()
{
    const int r = StrToInt(Edit2->Text());
    const int c = StrToInt(Edit3->Text());
    ws_.StringGrid3.SetCell(c, r, "1");
    Edit2->SetText("");
    Edit3->SetText("");
    Edit2->setFocus();
    Button9->Click();
}

void TForm1::Button8Click()
{
    const int r = StrToInt(Edit2->Text());
    const int c = StrToInt(Edit3->Text());
    ws_.StringGrid3.SetCell(c, r, "0");  // the mirror cell stays as it is
    Button9->Click();
}

void TForm1::N4Click()
{
    Edit1->SetText("1");
    Button10->Click();
    Button6->Click();
    Button9->Click();
}

// ---- Refresh and the slider ----------------------------------------------

void TForm1::Button9Click()
{
    ws_.PendingEdgeOpen = false;  // the edge list is rebuilt: a pending edge is forgotten
    ws_.EdgeCount = 0;
    const int n = readVertexCount();
    if (n >= 1)
        ScanMatrix(ws_, n);
    const std::vector<TVertex> positions = CircleLayout(readVertexCount(), ws_.Rotation);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        ws_.Vertices[number] = positions[i];
        ws_.VertexCount = number;
    }
    redrow();
}

void TForm1::TrackBar1Change()
{
    ws_.Rotation = TrackBar1->Position();
    Button9->Click();
}

// ---- Euler cycle ---------------------------------------------------------

void TForm1::Button3Click()
{
    bool warned = false;
    const std::vector<int> sequence = FindCycle(ws_, [this, &warned] {
        warned = true;
        app_.MessageBox(QString::fromUtf8(kNotEulerian), QString());
    });
    if (sequence.empty()) {
        ws_.StringGrid2.SetColCount(1);
        ws_.StringGrid2.SetCell(0, 0, "");
        return;
    }
    ws_.StringGrid2.SetColCount(static_cast<int>(sequence.size()));
    for (std::size_t j = 0; j < sequence.size(); ++j)
        ws_.StringGrid2.SetCell(static_cast<int>(j), 0, IntToStr(sequence[j]));
    // Edges the walk could not reach: the graph has no Euler cycle.
    if (WalkMissedEdges(sequence, ws_.EdgeCount) && !warned)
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
    OpenDialog1.SetFileName(path);
    loadGraphFile(OpenDialog1.FileName());
}

void TForm1::loadGraphFile(const std::string& path)
{
    const GraphFile file = ReadGraphFile(path);
    Edit1->SetText(IntToStr(file.count));
    for (int c = 1; c <= file.count; ++c)
        for (int r = 1; r <= file.count; ++r)
            ws_.StringGrid3.SetCell(c, r, IntToStr(file.Cell(c, r)));
    Button6->Click();
}

void TForm1::N3Click()
{
    const int count = StrToInt(Edit1->Text());
    if (count < 0 || count > kFileMatrixSide)
        throw LimitError(kSaveTooManyVertices);
    GraphFile file;
    file.count = static_cast<std::uint8_t>(count);
    for (int c = 1; c <= count; ++c)
        for (int r = 1; r <= count; ++r)
            file.Cell(c, r) = static_cast<std::uint8_t>(StrToInt(ws_.StringGrid3.Cell(c, r)) & 0xFF);
    if (!SaveDialog1.Execute())
        return;
    WriteGraphFile(SaveDialog1.FileName(), file);
}

}  // namespace grafokhod

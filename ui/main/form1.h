// The main window: the drawing surface, the two tabs of commands, the cycle
// grid and the File menu. Every command is a handler here; the handlers read
// and write the graph workspace and call the core for the rules.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <string>

#include "editing/teaching_graph.h"
#include "model/workspace.h"
#include "ui/main/application.h"
#include "ui/main/components.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace grafokhod {

// The file "Сохранить рисунок…" writes for the name chosen: a PNG or SVG name
// as it is, any other name with ".png" added.
QString PictureFileName(const QString& chosen);

class GraphView;
class TForm2;
class TeachingWindows;
class TeachingWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(TApplication& app);
    ~TForm1() override;

    void SetHelpWindow(TForm2* help) { Form2 = help; }
    GraphWorkspace& Workspace() { return ws_; }
    const GraphWorkspace& Workspace() const { return ws_; }
    TApplication& Application() { return app_; }

    // The controls, by their names.
    TImage* Image1 = nullptr;
    TButton* Button3 = nullptr;  // "Найти эйлеров цикл"
    TStringGrid* StringGrid2 = nullptr;  // the cycle
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Графичесое размещение"
    TButton* Button2 = nullptr;  // "Разместить вершину N"
    TButton* Button1 = nullptr;  // "Добавить ребро" with the mouse
    TStringGrid* StringGrid1 = nullptr;  // the edge list
    TButton* Button4 = nullptr;  // "Удалить вершину "
    TButton* Button5 = nullptr;  // "Удалить ребро", the last one
    TTrackBar* TrackBar1 = nullptr;  // turns the circle
    QWidget* TabSheet2 = nullptr;  // "Матрица смежности вершин"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    TStringGrid* StringGrid3 = nullptr;  // the adjacency matrix
    TEdit* Edit1 = nullptr;  // vertex count
    TButton* Button6 = nullptr;  // "Задать матрицу"
    TEdit* Edit2 = nullptr;  // from-vertex
    TEdit* Edit3 = nullptr;  // to-vertex
    TButton* Button7 = nullptr;  // "Добавить ребро" by numbers
    TButton* Button9 = nullptr;  // "Обновить изображение", the refresh
    TButton* Button8 = nullptr;  // "Удалить ребро" by numbers
    TButton* Button10 = nullptr;  // "Обнулить"
    QMenu* N1 = nullptr;  // File menu
    QAction* N4 = nullptr;  // File > New graph
    QAction* N2 = nullptr;  // File > Open
    QAction* N3 = nullptr;  // File > Save
    QAction* N5 = nullptr;  // File > Exit
    QAction* N6 = nullptr;  // Help, on the menu bar itself
    QMenu* N7 = nullptr;  // "Разбор", right of Help
    QAction* N8 = nullptr;  // Разбор > why the graph is (not) Eulerian
    QAction* N9 = nullptr;  // Разбор > the search step by step
    QAction* N10 = nullptr;  // Разбор > check an answer
    QAction* N12 = nullptr;  // Разбор > practice: the student walks the edges
    QAction* N13 = nullptr;  // Разбор > a graph from a file, for the teaching windows alone
    QAction* N11 = nullptr;  // Разбор > save the picture
    TFileDialog OpenDialog1;
    TFileDialog OpenDialog2;  // a graph for the teaching windows: any format --explain reads
    TFileDialog SaveDialog1;
    TFileDialog SaveDialog2;  // the picture: PNG or SVG
    TForm2* Form2 = nullptr;

    // The whole graph drawn anew on the surface.
    void redrow();

    void FormCreate();
    void N5Click();
    void N6Click();
    void Button2Click();
    void Button1Click();
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(int x, int y);
    void Button5Click();
    void Button4Click();
    void Button6Click();
    void Button10Click();
    void Button7Click();
    void Button8Click();
    void N4Click();
    void Button9Click();
    void TrackBar1Change();
    void Button3Click();
    void N2Click();
    void N3Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void N11Click();
    // A teaching window's picture saved through the same dialog, as PNG or SVG.
    void saveTeachingPicture(GraphView& view);
    void N12Click();
    void N13Click();

    // The teaching windows, created at first use.
    TeachingWindows& Teaching();

    // Opens the graph file at path as "Открыть" does once its dialog has
    // returned that name (the dialog offers it next time).
    void OpenFile(const QString& path);

    // Brings every grid view up to its store now (they otherwise catch up
    // once the running command has ended).
    void SyncGrids();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadGraphFile(const std::string& path);
    void createControls();
    void createDrawingPage();
    void createMatrixPage();
    void setTabOrderAndFocus();
    void nameForScreenReaders();
    void createMenu();
    void wireHandlers();
    // Edit1 converted; a count above 100 is refused.
    int readVertexCount() const;
    void setButton2Caption();
    void warnNotEulerian();
    // Shows a teaching window opened from the menu, the focus first handed
    // back to the control the menu bar took it from.
    void present(TeachingWindow& window);

    TApplication& app_;
    GraphWorkspace ws_;
    std::unique_ptr<TeachingWindows> teaching_;
    QPointer<QWidget> lastControl_;  // the last of this window's controls to hold the focus
};

}  // namespace grafokhod

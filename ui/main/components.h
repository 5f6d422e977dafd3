// The controls of the main window, as thin Qt widgets shaped by what the
// commands expect of them: buttons whose click code can trigger, string grids
// that show a cell store, an image whose canvas draws into a bitmap, a slider
// that reports every scroll, and the file dialogs.
#pragma once

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "drawing/raster_canvas.h"
#include "render/font.h"
#include "model/cell_store.h"
#include "ui/main/application.h"

namespace grafokhod {

// A push button. Click() runs the click handler at once, inside the caller,
// so a failure in it ends the caller too (a command run from another
// command). A person's click runs the same handler under the application's
// error handling.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& name, const QString& caption, QWidget* parent, TApplication& app);

    std::function<void()> OnClick;
    void Click();

private:
    TApplication& app_;
};

// A one-line edit field holding its text as UTF-8.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(const QString& name, const QString& text, QWidget* parent);
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& value) { setText(QString::fromStdString(value)); }
};

// A table model that is only a view over a cell store it does not own. The
// store's changes arrive one by one; the model passes them to its views once,
// after the command that made them, so a refresh of many cells stays cheap.
// The model watches the store from construction to destruction, so the store
// must outlive it.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(CellStore& store, QObject* parent = nullptr);
    ~GridModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // What a screen reader names a cell's column and row by: the fixed
    // cell of row 0 above it and of column 0 beside it, as the grid shows
    // them; nothing where the grid shows no fixed row or column.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool IsFixed(int col, int row) const;
    // Brings the views up to the store now.
    void Sync();

private:
    void scheduleSync();

    CellStore& store_;
    int shownCols_;
    int shownRows_;
    bool syncPending_ = false;
};

// A string grid: a table view over a cell store, 30-pixel columns, no editing,
// range selection, fixed cells in the button face colour. Tab and Shift+Tab
// go on to the window's next or previous control (no keyboard trap); the
// arrows and Ctrl+Tab move among the cells.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    TStringGrid(const QString& name, CellStore& store, int rowHeight, QWidget* parent);
    GridModel& Model() { return *model_; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    GridModel* model_;
};

// The drawing surface: a bitmap of its own size, created white the first time
// anything draws on it or sets its pen; until then the window shows through.
// Moves (with or without a button held) and releases of any button are
// reported in its own pixels, releases also outside it after a press on it.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(const QString& name, QWidget* parent, TApplication& app);
    ~TImage() override;

    // The canvas; any use creates the bitmap.
    Canvas& GetCanvas();
    bool HasPicture() const { return bitmap_ != nullptr; }
    PenMode CurrentPenMode() const;
    // What the surface shows, as an image of its size.
    QImage Picture() const;

    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class SurfaceCanvas;
    void ensureBitmap();

    TApplication& app_;
    FontGlyphs glyphs_;
    std::unique_ptr<Bitmap> bitmap_;
    std::unique_ptr<RasterCanvas> raster_;
    std::unique_ptr<SurfaceCanvas> canvas_;
};

// A horizontal slider whose change event fires on every scroll notification a
// person causes (a step, a page, a drag move), the end of a drag and the end
// of a key press included, so it may fire at an unchanged position.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    TTrackBar(const QString& name, QWidget* parent, TApplication& app);

    int Position() const { return value(); }
    std::function<void()> OnChange;
    // A person's move of the slider to position: the change event fires once.
    void PersonMoveTo(int position);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void notifyChange();

    TApplication& app_;
};

// An open or save dialog: its settings and the name last chosen in it.
class TFileDialog {
public:
    TFileDialog(FileDialogSettings::Kind kind, QString filter, QString fileName, TApplication& app);
    // Shows the dialog; true and FileName() set when the user confirmed a file.
    bool Execute();
    std::string FileName() const;
    void SetFileName(const QString& name) { settings_.fileName = name; }
    // Asks before replacing a file, naming finalName(chosen) as the file.
    void ConfirmOverwrite(std::function<QString(const QString&)> finalName)
    {
        settings_.confirmOverwrite = true;
        settings_.finalName = std::move(finalName);
    }
    const FileDialogSettings& Settings() const { return settings_; }

private:
    FileDialogSettings settings_;
    TApplication& app_;
};

}  // namespace grafokhod

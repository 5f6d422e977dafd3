/*
 * Builds a set of controls on Qt widgets and sends what a person does with them to handlers set
 * from outside. Button, mouse and slider handlers run inside TApplication::Guard(), so a
 * std::exception they throw ends in the error box and the after-action callback follows. The grid
 * mirrors a CellStore: a change in the store queues a GridModel::Sync(), which brings the view up
 * to date. The image paints from a bitmap that its canvas creates at first use.
 */
#include "ui/main/components.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <limits>

#include "editing/refresh_steps.h"
#include "model/errors.h"
#include "render/picture.h"

namespace grafokhod {

// ---- TButton -------------------------------------------------------------

TButton::TButton(const QString& name, const QString& caption, QWidget* parent, TApplication& app)
    : QPushButton(caption, parent),
      app_(app)
{
    setObjectName(name);
    // Guard() wraps the call here, not in Click(), so code that calls Click() directly gets its
    // exceptions itself.
    connect(this, &QPushButton::clicked, this, [this] { app_.Guard([this] { Click(); }); });
}

void TButton::Click()
{
    if (OnClick)
        OnClick();
}

// ---- TEdit ---------------------------------------------------------------

TEdit::TEdit(const QString& name, const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max());  // no length limit
}

// ---- GridModel -----------------------------------------------------------

GridModel::GridModel(CellStore& store, QObject* parent)
    : QAbstractTableModel(parent),
      store_(store),
      shownCols_(store.ColCount()),
      shownRows_(store.RowCount())
{
    // The callback holds this, hence the destructor clears it; the store must outlive the model
    // for that call.
    store_.SetOnChange([this] { scheduleSync(); });
}

GridModel::~GridModel()
{
    store_.SetOnChange(nullptr);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // The shown counts are the sizes the view was last told, not the store's: Qt wants a model's
    // size to change between its begin and end calls, which Sync() makes.
    return parent.isValid() ? 0 : shownRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCols_;
}

bool GridModel::IsFixed(int col, int row) const
{
    return col < store_.FixedCols() || row < store_.FixedRows();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(store_.Cell(index.column(), index.row()));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    const bool horizontal = orientation == Qt::Horizontal;
    // Column names come from row 0 and row names from column 0, but just where those cells are
    // fixed; otherwise they are data and the name stays empty.
    if ((horizontal ? store_.FixedRows() : store_.FixedCols()) < 1)
        return QString();
    return QString::fromStdString(horizontal ? store_.Cell(section, 0) : store_.Cell(0, section));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (IsFixed(index.column(), index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::scheduleSync()
{
    // A hundred cell writes in one handler lead to a single Sync(), run once control is back in
    // the event loop.
    if (syncPending_)
        return;
    syncPending_ = true;
    QMetaObject::invokeMethod(this, &GridModel::Sync, Qt::QueuedConnection);
}

void GridModel::Sync()
{
    // Cleared first, so a store change made while the views react below queues another Sync()
    // instead of being lost.
    syncPending_ = false;
    const int cols = store_.ColCount();
    const int rows = store_.RowCount();
    if (cols > shownCols_) {
        // The range is inclusive: growing from 3 to 5 columns inserts 3 to 4, and shrinking back
        // removes the same 3 to 4. The shown count changes between begin and end.
        beginInsertColumns({}, shownCols_, cols - 1);
        shownCols_ = cols;
        endInsertColumns();
    } else if (cols < shownCols_) {
        beginRemoveColumns({}, cols, shownCols_ - 1);
        shownCols_ = cols;
        endRemoveColumns();
    }
    if (rows > shownRows_) {
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else if (rows < shownRows_) {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    // The callback does not say which cell changed, so the whole table is reported. This comes
    // after the size changes, because index() checks against the shown counts.
    emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    // The header names follow the fixed cells.
    emit headerDataChanged(Qt::Horizontal, 0, shownCols_ - 1);
    emit headerDataChanged(Qt::Vertical, 0, shownRows_ - 1);
}

// ---- TStringGrid ---------------------------------------------------------

namespace {

// Draws a cell as the grid does: fixed cells in the button face colour,
// the text 2 pixels from the cell's left and top.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(GridModel& model, QObject* parent)
        : QStyledItemDelegate(parent),
          model_(model)
    { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& palette = option.palette;
        const bool fixed = model_.IsFixed(index.column(), index.row());
        const bool selected = !fixed && (option.state & QStyle::State_Selected);
        QColor background = fixed ? palette.color(QPalette::Button) : palette.color(QPalette::Base);
        QColor foreground = fixed ? palette.color(QPalette::ButtonText) : palette.color(QPalette::Text);
        if (selected) {
            background = palette.color(QPalette::Highlight);
            foreground = palette.color(QPalette::HighlightedText);
        }
        painter->fillRect(option.rect, background);
        painter->setPen(foreground);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(2, 2, 0, 0);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    GridModel& model_;
};

}  // namespace

TStringGrid::TStringGrid(const QString& name, CellStore& store, int rowHeight, QWidget* parent)
    : QTableView(parent),
      model_(new GridModel(store, this))
{
    setObjectName(name);
    setModel(model_);
    // A view does not own the delegate it is given; the parent passed here does.
    setItemDelegate(new CellDelegate(*model_, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The style's own minimum could be larger than the sizes wanted, so it is lowered before the
    // defaults are set.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(30);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    // The item view's own Tab moves from cell to cell; the widget's moves to the next control.
    return QWidget::focusNextPrevChild(next);
}

// ---- TImage --------------------------------------------------------------

// Forwards to the bitmap canvas, creating the bitmap at the first use and
// showing every change.
class TImage::SurfaceCanvas : public Canvas {
public:
    explicit SurfaceCanvas(TImage& image)
        : image_(image)
    { }

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void SetPenMode(PenMode mode) override { use().SetPenMode(mode); }
    PenMode GetPenMode() const override { return image_.CurrentPenMode(); }
    void SetBrushColor(Color color) override { use().SetBrushColor(color); }
    void Rectangle(int x1, int y1, int x2, int y2) override { draw().Rectangle(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { draw().Ellipse(x1, y1, x2, y2); }
    void MoveTo(int x, int y) override { use().MoveTo(x, y); }
    void LineTo(int x, int y) override { draw().LineTo(x, y); }
    void TextOut(int x, int y, const std::string& text) override { draw().TextOut(x, y, text); }

private:
    RasterCanvas& use()
    {
        image_.ensureBitmap();
        return *image_.raster_;
    }
    RasterCanvas& draw()
    {
        // update() just posts a repaint, so it may come before the drawing, and a run of shapes
        // can be shown by one paint event.
        image_.update();
        return use();
    }
    TImage& image_;
};

TImage::TImage(const QString& name, QWidget* parent, TApplication& app)
    : QWidget(parent),
      app_(app),
      glyphs_(parent ? parent->font() : QFont()),
      canvas_(std::make_unique<SurfaceCanvas>(*this))
{
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Defined here because destroying the unique_ptr needs the complete SurfaceCanvas, which is
// defined in this file.
TImage::~TImage() = default;

void TImage::ensureBitmap()
{
    if (bitmap_)
        return;
    // The bitmap takes the widget's size at this moment and keeps it. raster_ is built on it and
    // on glyphs_, so the bitmap has to come first.
    bitmap_ = std::make_unique<Bitmap>(width(), height(), kWhite);
    raster_ = std::make_unique<RasterCanvas>(*bitmap_, &glyphs_);
    update();
}

Canvas& TImage::GetCanvas()
{
    return *canvas_;
}

PenMode TImage::CurrentPenMode() const
{
    return raster_ ? raster_->GetPenMode() : PenMode::Copy;
}

QImage TImage::Picture() const
{
    if (!bitmap_) {
        QImage blank(width(), height(), QImage::Format_RGB32);
        blank.fill(palette().color(QPalette::Window));
        return blank;
    }
    return BitmapImage(*bitmap_).copy();
}

void TImage::paintEvent(QPaintEvent*)
{
    // Until the first canvas call that needs the bitmap, nothing is painted and the background
    // shows through.
    if (!bitmap_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, BitmapImage(*bitmap_));
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // With no handler set, Guard() is not entered, so the after-action callback does not run
    // either.
    if (OnMouseMove)
        app_.Guard([&] { OnMouseMove(at.x(), at.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseUp)
        app_.Guard([&] { OnMouseUp(event->button(), at.x(), at.y()); });
}

// ---- TTrackBar -----------------------------------------------------------

TTrackBar::TTrackBar(const QString& name, QWidget* parent, TApplication& app)
    : QSlider(Qt::Horizontal, parent),
      app_(app)
{
    setObjectName(name);
    setRange(0, kRotationMax);
    // Arrow and page keys alike move by 2, and ticks are 10 apart, so five steps lead from tick to
    // tick.
    setSingleStep(2);
    setPageStep(2);
    setTickInterval(10);
    setTickPosition(QSlider::TicksBelow);
    // An action is reported before the slider takes its new value; the change
    // event runs once it has.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { QMetaObject::invokeMethod(this, &TTrackBar::notifyChange, Qt::QueuedConnection); });
    connect(this, &QAbstractSlider::sliderReleased, this, &TTrackBar::notifyChange);
}

void TTrackBar::notifyChange()
{
    // valueChanged is not connected, so setValue() from the program stays silent. One tap of an
    // arrow key leads here twice, once queued by the action and once at the release, so OnChange
    // may see the same position again. An empty handler is skipped, as calling it would throw
    // inside Guard().
    if (OnChange)
        app_.Guard(OnChange);
}

void TTrackBar::PersonMoveTo(int position)
{
    // setValue() bounds the position to the range; the handler then runs at once, even if the
    // value was already there.
    setValue(position);
    notifyChange();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event)
{
    QSlider::keyReleaseEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // A held key can send releases marked as auto-repeat; they are passed over, and the real
        // release reports once.
        if (!event->isAutoRepeat())
            notifyChange();
        break;
    default:
        break;
    }
}

// ---- TFileDialog ---------------------------------------------------------

TFileDialog::TFileDialog(FileDialogSettings::Kind kind, QString filter, QString fileName, TApplication& app)
    : app_(app)
{
    settings_.kind = kind;
    settings_.filter = std::move(filter);
    settings_.fileName = std::move(fileName);
}

bool TFileDialog::Execute()
{
    // The settings carry the name chosen last, so the next run offers it again; a cancel leaves it
    // as it was.
    const std::optional<QString> chosen = app_.GetBoxes().RunFileDialog(settings_);
    if (!chosen)
        return false;
    settings_.fileName = *chosen;
    return true;
}

std::string TFileDialog::FileName() const
{
    // Gives the name in the bytes the file system uses, UTF-8 on a usual Linux, for file functions
    // that take char strings.
    return QFile::encodeName(settings_.fileName).toStdString();
}

}  // namespace grafokhod

#include "ui/teaching/analysis_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/teaching/graph_view.h"
#include "ui/teaching/palette.h"
#include "ui/teaching/scenes.h"

namespace grafokhod {

namespace {

// The verdict as a sentence: the phrase with a capital and a full stop.
QString verdictText(const Analysis& a)
{
    const QString phrase = toQString(VerdictPhrase(a));
    return phrase.left(1).toUpper() + phrase.mid(1) + QLatin1Char('.');
}

}  // namespace

AnalysisWindow::AnalysisWindow()
    : TeachingWindow(QStringLiteral("AnalysisWindow"), QStringLiteral("Разбор графа")),
      view_(new GraphView(this)),
      degrees_(new QTableWidget(this)),
      verdict_(wrappedLabel(this, QStringLiteral("Verdict"))),
      reason_(wrappedLabel(this, QStringLiteral("Reason"))),
      example_(wrappedLabel(this, QStringLiteral("Example"))),
      program_(wrappedLabel(this, QStringLiteral("Program"))),
      legend_(wrappedLabel(this, QStringLiteral("Legend")))
{
    setUpDegrees();
    emphasise(verdict_);
    legend_->setText(swatch(palette::kOrange, QStringLiteral("нечётная степень")) + QStringLiteral("&nbsp;&nbsp; ") +
                     swatch(palette::kFaded, QStringLiteral("изолированная вершина")) +
                     QStringLiteral("&nbsp;&nbsp; цвет рёбер — часть графа, когда частей несколько"));
    layOut();
    resize(760, 620);
}

void AnalysisWindow::setUpDegrees()
{
    degrees_->verticalHeader()->setDefaultSectionSize(20);
    degrees_->setObjectName(QStringLiteral("Degrees"));
    degrees_->setColumnCount(2);
    degrees_->setHorizontalHeaderLabels({QStringLiteral("Вершина"), QStringLiteral("Степень")});
    degrees_->verticalHeader()->hide();
    degrees_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    degrees_->setFixedWidth(150);
    degrees_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// The picture on top; under it the degrees and, beside them, the texts.
void AnalysisWindow::layOut()
{
    auto* text = new QVBoxLayout;
    text->addWidget(verdict_);
    text->addWidget(reason_);
    text->addWidget(example_);
    text->addWidget(program_);
    text->addStretch(1);
    text->addWidget(legend_);
    auto* lower = new QHBoxLayout;
    lower->addWidget(degrees_);
    lower->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addWidget(view_, 1);
    layout->addLayout(lower);
}

void AnalysisWindow::SetGraph(const TeachingGraph& graph)
{
    showProblem(graph);
    const bool readable = !graph.problem;
    for (QWidget* part : std::initializer_list<QWidget*>{view_, degrees_, verdict_, reason_, example_, program_, legend_})
        part->setEnabled(readable);
    if (!readable) {
        clear();
        return;
    }
    const Analysis& a = graph.analysis;
    view_->SetScene(AnalysisScene(graph));
    showDegrees(a);
    verdict_->setText(verdictText(a));
    reason_->setText(toQString(a.reason));
    example_->setText(a.example.empty() ? QString()
                                        : (a.verdict == Verdict::Cycle ? QStringLiteral("Пример цикла: ")
                                                                       : QStringLiteral("Пример пути: ")) +
                                              NumberList(a.example));
    program_->setText(QStringLiteral("«Найти эйлеров цикл» выведет: %1%2")
                          .arg(NumberList(graph.search.sequence),
                               graph.search.Warns() ? QStringLiteral(" — и предупредит, что граф не эйлеров") : QString()));
}

void AnalysisWindow::clear()
{
    view_->SetScene({});
    degrees_->setRowCount(0);
    verdict_->clear();
    reason_->clear();
    example_->clear();
    program_->clear();
}

// A row a vertex, the odd degrees tinted and said so.
void AnalysisWindow::showDegrees(const Analysis& a)
{
    degrees_->setRowCount(static_cast<int>(a.degrees.size()));
    for (std::size_t v = 0; v < a.degrees.size(); ++v) {
        auto* number = new QTableWidgetItem(QString::number(v + 1));
        auto* degree = new QTableWidgetItem(QString::number(a.degrees[v]));
        if (a.degrees[v] % 2 != 0) {
            degree->setBackground(palette::kOrange.lighter(150));
            degree->setText(degree->text() + QStringLiteral(" (нечётная)"));
        }
        degrees_->setItem(static_cast<int>(v), 0, number);
        degrees_->setItem(static_cast<int>(v), 1, degree);
    }
}

void AnalysisWindow::MoveVertices(const TeachingGraph& graph)
{
    if (!graph.problem)
        view_->SetScene(AnalysisScene(graph));
}

}  // namespace grafokhod

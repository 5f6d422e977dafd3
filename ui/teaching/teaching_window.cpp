#include "ui/teaching/teaching_window.h"

#include <QColor>
#include <QLabel>

#include "ui/style/style.h"
#include "ui/teaching/palette.h"

namespace grafokhod {

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* wrappedLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void emphasise(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 115 / 100);
    else
        font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
}

void markAsNotice(QLabel* label)
{
    label->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; border: 1px solid %1; padding: 4px; }")
                             .arg(palette::kOrange.name()));
}

QString swatch(const QColor& colour, const QString& text)
{
    return QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;%2").arg(colour.name(), text);
}

TeachingWindow::TeachingWindow(const QString& name, const QString& title)
    : QWidget(nullptr, Qt::Window), problem_(new QLabel(this))
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(ProgramIcon());
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    markAsNotice(problem_);
    problem_->hide();
}

void TeachingWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void TeachingWindow::showProblem(const TeachingGraph& graph)
{
    problem_->setVisible(graph.problem.has_value());
    problem_->setText(graph.problem ? toQString(*graph.problem) : QString());
}

}  // namespace grafokhod

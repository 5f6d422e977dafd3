#include "ui/main/application.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "model/errors.h"

namespace grafokhod {

QString TitleFromProgramPath(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    const auto dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

void TApplication::Guard(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        HandleException(error);
    }
    if (afterAction_)
        afterAction_();
}

void TApplication::HandleException(const std::exception& error)
{
    boxes_->ShowError(title_, QString::fromStdString(ErrorBoxText(error.what())));
}

void TApplication::MessageBox(const QString& text, const QString& caption)
{
    boxes_->ShowMessage(caption, text);
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void ScreenBoxes::ShowError(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ScreenBoxes::ShowMessage(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {

// "Граф(*.gph)|*.gph|Все файлы|*.*" as Qt name filters: "Граф(*.gph) (*.gph)", ...
QStringList nameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        result << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return result;
}

}  // namespace

namespace {

// A file dialog that, before it accepts, turns the typed name into the one
// that will be written, so its question about replacing a file names that one.
class FinalNameDialog : public QFileDialog {
public:
    FinalNameDialog(QWidget* parent, std::function<QString(const QString&)> finalName)
        : QFileDialog(parent),
          finalName_(std::move(finalName))
    { }

    // The name that will be written; when a file has it, the program asks
    // in its own words whether to replace it, and a "no" keeps the dialog open.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (finalName_ && !chosen.isEmpty() && !chosen.constFirst().isEmpty()) {
            const QString written = finalName_(chosen.constFirst());
            selectFile(written);
            if (QFileInfo::exists(written) &&
                QMessageBox::question(
                    this, windowTitle(),
                    QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(written).fileName())) !=
                    QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }

private:
    std::function<QString(const QString&)> finalName_;
};

}  // namespace

std::optional<QString> ScreenBoxes::RunFileDialog(const FileDialogSettings& settings)
{
    const bool open = settings.kind == FileDialogSettings::Kind::Open;
    FinalNameDialog dialog(parent_, settings.finalName);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The open dialog does not insist that the file exists; the graph's save
    // dialog asks nothing before replacing one and adds no extension.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A dialog that names the file it will really write is Qt's own (a
    // native one confirms before the name can be completed) and asks itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (settings.confirmOverwrite)
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(nameFilters(settings.filter));
    if (!settings.fileName.isEmpty()) {
        const QFileInfo info(settings.fileName);
        if (info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace grafokhod

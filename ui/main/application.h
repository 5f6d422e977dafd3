// The application object: its title, the error box every command failure
// ends in, the warning box and the file dialogs. Boxes and dialogs are
// reached through Boxes, so a script or a test can answer them.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace grafokhod {

// Settings of one file dialog, and the name it last returned.
struct FileDialogSettings {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString filter;  // "Name(*.ext)|*.ext|..." pairs
    QString fileName;  // offered at the next execution
    // A save dialog that asks before replacing a file, about the name that
    // will really be written: finalName(chosen) when given.
    bool confirmOverwrite = false;
    std::function<QString(const QString&)> finalName;
};

class Boxes {
public:
    virtual ~Boxes() = default;
    // The application's error box: error icon, one OK, modal.
    virtual void ShowError(const QString& caption, const QString& text) = 0;
    // A modal message box with one OK and no icon.
    virtual void ShowMessage(const QString& caption, const QString& text) = 0;
    // Runs the dialog; the chosen file name, or nothing when cancelled.
    virtual std::optional<QString> RunFileDialog(const FileDialogSettings& settings) = 0;
};

// Boxes and dialogs shown to a person, modal over parent.
class ScreenBoxes : public Boxes {
public:
    explicit ScreenBoxes(QWidget* parent = nullptr)
        : parent_(parent)
    { }
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowError(const QString& caption, const QString& text) override;
    void ShowMessage(const QString& caption, const QString& text) override;
    std::optional<QString> RunFileDialog(const FileDialogSettings& settings) override;

private:
    QWidget* parent_;
};

// The title derived from the program file's name: no folder, nothing from
// the first "." on, every character after the first in lower case.
QString TitleFromProgramPath(const QString& path);

class TApplication {
public:
    TApplication(QString title, Boxes* boxes)
        : title_(std::move(title)),
          boxes_(boxes)
    { }

    const QString& Title() const { return title_; }
    Boxes& GetBoxes() { return *boxes_; }

    // Runs action; a failure escaping it shows the error box and ends there.
    // This is how every person's action reaches its handler. Then, either
    // way, the after-action callback runs.
    void Guard(const std::function<void()>& action);
    // What runs after every person's action (the teaching windows follow the graph).
    void SetAfterAction(std::function<void()> afterAction) { afterAction_ = std::move(afterAction); }
    // Shows the error box for a failure.
    void HandleException(const std::exception& error);
    // The message box with one OK and no icon.
    void MessageBox(const QString& text, const QString& caption);

    // Ends the message loop with exit code 0.
    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    QString title_;
    Boxes* boxes_;
    bool terminated_ = false;
    std::function<void()> afterAction_;
};

}  // namespace grafokhod

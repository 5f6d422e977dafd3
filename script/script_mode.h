// Script mode: replays a session at the real windows, one action per line,
// with state dumps and pictures. See README "Script mode" for the language.
#pragma once

#include <QJsonObject>
#include <QString>

#include <deque>
#include <iosfwd>
#include <optional>
#include <vector>

#include "ui/main/application.h"

namespace grafokhod {

class TForm1;
class TForm2;

// Boxes that are recorded instead of shown, each answered with OK at once;
// file dialogs answered from a queue (an empty queue cancels).
class ScriptBoxes : public Boxes {
public:
    struct Shown {
        QString kind;  // "error" or "message"
        QString caption;
        QString text;
    };

    void ShowError(const QString& caption, const QString& text) override;
    void ShowMessage(const QString& caption, const QString& text) override;
    std::optional<QString> RunFileDialog(const FileDialogSettings& settings) override;

    // The next dialog confirms path; with no path it is cancelled.
    void QueueAnswer(std::optional<QString> path) { answers_.push_back({path.has_value(), path.value_or(QString())}); }
    const std::vector<Shown>& Messages() const { return shown_; }
    std::size_t PendingAnswers() const { return answers_.size(); }

private:
    std::vector<Shown> shown_;
    struct Answer {
        bool confirmed;
        QString path;
    };
    std::deque<Answer> answers_;
};

// The state of the windows as one JSON object.
QJsonObject DumpState(const TForm1& form1, const TForm2& form2, const ScriptBoxes& boxes);

// Runs the script read from in against the windows; dumps go to out, the
// message for a malformed line to err. Returns the exit status: 0 after the
// last line or after "Выход", 2 at a malformed line.
int RunScript(std::istream& in, TForm1& form1, TForm2& form2, ScriptBoxes& boxes, std::ostream& out, std::ostream& err);

}  // namespace grafokhod

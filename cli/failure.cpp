#include "cli/failure.h"

#include <QFile>

#include <cctype>
#include <cerrno>
#include <ostream>

#include "exchange/formats.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "model/errors.h"
#include "reading/outside_graph.h"

namespace grafokhod {

namespace {

// What went wrong, and what to do about it ("" when nothing helps).
struct Cause {
    std::string what;
    std::string remedy;
};

const char* const kOtherFolder = "выберите другую папку";

Cause deniedCause(int code, FileStep step);

Cause missingCause(const InOutError& e, FileStep step)
{
    if (step == FileStep::Read && std::string(e.what()) == "File not found")
        return {"такого файла нет", "проверьте имя файла"};
    // A folder that is there but cannot hold a new file (/proc, /sys).
    if (std::string(e.what()) == "File access denied")
        return deniedCause(EACCES, step);
    return {"папки на этом пути нет",
            step == FileStep::MakeFolder ? "сначала создайте папку, в которой она будет лежать" : "проверьте путь"};
}

Cause deniedCause(int code, FileStep step)
{
    if (code == EISDIR)
        return {"это папка, а не файл", step == FileStep::Read ? "" : "укажите имя файла"};
    if (code == EROFS)
        return {"файловая система открыта только для чтения", kOtherFolder};
    if (code == ETXTBSY)
        return {"файл занят работающей программой", ""};
    if (step == FileStep::Read)
        return {"нет прав на чтение этого файла", "проверьте права (ls -l)"};
    return {"нет прав на запись сюда", kOtherFolder};
}

Cause sizeCause(int code, FileStep step)
{
    if (code == EDQUOT)
        return {"исчерпана квота на диске", "освободите место или выберите другой диск"};
    if (code == EFBIG && step == FileStep::Read)
        return {"файл больше " + std::to_string(kOutsideFileLimit >> 20) + " МиБ, а столько здесь не читается", ""};
    if (code == EFBIG)
        return {"файл больше, чем разрешает ограничение на размер файлов (ulimit -f)", "снимите ограничение"};
    return {"на диске нет места", "освободите место или выберите другой диск"};
}

Cause causeOf(const InOutError& e, FileStep step)
{
    switch (e.code()) {
    case ENOENT:
        return missingCause(e, step);
    case ENOTDIR:
        return {"часть пути — не папка", "проверьте путь"};
    case ENAMETOOLONG:
        return {"имя слишком длинное", "выберите имя короче"};
    case ELOOP:
        return {"на пути слишком много символических ссылок", "проверьте путь"};
    case EINVAL:
        return {"недопустимое имя файла", "выберите другое имя"};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return deniedCause(e.code(), step);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return sizeCause(e.code(), step);
    case EMFILE:
    case ENFILE:
        return {"открыто слишком много файлов", "закройте другие программы и повторите"};
    case EXDEV:
        return {"файлы пришлось бы переносить между разными файловыми системами", kOtherFolder};
    case EIO:
        return {"ошибка ввода-вывода на носителе", "проверьте диск или флешку"};
    case 100:
        return {"файл короче " + std::to_string(kGraphFileSize) + " байт, это не файл графа", ""};
    default:
        return {"ошибка ввода-вывода (код " + std::to_string(e.code()) + ")", ""};
    }
}

const char* leadOf(FileStep step)
{
    switch (step) {
    case FileStep::Read:
        return "не удалось прочитать файл";
    case FileStep::Write:
        return "не удалось записать файл";
    case FileStep::MakeFolder:
        break;
    }
    return "не удалось создать папку";
}

// path as one word of a shell command: as it stands when it holds nothing a
// shell would read otherwise, else in single quotes.
std::string shellWord(const std::string& path)
{
    bool plain = !path.empty();
    for (const char ch : path)
        plain = plain && (static_cast<unsigned char>(ch) >= 0x80 || std::isalnum(static_cast<unsigned char>(ch)) ||
                          std::string("_-./+,:@%").find(ch) != std::string::npos);
    if (plain)
        return path;
    std::string word = "'";
    for (const char ch : path)
        word += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return word + "'";
}

// Whether reading failed because the file holds something other than a graph file.
bool notAGraphFile(const std::exception& e)
{
    const auto* io = dynamic_cast<const InOutError*>(&e);
    return (io && io->code() == 100) || (dynamic_cast<const LimitError*>(&e) && std::string(e.what()) == kBadGraphFile);
}

}  // namespace

std::string FailureText(const std::exception& e, FileStep step)
{
    const auto* io = dynamic_cast<const InOutError*>(&e);
    if (dynamic_cast<const FormatError*>(&e))
        return e.what();
    // Staging words its step and reason itself, closed by a full stop as before.
    if (dynamic_cast<const StagingError*>(&e))
        return ErrorBoxText(e.what());
    // A failure the program words itself (a picture or a PDF not written) has no system cause.
    if (!io || io->code() == 0)
        return ErrorBoxText(e.what());
    const Cause cause = causeOf(*io, step);
    return std::string(leadOf(step)) + ": " + cause.what + (cause.remedy.empty() ? "" : "; " + cause.remedy);
}

int SayFailure(std::ostream& err, const QString& path, const std::string& text)
{
    // '\n', not std::endl: jobs on several threads write failures, and
    // std::endl's widen fills a cache shared by every stream without a lock.
    err << "grafokhod: " << path.toStdString() << ": " << text << '\n' << std::flush;
    return 2;
}

int SayFailure(std::ostream& err, const QString& path, const std::exception& e, FileStep step)
{
    return SayFailure(err, path, FailureText(e, step));
}

bool RefusedAsInput(std::ostream& err, const QString& input, const QString& output)
{
    if (!SameFile(QFile::encodeName(input).toStdString(), QFile::encodeName(output).toStdString()))
        return false;
    SayFailure(err, output, "это входной файл, он не будет перезаписан");
    return true;
}

std::optional<std::string> OnlyGraphFilesText(const QString& path, const char* option, const std::exception* e)
{
    const std::string local = QFile::encodeName(path).toStdString();
    const std::optional<FileFormat> format = FormatOfPath(local);
    const bool outside = IsOneOf(format, kImportFormats);
    if (!outside && (format == FileFormat::Gph || !e || !notAGraphFile(*e)))
        return std::nullopt;
    const std::string lead = std::string(option) + " читает только файлы графа (.gph)";
    if (!outside)
        return lead + ", а это не файл графа; --import делает файл графа из файла " + SuffixList(kImportFormats);
    const std::string given = path.toStdString();
    return lead + "; файл графа из этого файла сделает команда grafokhod --import " + shellWord(given) + " " +
           shellWord(given.substr(0, given.find_last_of('.')) + ".gph");
}

}  // namespace grafokhod

/*
 * Translates system error codes, and a few codes of the program's own, into a Russian cause and
 * remedy. CauseOf is the central table: it answers simple codes itself and passes missing, denied
 * and size errors to helpers, because their wording also depends on the FileStep. FileFailureText,
 * StreamFailureText and SetFailureText each choose a lead naming the failed action and join it to
 * that cause through withCause. Text for memory and for leftover folders stands apart and does not
 * use the table.
 */
#include "wording/system_errors.h"

#include <cerrno>

#include "files/gph_file.h"

namespace grafokhod {

namespace {

const char* const kOtherFolder = "выберите другую папку";
const char* const kFreeSpace = "освободите место или выберите другой диск";

// Codes with a reason of their own are tested first. What remains, EACCES and EPERM, is a plain
// lack of rights and is told apart only by whether the step was reading.
SystemCause deniedCause(int code, FileStep step)
{
    // When reading, the folder is simply the wrong thing to open, so no remedy is given; when
    // writing, the user can still add a file name.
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

// ENOENT alone does not say what is missing, so the exception's text is compared as well. The two
// strings must match the texts given to InOutError exactly; if one is reworded there, the error
// falls through to the message about a missing folder.
SystemCause missingCause(const InOutError& e, FileStep step)
{
    // The window's own texts tell a missing file from a folder that is
    // there but cannot hold a new file (/proc, /sys).
    if (step == FileStep::Read && std::string(e.what()) == "File not found")
        return {"такого файла нет", "проверьте имя файла"};
    // Here the code is ENOENT but the text speaks of denied access, so EACCES is passed on in
    // place of the original code to get the wording about rights.
    if (std::string(e.what()) == "File access denied")
        return deniedCause(EACCES, step);
    // For MakeFolder the missing part is the parent, so the advice is to create that first.
    return {"папки на этом пути нет",
            step == FileStep::MakeFolder ? "сначала создайте папку, в которой она будет лежать" : "проверьте путь"};
}

// EFBIG has two meanings: on reading it stands for the program's own limit, kOutsideFileLimit, and
// on any other step for the limit on file size set for the process. ENOSPC matches no test and
// reaches the last line.
SystemCause sizeCause(int code, FileStep step)
{
    if (code == EDQUOT)
        return {"исчерпана квота на диске", kFreeSpace};
    if (code == EFBIG && step == FileStep::Read)
        return {"файл больше " + std::to_string(kOutsideFileLimit >> 20) + " МиБ, а столько здесь не читается", ""};
    if (code == EFBIG)
        return {"файл больше, чем разрешает ограничение на размер файлов (ulimit -f)", "снимите ограничение"};
    return {"на диске нет места", kFreeSpace};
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
    // MakeFolder leaves the switch and ends here, which also gives the function a return on every
    // path.
    return "не удалось создать папку";
}

std::string withCause(const std::string& lead, const SystemCause& cause)
{
    // The remedy and its semicolon appear only when there is a remedy: "lead: cause; remedy",
    // otherwise "lead: cause".
    return lead + ": " + cause.what + (cause.remedy.empty() ? "" : "; " + cause.remedy);
}

std::string quoted(const std::string& path)
{
    return "«" + path + "»";
}

}  // namespace

SystemCause CauseOf(const InOutError& e, FileStep step)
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
    case EEXIST:
    // Both codes are listed because a rename onto a folder that is not empty may fail with either
    // one, depending on the file system.
    case ENOTEMPTY:
        return {"там уже есть файл с таким именем", kOtherFolder};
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
    // The cause says "он", so it reads correctly only after a lead that ends in a masculine noun,
    // such as "стандартный ввод" or "стандартный вывод".
    case EBADF:  // standard input or output closed
        return {"он закрыт", ""};
    case EPIPE:
        return {"программа, которая его читала, закрыла канал", ""};
    // The program's own code shares this switch with errno values, so it must differ from each of
    // those listed, or the duplicate label will not compile.
    case kShortGraphFileCode:
        return {"файл короче " + std::to_string(kGraphFileSize) + " байт, это не файл графа", ""};
    // An unlisted code is still shown as a number, so the user has something to search for.
    default:
        return {"ошибка ввода-вывода (код " + std::to_string(e.code()) + ")", ""};
    }
}

std::string FileFailureText(const InOutError& e, FileStep step)
{
    return withCause(leadOf(step), CauseOf(e, step));
}

std::string StreamFailureText(FileStep step, int code)
{
    // Wrapping the bare code lets streams use the same table as files. The empty text matches
    // neither string compared in missingCause.
    const InOutError e("", code);
    return step == FileStep::Read ? withCause("не удалось прочитать стандартный ввод", CauseOf(e, step))
                                  : withCause("не удалось записать стандартный вывод", CauseOf(e, step));
}

std::string OutOfMemoryText(bool limited)
{
    return limited ? "не хватило памяти, которую разрешает ограничение (ulimit -v); снимите ограничение"
                   : "не хватило памяти; закройте другие программы и повторите";
}

// What e.Path() holds depends on the step: the target of a link for DanglingLink, the file for
// WriteFile, the containing folder for MakeHidden. NotAFolder, DanglingLink and NotEmpty refuse
// the destination as it stands, so they return without asking CauseOf. The FileStep passed in the
// other cases selects the wording of the cause, so a new step needs one that fits its action.
std::string SetFailureText(const StagingError& e)
{
    const std::string& path = e.Path();
    switch (e.Step()) {
    case SetStep::NotAFolder:
        return "это не папка";
    case SetStep::DanglingLink:
        return "это символическая ссылка на " + quoted(path) +
               ", а такой папки нет: создайте её или укажите другую папку";
    case SetStep::WriteFile:
        return withCause("не удалось записать файл " + quoted(path) + " набора", CauseOf(e, FileStep::Write));
    case SetStep::NotEmpty:
        return "папка не пуста: выберите новую или пустую папку";
    case SetStep::ReadDestination:
        return withCause("не удалось прочитать папку", CauseOf(e, FileStep::Read));
    case SetStep::MakeHidden:
        return withCause("не удалось создать скрытую папку для набора в папке " + quoted(path),
                         CauseOf(e, FileStep::MakeFolder));
    case SetStep::Lock:
        return withCause("не удалось начать набор в скрытой папке " + quoted(path), CauseOf(e, FileStep::Write));
    case SetStep::MakeSubfolder:
        return withCause("не удалось создать папку " + quoted(path) + " набора", CauseOf(e, FileStep::MakeFolder));
    case SetStep::Name:
        return withCause("не удалось дать набору имя папки", CauseOf(e, FileStep::MakeFolder));
    case SetStep::ReadHidden:
        return withCause("не удалось прочитать скрытую папку набора", CauseOf(e, FileStep::Read));
    case SetStep::Move:
        break;
    }
    return withCause("не удалось перенести " + quoted(path) + " в папку", CauseOf(e, FileStep::MakeFolder));
}

std::string LeftoverText(const LeftoverFolder& leftover)
{
    // Advice to delete the folder is given only when no other run is known to be using it.
    if (leftover.running)
        return leftover.path + ": здесь собирает набор другой запуск grafokhod --generate, он ещё идёт";
    return leftover.path + ": похоже, это остаток прерванного запуска grafokhod --generate; удалите его, если такой "
                           "запуск сейчас не идёт";
}

}  // namespace grafokhod

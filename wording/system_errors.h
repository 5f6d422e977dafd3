// Failures of the system in Russian: the one table of what each system error
// means and what to do about it, for the command line, the staging of an
// exercise set and the windows; a failed step named before its reason.
#pragma once

#include <string>

#include "files/staging_folder.h"
#include "model/errors.h"

namespace grafokhod {

// What the program was doing with a file when the system refused.
enum class FileStep {
    Read,  // reading an input
    Write,  // writing an output
    MakeFolder,  // making a folder with a set of files
};

// What went wrong and what to do about it ("" where nothing helps):
// "на диске нет места", "освободите место или выберите другой диск".
struct SystemCause {
    std::string what;
    std::string remedy;
};

// The cause of the system error e.code() met at step. A few of the
// program's own codes are causes too (a graph file too short, a file too
// large to read).
SystemCause CauseOf(const InOutError& e, FileStep step);

// "не удалось записать файл: на диске нет места; освободите место или
// выберите другой диск": the step, then the cause and its remedy.
std::string FileFailureText(const InOutError& e, FileStep step);

// A read of standard input (step Read) or a write of standard output (Write)
// that failed with the system error code: "не удалось записать стандартный
// вывод: на диске нет места; освободите место или выберите другой диск".
std::string StreamFailureText(FileStep step, int code);

// Memory that ran out: "не хватило памяти; закройте другие программы и
// повторите", or, where a limit of the process's own (ulimit -v, -d) set the
// bound, that the limit is to be lifted.
std::string OutOfMemoryText(bool limited);

// A step of building or placing a set that failed, with its cause: "не
// удалось создать папку «01» набора: на диске нет места; освободите место
// или выберите другой диск"; a destination refused as it stands ("папка не
// пуста: выберите новую или пустую папку").
std::string SetFailureText(const StagingError& e);

// A hidden folder of an earlier run that was not removed, and why: "PATH:
// здесь собирает набор другой запуск grafokhod --generate, он ещё идёт".
std::string LeftoverText(const LeftoverFolder& leftover);

}  // namespace grafokhod

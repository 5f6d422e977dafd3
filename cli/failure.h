// How every form of the command line says a failure: one line on standard
// error, "grafokhod: FILE: text", worded in Russian with what failed and,
// where there is one, what to do.
#pragma once

#include <QString>

#include <exception>
#include <iosfwd>
#include <optional>
#include <string>

#include "wording/system_errors.h"

namespace grafokhod {

// A failure's text: a refusal of the program's own (a format, a limit, a
// folder that is not empty) as it stands; a failed file step in Russian,
// "не удалось записать файл: на диске нет места; освободите место или
// выберите другой диск".
std::string FailureText(const std::exception& e, FileStep step);

// "grafokhod: PATH: text" on err; returns 2, the status of a failure.
int SayFailure(std::ostream& err, const QString& path, const std::string& text);
int SayFailure(std::ostream& err, const QString& path, const std::exception& e, FileStep step);

// Whether the process runs under a limit of its own memory (ulimit -v, -d).
bool MemoryLimited();

// "grafokhod: не хватило памяти; закройте другие программы и повторите" on
// err (with the limit to lift, under one); returns 2.
int SayOutOfMemory(std::ostream& err);

// A failed read of standard input (step Read) or write of standard output
// (Write), code the system's error number, said on err in one line:
// "grafokhod: не удалось записать стандартный вывод: на диске нет места;
// освободите место или выберите другой диск". Returns 2.
int SayStreamFailure(std::ostream& err, FileStep step, int code);

// No form writes over one of its own inputs: true, with the refusal said on
// err, when output names the same file as input (a link or another spelling
// of its path included).
bool RefusedAsInput(std::ostream& err, const QString& input, const QString& output);

// For the forms that read graph files only (option: "--cycle", "--trace",
// "--render"): the sentence that says so and how --import makes a graph
// file of path, when path is named as another tool's file, or when reading
// it failed (e) because it holds something else and its name does not end
// in .gph. Nothing otherwise.
std::optional<std::string> OnlyGraphFilesText(const QString& path, const char* option,
                                              const std::exception* e = nullptr);

}  // namespace grafokhod

#include "cli/failure.h"

#include <QFile>

#include <sys/resource.h>

#include <cctype>
#include <new>
#include <ostream>

#include "exchange/formats.h"
#include "files/gph_file.h"
#include "files/staging_folder.h"
#include "model/errors.h"
#include "wording/format_errors.h"

namespace grafokhod {

namespace {

// path as one word of a shell command: as it stands when it holds nothing a
// shell would read otherwise, else in single quotes.
std::string shellWord(const std::string& path)
{
    // An empty path starts as not plain, so it becomes '' and still counts as one argument.
    bool plain = !path.empty();
    // Bytes from 0x80 up are parts of non-ASCII letters, so a Cyrillic name stays unquoted. The
    // cast matters because isalnum is undefined for negative char values.
    for (const char ch : path)
        plain = plain && (static_cast<unsigned char>(ch) >= 0x80 || std::isalnum(static_cast<unsigned char>(ch)) ||
                          std::string("_-./+,:@%").find(ch) != std::string::npos);
    if (plain)
        return path;
    // Nothing can be escaped inside single quotes, so a quote in the path closes the word, adds an
    // escaped quote and opens it again: a'b becomes 'a'\''b'.
    std::string word = "'";
    for (const char ch : path)
        word += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return word + "'";
}

// Whether reading failed because the file holds something other than a graph file.
bool notAGraphFile(const std::exception& e)
{
    const auto* io = dynamic_cast<const InOutError*>(&e);
    return (io && io->code() == kShortGraphFileCode) ||
           (dynamic_cast<const LimitError*>(&e) && std::string(e.what()) == kBadGraphFile);
}

}  // namespace

std::string FailureText(const std::exception& e, FileStep step)
{
    const auto* io = dynamic_cast<const InOutError*>(&e);
    if (dynamic_cast<const FormatError*>(&e))
        return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return OutOfMemoryText(MemoryLimited());
    if (const auto* staging = dynamic_cast<const StagingError*>(&e))
        return SetFailureText(*staging);
    // A failure the program words itself (a picture or a PDF not written) has no system cause.
    if (!io || io->code() == 0)
        return ErrorBoxText(e.what());
    return FileFailureText(*io, step);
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

bool MemoryLimited()
{
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            return true;
    }
    return false;
}

int SayOutOfMemory(std::ostream& err)
{
    err << "grafokhod: " << OutOfMemoryText(MemoryLimited()) << '\n' << std::flush;
    return 2;
}

int SayStreamFailure(std::ostream& err, FileStep step, int code)
{
    err << "grafokhod: " << StreamFailureText(step, code) << '\n' << std::flush;
    return 2;
}

bool RefusedAsInput(std::ostream& err, const QString& input, const QString& output)
{
    // Both paths are compared in the file system's encoding, as bytes, the form the local file
    // functions take.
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
    if (!outside)
        return grafokhod::OnlyGraphFilesText(option, SuffixList(kImportFormats));
    const std::string given = path.toStdString();
    return OnlyGraphFilesCommandText(option, "grafokhod --import " + shellWord(given) + " " +
                                                 shellWord(given.substr(0, given.find_last_of('.')) + ".gph"));
}

}  // namespace grafokhod

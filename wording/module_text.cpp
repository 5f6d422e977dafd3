/*
 * Words the failures to find or load the GUI module, one line per cause, each led by the program's
 * name and sharing one phrase for the missing part. Paths and the loader's reason are inserted
 * unchanged.
 */
#include "wording/module_text.h"

#include "wording/phrases.h"

namespace grafokhod {

namespace {

// Stands both after "не найдена" and after "загрузить", so a replacement must be feminine and read
// the same in the nominative and the accusative.
constexpr const char* kWhat = "часть программы с окнами и рисунками";

}  // namespace

std::string ModuleNoFolderText()
{
    return std::string("grafokhod: не найдена ") + kWhat + ": система не сказала, в какой папке лежит программа";
}

std::string ModuleMissingText(const std::string& beside, const std::string& installed)
{
    return std::string("grafokhod: не найдена ") + kWhat + ": нет ни " + beside + ", ни " + installed;
}

std::string ModuleCutText(const std::string& path, unsigned long long size)
{
    return "grafokhod: " + path + ": не удалось загрузить " + kWhat + ": файл обрезан (в нём только " +
           CountOf(static_cast<long long>(size), "байт", "байта", "байт") +
           ") — видимо, копирование или установка прервались; установите программу заново";
}

std::string ModuleLoadText(const std::string& path, const std::string& why)
{
    return "grafokhod: " + path + ": не удалось загрузить " + kWhat + ": " + why;
}

}  // namespace grafokhod

// The program run as a process, for the tests of its command line.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

#include "session.h"

namespace grafokhod {

struct ProgramRun {
    int status;  // -1 when it did not end normally
    std::string out;
    std::string err;
};

// The built program with args, in folder, with input on its standard input.
ProgramRun RunProgram(const QStringList& args, const QString& folder = QString(), const QByteArray& input = {},
                      const QProcessEnvironment& env = ProgramEnvironment());

}  // namespace grafokhod

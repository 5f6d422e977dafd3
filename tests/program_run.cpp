/*
 * Runs the built binary once, start to end, and returns its exit code and both output streams.
 */
#include "program_run.h"

#include <QProcess>

namespace grafokhod {

ProgramRun RunProgram(const QStringList& args, const QString& folder, const QByteArray& input,
                      const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    // An empty folder leaves the child in the caller's working directory.
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(GRAFOKHOD_BINARY), args);
    process.write(input);
    // Takes effect once the buffered input is written; without it, a program reading to end of
    // input would keep waiting.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace grafokhod

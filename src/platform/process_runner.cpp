/*
 * Runs other programs through QProcess, either blocking the caller until they end or leaving them
 * on their own.
 */
#include "platform/process_runner.h"

#include <QProcess>
#include <QStandardPaths>

namespace qm::platform {

ProcessResult QtProcessRunner::Run(const QString& program, const QStringList& arguments,
                                   const QProcessEnvironment& environment) {
    ProcessResult result;
    // Only a bare name is turned away here; one with a slash goes on to start(), which gives its
    // own error.
    if (QStandardPaths::findExecutable(program).isEmpty() && !program.contains('/')) {
        result.errors = program + " is not installed";
        return result;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.errors = process.errorString();
        return result;
    }
    result.started = true;
    if (!process.waitForFinished(kTimeLimitMs)) {
        // The second wait lets the killed process go before QProcess is destroyed. exitCode is
        // still -1, so Succeeded() is false.
        process.kill();
        process.waitForFinished();
        result.errors = program + " did not finish";
        return result;
    }
    // A crashed program has no meaningful exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

bool QtProcessRunner::StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace qm::platform

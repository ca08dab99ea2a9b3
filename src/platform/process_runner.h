#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qm::platform {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    QString errors;
    bool Succeeded() const { return started && exitCode == 0; }
};

// Starts other programs, always with an argument list: no shell ever sees
// a path or a name.
class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    // Runs to its end (or a generous time limit) and reports how it ended.
    virtual ProcessResult Run(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment) = 0;
    // Starts and lets it run on its own.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

class QtProcessRunner : public ProcessRunner {
  public:
    ProcessResult Run(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment) override;
    bool StartDetached(const QString& program, const QStringList& arguments) override;

    static constexpr int kTimeLimitMs = 60000;
};

}  // namespace qm::platform

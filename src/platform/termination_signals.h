#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace qm::platform {

// SIGTERM, SIGHUP and SIGINT as events of Qt's loop: the signal handler
// only writes the signal's number into a pipe, and `received` is emitted
// from the loop, where the program may do what it needs to end cleanly.
// One watcher at a time; the signals' default handling comes back when it
// is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The first signal received, 0 while none has come.
    int first() const { return first_; }

  signals:
    void received(int signal);

  private:
    void Drain();

    std::unique_ptr<QSocketNotifier> notifier_;
    int first_ = 0;
};

}  // namespace qm::platform

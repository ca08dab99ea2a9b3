#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace qm::cli {

// A stream over `target` that passes whole lines, each with its control
// characters escaped (EscapedText): a message on standard error can quote a
// game file, a path or an argument without letting its bytes act on the
// terminal. The last line, unfinished, goes out when the stream ends.
class EscapingStream : public std::ostream {
  public:
    explicit EscapingStream(std::ostream& target);
    ~EscapingStream() override;
    EscapingStream(const EscapingStream&) = delete;
    EscapingStream& operator=(const EscapingStream&) = delete;

  private:
    class Lines : public std::streambuf {
      public:
        explicit Lines(std::ostream& target) : target_(target) {}
        void Finish();

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

      private:
        void Put(char c);
        std::ostream& target_;
        std::string line_;
    };
    Lines lines_;
};

}  // namespace qm::cli

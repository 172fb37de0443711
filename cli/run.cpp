#include "cli/run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/entropy.h"
#include "generator/password_generator.h"
#include "platform/output.h"
#include "platform/version_record.h"
#include "platform/wipe.h"

namespace {

using platform::WriteAll;

constexpr std::string_view kProgram = "password-generator-cli";

void Report(int err, std::string_view line) {
  WriteAll(err, std::string(kProgram) + ": " + std::string(line) + "\n");
}

// Exit status after writing `what` to stdout: a reader that has gone (a
// closed pipe, as with `| head -1`) is no failure.
int WriteStatus(int err, int error, std::string_view what) {
  if (error == 0 || error == EPIPE) return 0;
  Report(err, "cannot write " + std::string(what) + ": " + std::strerror(error));
  return 1;
}

void Wipe(std::string& text) {
  platform::Wipe(text.data(), text.size());
  text.clear();
}

// Gathers passwords into large writes, and wipes every byte once written.
class PasswordOutput {
 public:
  explicit PasswordOutput(int fd) : fd_(fd) { buffer_.reserve(kFlushAt + 4 * kMaxLength + 1); }
  ~PasswordOutput() { Wipe(buffer_); }

  // 0, or the errno of a failed write.
  int Add(std::string& password) {
    buffer_ += password;
    buffer_ += '\n';
    Wipe(password);
    return buffer_.size() >= kFlushAt ? Flush() : 0;
  }

  int Flush() {
    const int error = WriteAll(fd_, buffer_);
    Wipe(buffer_);
    return error;
  }

 private:
  static constexpr size_t kFlushAt = 64 * 1024;
  int fd_;
  std::string buffer_;
};

int Generate(const CliRequest& request, int out, int err) {
  if (request.entropy) {
    char line[64];
    std::snprintf(line, sizeof line, "entropy: %.2f bits\n", PasswordEntropyBits(request.options));
    WriteAll(err, line);
  }
  constexpr std::string_view kPasswords = "the passwords";
  PasswordOutput output(out);
  for (int64_t n = 0; n < request.count; ++n) {
    TDadIzi options = request.options;
    int error;
    try {
      // Made in place, not assigned: an assignment would leave a short
      // password whole in the temporary it came in.
      std::string password = GeneratePassword(options);
      error = output.Add(password);
    } catch (const std::exception& e) {
      // No fresh GUIDs: nothing weaker stands in. What is not yet written
      // is dropped; what is, stays, in whole lines.
      Report(err, e.what());
      return 1;
    }
    if (error) return WriteStatus(err, error, kPasswords);
  }
  return WriteStatus(err, output.Flush(), kPasswords);
}

int PrintVersion(int out, int err) {
  const auto version = platform::OwnFileVersion();
  if (!version) {
    Report(err, "no version record in the executable");
    return 1;
  }
  return WriteStatus(err, WriteAll(out, std::string(kProgram) + " " + *version + "\n"),
                     "the version");
}

}  // namespace

int RunCli(std::span<char* const> args, int out, int err) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.error.empty()) {
    Report(err, parsed.error);
    return 2;
  }
  switch (parsed.request.action) {
    case CliRequest::Action::Help:
      return WriteStatus(err, WriteAll(out, HelpText()), "the help");
    case CliRequest::Action::Version:
      return PrintVersion(out, err);
    case CliRequest::Action::Generate:
      break;
  }
  return Generate(parsed.request, out, err);
}

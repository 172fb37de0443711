#include "cli/run.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/arguments.h"
#include "cli/character_rules.h"
#include "cli/entropy.h"
#include "cli/passphrase_marks.h"
#include "cli/rules_plan.h"
#include "cli/spelling.h"
#include "cli/word_list.h"
#include "generator/passphrase.h"
#include "platform/error_text.h"
#include "platform/output.h"
#include "platform/quoted.h"
#include "platform/translation.h"
#include "platform/version_record.h"
#include "platform/wipe.h"

namespace {

using platform::Format;
using platform::Translate;
using platform::WriteAll;

constexpr std::string_view kProgram = "password-generator-cli";

// One line on stderr. What a translation or the system says may hold a line
// feed (translators wrap the help's lines); here it would start a line that
// seems to come from elsewhere, so it shows as the escape Escaped gives it.
void Report(int err, std::string_view line) {
  std::string text = std::string(kProgram) + ": ";
  for (const char c : line) {
    if (c == '\n')
      text += "\\n";
    else
      text += c;
  }
  WriteAll(err, text + "\n");
}

// Exit status after writing to stdout: a reader that has gone (a closed
// pipe, as with `| head -1`) is no failure. `failed` says what could not be
// written, %1 the system's reason.
int WriteStatus(int err, int error, std::string_view failed) {
  if (error == 0 || error == EPIPE) return 0;
  Report(err, Format(Translate(failed), {platform::ErrorText(error)}));
  return 1;
}

void Wipe(std::string& text) {
  platform::Wipe(text.data(), text.size());
  text.clear();
}

// Gathers passwords into large writes, and wipes every byte once written.
class PasswordOutput {
 public:
  // `longest`: the most bytes of one line, its break left out.
  PasswordOutput(int fd, size_t longest) : fd_(fd) { buffer_.reserve(kFlushAt + longest + 1); }
  ~PasswordOutput() { Wipe(buffer_); }

  // 0, or the errno of a failed write. The spelling, when there is one,
  // goes on the line after its password.
  int Add(std::string& password, std::string* spelling) {
    buffer_ += password;
    buffer_ += '\n';
    Wipe(password);
    if (spelling) {
      buffer_ += *spelling;
      buffer_ += '\n';
      Wipe(*spelling);
    }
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

void PrintEntropy(int err, double bits) {
  char line[64];
  std::snprintf(line, sizeof line, "entropy: %.2f bits\n", bits);
  WriteAll(err, line);
}

// Writes `count` of what `draw` makes into `password`, one a line, each
// followed by its spelling when `speller` is given. `longest`: the most bytes
// of a password.
template <typename Draw>
int WriteEach(int64_t count, size_t longest, const Speller* speller, int out, int err,
              const Draw& draw) {
  constexpr const char* kPasswords = platform::TranslatedLater("cannot write the passwords: %1");
  std::string spelling;
  // Reserved at once, as the output's buffer: a spelling is the password.
  if (speller) spelling.reserve(speller->Longest(longest));
  PasswordOutput output(out, longest + (speller ? 1 + spelling.capacity() : 0));
  std::string password;
  for (int64_t n = 0; n < count; ++n) {
    int error;
    try {
      draw(password);
      if (speller) speller->Spell(password, spelling);
      error = output.Add(password, speller ? &spelling : nullptr);
    } catch (const std::system_error& e) {
      // The system's reason follows our own words, which a catalog may have.
      Wipe(password);
      std::string_view what = e.what();
      const std::string reason = ": " + e.code().message();
      if (what.ends_with(reason)) what.remove_suffix(reason.size());
      Report(err, Translate(what) + ": " +
                      (e.code().category() == std::generic_category()
                           ? platform::ErrorText(e.code().value())
                           : platform::Escaped(e.code().message())));
      return 1;
    } catch (const std::exception& e) {
      // No fresh GUIDs: nothing weaker stands in. What is not yet written
      // is dropped; what is, stays, in whole lines.
      Wipe(password);
      Report(err, e.what());
      return 1;
    }
    if (error) return WriteStatus(err, error, kPasswords);
  }
  return WriteStatus(err, output.Flush(), kPasswords);
}

int GenerateByRules(const CliRequest& request, int out, int err) {
  const RulesPlan plan(*request.passwordRules, request.options, request.rules);
  if (request.entropy) PrintEntropy(err, plan.EntropyBits());
  const std::optional<Speller> speller =
      request.spell ? std::optional<Speller>(std::in_place) : std::nullopt;
  // Rules draw ASCII only.
  return WriteEach(request.count, kMaxLength, speller ? &*speller : nullptr, out, err,
                   [&plan](std::string& password) { plan.Draw(password); });
}

int Generate(const CliRequest& request, int out, int err) {
  if (request.passwordRules) return GenerateByRules(request, out, err);
  const CharacterPlan plan(request.options, request.rules);
  if (request.entropy) PrintEntropy(err, plan.EntropyBits());
  // A code point is at most four bytes.
  const std::optional<Speller> speller =
      request.spell ? std::optional<Speller>(std::in_place) : std::nullopt;
  return WriteEach(request.count, 4 * kMaxLength, speller ? &*speller : nullptr, out, err,
                   [&plan](std::string& password) { plan.Draw(password); });
}

int GeneratePassphrases(const CliRequest& request, int out, int err) {
  WordList list;
  if (!request.wordList.empty())
    if (const std::optional<std::string> refused = list.Load(request.wordList)) {
      Report(err, *refused);
      return 2;
    }
  if (const std::optional<std::string> refused =
          list.CheckReadBack(request.words, request.separator, request.capitalize)) {
    Report(err, *refused);
    return 2;
  }
  const WordChoice choice = list.Choice();
  const bool marks = request.rules.each;
  if (marks)
    if (const std::optional<std::string> refused = CheckWordsForMarks(choice.words)) {
      Report(err, *refused);
      return 2;
    }
  if (request.entropy)
    PrintEntropy(err, request.words * Log2(static_cast<double>(list.size())) +
                          (marks ? MarksEntropyBits(request.words, request.capitalize) : 0));
  const size_t longest =
      static_cast<size_t>(request.words) * (choice.longest + request.separator.size()) +
      (marks ? 2 : 0);
  const std::optional<Speller> speller =
      request.spell ? std::optional<Speller>(std::in_place) : std::nullopt;
  return WriteEach(request.count, longest, speller ? &*speller : nullptr, out, err,
                   [&](std::string& passphrase) {
                     GeneratePassphrase(passphrase, choice, request.words, request.separator,
                                        request.capitalize, marks);
                   });
}

int PrintVersion(int out, int err) {
  const auto version = platform::OwnFileVersion();
  if (!version) {
    Report(err, Translate("no version record in the executable"));
    return 1;
  }
  return WriteStatus(err, WriteAll(out, std::string(kProgram) + " " + *version + "\n"),
                     platform::TranslatedLater("cannot write the version: %1"));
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
      return WriteStatus(err, WriteAll(out, HelpText()),
                         platform::TranslatedLater("cannot write the help: %1"));
    case CliRequest::Action::Version:
      return PrintVersion(out, err);
    case CliRequest::Action::Generate:
      break;
  }
  if (parsed.request.words > 0) return GeneratePassphrases(parsed.request, out, err);
  return Generate(parsed.request, out, err);
}

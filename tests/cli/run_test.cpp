// The program's run in-process, where the GUID source can be made to fail
// and the output can be a full disk or a closed pipe.

#include "cli/run.h"

#include <fcntl.h>
#include <unistd.h>
#if defined(_WIN32)
#include <io.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/word_list.h"
#include "generator/random_source.h"
#include "generator/random_source_testing.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "tests/platform/make_catalog.h"

namespace {

bool OpenPipe(int ends[2]) {
#if defined(_WIN32)
  // Binary mode keeps line breaks as written; in text mode they would be translated and the
  // comparisons would fail.
  return _pipe(ends, 1 << 16, _O_BINARY) == 0;
#else
  return pipe(ends) == 0;
#endif
}

// A pipe that stands for stdout or stderr, drained into memory while the run
// writes: what the run prints never reaches a file.
class Capture {
 public:
  Capture() {
    int ends[2];
    if (!OpenPipe(ends)) throw std::system_error(errno, std::generic_category(), "pipe");
    // Set before the thread starts, because the thread reads it.
    readEnd_ = ends[0];
    fd_ = ends[1];
    // A pipe holds a limited amount. Without a reader at work, a run with more output than that
    // would block in its write and never return.
    reader_ = std::thread([this] {
      char buffer[4096];
      for (;;) {
        const auto got = read(readEnd_, buffer, sizeof buffer);
        // Zero comes once the write end is closed and the pipe is empty; an error ends the loop as
        // well.
        if (got <= 0) break;
        text_.append(buffer, static_cast<size_t>(got));
      }
    });
  }
  ~Capture() {
    // Ends the thread if no test asked for the text: destroying a thread that has not been joined
    // terminates the program. The read end can be closed only after that.
    Text();
    close(readEnd_);
  }
  // The descriptor stays with Capture, so callers must not close it. It is -1 once Text has been
  // called, so a second run needs a new Capture.
  int fd() const { return fd_; }
  // Everything written so far; the pipe takes no more after it.
  const std::string& Text() {
    // The close must come before the join, since the reader stops only at the end of the pipe.
    // text_ needs no lock, because it is read only after the thread has ended. A second call finds
    // fd_ at -1 and just returns the text.
    if (fd_ >= 0) {
      close(fd_);
      fd_ = -1;
      reader_.join();
    }
    return text_;
  }

 private:
  int readEnd_ = -1;
  int fd_ = -1;
  std::string text_;
  std::thread reader_;
};

// A pipe whose reader has gone, and no signal for writing into it.
bool OpenPipeWithoutReader(int& writeEnd) {
  int ends[2];
#if !defined(_WIN32)
  // The default action of SIGPIPE would kill the test program; ignored, it lets the write fail
  // with EPIPE instead. The setting stays in force for the tests that follow.
  std::signal(SIGPIPE, SIG_IGN);  // as main does
#endif
  if (!OpenPipe(ends)) return false;
  close(ends[0]);
  // From here the write end belongs to the caller, who closes it.
  writeEnd = ends[1];
  return true;
}

int RunWith(std::initializer_list<std::string> given, int out, int err) {
  std::vector<std::string> storage{"password-generator-cli"};
  storage.insert(storage.end(), given);
  std::vector<char*> args;
  // Pointers are taken only once storage is complete, because adding to it could move the strings.
  // They stay valid until RunCli returns.
  for (std::string& s : storage) args.push_back(s.data());
  return RunCli(args, out, err);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // Text after the last line break would be left out of lines, so it is reported here. Empty
  // output passes and gives no lines.
  EXPECT_EQ(start, text.size()) << "the output does not end with a line break";
  return lines;
}

class RunCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRandomSource();
    SetGuidSource([this] {
      std::array<uint8_t, 16> guid{};
      // The bytes depend only on the count and the position, so every run of a test sees the same
      // GUIDs: number 1 starts 31, 38, 45.
      for (size_t i = 0; i < guid.size(); ++i) guid[i] = static_cast<uint8_t>(taken_ * 31 + i * 7);
      // Compares before counting, so failAt_ = 0 fails the very first GUID. The count goes up even
      // then, so just one request fails; the default is never reached.
      if (taken_++ == failAt_)
        throw std::system_error(ENOSYS, std::generic_category(),
                                "no fresh random bytes from the kernel");
      return guid;
    });
  }
  // The source holds a pointer to this fixture and must be gone before the fixture is.
  void TearDown() override { ResetRandomSource(); }

  uint64_t taken_ = 0;
  uint64_t failAt_ = UINT64_MAX;
  Capture out_, err_;
};

TEST_F(RunCliTest, PrintsOnePasswordPerLineAndNothingElse) {
  ASSERT_EQ(RunWith({"--count", "50", "--length", "15"}, out_.fd(), err_.fd()), 0);
  const std::vector<std::string> lines = Lines(out_.Text());
  ASSERT_EQ(lines.size(), 50u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 15u);
  EXPECT_TRUE(err_.Text().empty()) << "something on stderr";
}

TEST_F(RunCliTest, EntropyGoesToStderrAndNoPasswordWithIt) {
  ASSERT_EQ(RunWith({"--entropy", "-n", "20"}, out_.fd(), err_.fd()), 0);
  // The exact comparison also shows that nothing but the entropy line went to stderr.
  const std::string err = err_.Text();
  EXPECT_EQ(err, "entropy: 90.95 bits\n");
  for (const std::string& line : Lines(out_.Text()))
    EXPECT_EQ(err.find(line), std::string::npos) << "a password is on stderr";
}

TEST_F(RunCliTest, FailingGuidSourceEndsWithStatusOneAndNoPassword) {
  // The first stir; a character of the first password; the third password.
  for (uint64_t failAt : {0u, 5u, 40u}) {
    ResetRandomSource();
    SetUp();
    // taken_ runs on from round to round, so the failing GUIDs must stand in rising order to be
    // reached.
    failAt_ = failAt;
    Capture out, err;
    EXPECT_EQ(RunWith({"--count", "5"}, out.fd(), err.fd()), 1) << "failing GUID " << failAt;
    // Five short passwords do not fill a block, so those already made are still held back when the
    // source fails, and go with it.
    EXPECT_TRUE(out.Text().empty()) << "a password was written, failing GUID " << failAt;
    EXPECT_EQ(err.Text(),
              "password-generator-cli: no fresh random bytes from the kernel: Function not "
              "implemented\n")
        << "failing GUID " << failAt;
  }
}

TEST_F(RunCliTest, RandomnessFailingPartWayLeavesWholeLinesAndStatusOne) {
  // Far enough in that earlier passwords have been written: 64 of these
  // fill a block.
  failAt_ = 1025 * 80;
  EXPECT_EQ(RunWith({"--count", "100", "-l", "1024"}, out_.fd(), err_.fd()), 1);
  const std::vector<std::string> lines = Lines(out_.Text());
  EXPECT_GT(lines.size(), 0u);
  EXPECT_LT(lines.size(), 80u);
  for (const std::string& line : lines) ASSERT_EQ(line.size(), 1024u) << "a cut password";
  EXPECT_EQ(err_.Text(),
            "password-generator-cli: no fresh random bytes from the kernel: Function not "
            "implemented\n");
}

TEST_F(RunCliTest, BadArgumentsGiveStatusTwoAndNoPassword) {
  EXPECT_EQ(RunWith({"--count", "2", "--length", "x"}, out_.fd(), err_.fd()), 2);
  EXPECT_TRUE(out_.Text().empty()) << "a password was written";
  EXPECT_EQ(err_.Text(), "password-generator-cli: --length: 'x' is not a number\n");
  // Arguments are checked before any randomness is used.
  EXPECT_EQ(taken_, 0u) << "a GUID was taken";
}

TEST_F(RunCliTest, ReaderThatHasGoneEndsQuietly) {
  int writeEnd = -1;
  ASSERT_TRUE(OpenPipeWithoutReader(writeEnd));
  // A reader that leaves early, as head does, is no failure, so the status is 0.
  EXPECT_EQ(RunWith({"--count", "100000"}, writeEnd, err_.fd()), 0);
  close(writeEnd);
  EXPECT_TRUE(err_.Text().empty()) << "something on stderr";
  // The test reckons a full run at 16 GUIDs a password, 1,600,000 in all; staying below shows that
  // the run stopped early.
  EXPECT_LT(taken_, 16u * 100000) << "went on after the reader had gone";
}

#if defined(__linux__)
TEST_F(RunCliTest, SlowReaderOfANonBlockingPipeGetsEverything) {
  int ends[2];
  // The flag applies to both ends: a write into the full pipe and a read from the empty one return
  // an error at once instead of waiting.
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  // A pipe of one page, and more than a block of output, read in small sips
  // with pauses.
  ASSERT_GT(fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
  // So many lines cannot fit in 4,096 bytes, so the run has to wait for room again and again.
  constexpr int kCount = 5000;
  size_t lines = 0;
  std::thread reader([&] {
    char sip[4096];
    ssize_t got;
    // Only 0 ends the loop, when the write end is closed. A negative result here mostly means the
    // pipe is empty for now, so the thread sleeps and tries again.
    while ((got = read(ends[0], sip, sizeof sip)) != 0) {
      if (got > 0) lines += static_cast<size_t>(std::count(sip, sip + got, '\n'));
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  });
  const int status = RunWith({"--count", std::to_string(kCount)}, ends[1], err_.fd());
  // Without this close the reader would never see the end, and the join would wait for ever.
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines, size_t{kCount});
  EXPECT_EQ(err_.Text(), "");
}
#endif

TEST_F(RunCliTest, FullDiskIsAnErrorThatSaysWhatWasNotWritten) {
  struct Case {
    std::initializer_list<std::string> args;
    std::string error;
  };
  // Every write to /dev/full fails with "no space left". Three passwords meet that only when the
  // remainder is written at the end, 5,000 already when a block is full.
  const Case kCases[] = {
      {{"--count", "3"}, "cannot write the passwords: No space left on device"},
      {{"--count", "5000"}, "cannot write the passwords: No space left on device"},
      {{"--help"}, "cannot write the help: No space left on device"},
  };
  for (const Case& c : kCases) {
    const int full = open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    Capture err;
    EXPECT_EQ(RunWith(c.args, full, err.fd()), 1) << c.error;
    close(full);
    EXPECT_EQ(err.Text(), "password-generator-cli: " + c.error + "\n");
  }
}

// A file of the test's own, removed at the end.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& text) : path_(testing::TempDir() + name) {
    // Binary mode, so that "\r\n" and broken UTF-8 reach the file byte for byte.
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size())
      throw std::runtime_error("cannot write " + path_);
    std::fclose(file);
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  // Unlike Lines, this keeps what follows the last separator, even if empty: "a.b." gives "a", "b"
  // and "". There is always one part more than there are separators.
  parts.push_back(text.substr(start));
  return parts;
}

TEST_F(RunCliTest, PassphrasesComeFromTheBuiltInList) {
  ASSERT_EQ(RunWith({"--words", "5", "-n", "40", "--separator=.", "--capitalize", "--entropy"},
                    out_.fd(), err_.fd()),
            0);
  // 5 * log2(7776)
  EXPECT_EQ(err_.Text(), "entropy: 64.62 bits\n");
  const WordList list;
  const WordChoice choice = list.Choice();
  // The set holds views, not copies, so list and choice must live as long as it is used.
  const std::set<std::string_view> words(choice.words.begin(), choice.words.end());
  const std::vector<std::string> lines = Lines(out_.Text());
  ASSERT_EQ(lines.size(), 40u);
  for (const std::string& line : lines) {
    const std::vector<std::string> parts = Split(line, '.');
    ASSERT_EQ(parts.size(), 5u) << "not five words";
    for (std::string word : parts) {
      // An empty part fails here as well, its word[0] being the null character.
      ASSERT_TRUE(word[0] >= 'A' && word[0] <= 'Z') << "a word without a capital";
      word[0] = static_cast<char>(word[0] - 'A' + 'a');
      ASSERT_TRUE(words.contains(word)) << "a word from outside the list";
    }
  }
}

TEST_F(RunCliTest, PassphrasesFromAFileAndRefusedFiles) {
  // Two words with Windows line ends. A carriage return left on a word would fail the comparison
  // below.
  const TempFile good("run_test_good.txt", "\xC3\xA9t\xC3\xA9\r\nhiver\r\n");
  ASSERT_EQ(RunWith({"-w", "3", "-n", "30", "-e", "--wordlist", good.path()}, out_.fd(), err_.fd()),
            0);
  // Three words out of two: 3 * log2(2) = 3 bits.
  EXPECT_EQ(err_.Text(), "entropy: 3.00 bits\n");
  for (const std::string& line : Lines(out_.Text()))
    for (const std::string& word : Split(line, ' '))
      ASSERT_TRUE(word == "\xC3\xA9t\xC3\xA9" || word == "hiver") << "a word not in the file";

  const TempFile empty("run_test_empty.txt", "");
  const TempFile repeat("run_test_repeat.txt", "one\ntwo\none\n");
  // The byte C3 opens a two-byte character, and 'o' cannot continue it.
  const TempFile broken("run_test_broken.txt", "one\ntw\xC3o\n");
  struct Case {
    std::string path, error;
  };
  const Case kCases[] = {
      {empty.path(), "--wordlist: the list holds no words"},
      {repeat.path(), "--wordlist: line 3 repeats the word of line 1"},
      {broken.path(), "--wordlist: line 2: the text is not valid UTF-8"},
  };
  for (const Case& c : kCases) {
    // The run with the good file has taken GUIDs already, so the count starts again for the check
    // below.
    taken_ = 0;
    Capture out, err;
    EXPECT_EQ(RunWith({"--words", "4", "--wordlist", c.path}, out.fd(), err.fd()), 2) << c.error;
    EXPECT_TRUE(out.Text().empty()) << "a passphrase was written: " << c.error;
    EXPECT_EQ(err.Text(), "password-generator-cli: " + c.error + "\n");
    EXPECT_EQ(taken_, 0u) << "a GUID was taken: " << c.error;
  }
}

// A catalog is outside input. Its texts reach stderr as one line that a
// terminal shows and never obeys: a translation with escape sequences, a
// carriage return or a bidirectional override stays in English, and a line
// feed, which translators may use, shows as its escape.
TEST_F(RunCliTest, CatalogTextReachesTheTerminalAsOneHarmlessLine) {
  platform::UseCatalog(
      platform::MessageCatalog::Parse(catalog_testing::MakeCatalog({
          {"unknown option %1", "\x1b]0;pwned\x07\x1b[2Junbekannte Option\r\n\xE2\x80\xAE%1"},
          {"ambiguous option %1", "mehrdeutige Option %1\nerror: gefälscht"},
          {"%1: %2 is not a number", "%1: %2 ist keine Zahl"},
      })),
      "de");
  struct Case {
    std::initializer_list<std::string> args;
    const char* want;
  };
  // The second text shows the line feed as a backslash and an n; only the "\n" at its end is a
  // real line break. The third is an ordinary translation, with the option and the quoted value
  // put in for %1 and %2.
  const Case kCases[] = {
      {{"-q"}, "password-generator-cli: unknown option '-q'\n"},
      {{"--no-l"}, "password-generator-cli: mehrdeutige Option '--no-l'\\nerror: gefälscht\n"},
      {{"--count", "x"}, "password-generator-cli: --count: 'x' ist keine Zahl\n"},
  };
  for (const Case& c : kCases) {
    Capture out, err;
    // EXPECT rather than ASSERT, so that a failing case does not leave the test before the catalog
    // is taken out again.
    EXPECT_EQ(RunWith(c.args, out.fd(), err.fd()), 2) << c.want;
    EXPECT_EQ(err.Text(), c.want);
    EXPECT_EQ(out.Text(), "") << c.want;
  }
  // The catalog holds for the whole process; left in place, it would put German into the messages
  // other tests compare.
  platform::UseCatalog(std::nullopt, "");
}

TEST_F(RunCliTest, VersionNeedsTheExecutablesRecord) {
  // This test program carries no version record.
  EXPECT_EQ(RunWith({"--version"}, out_.fd(), err_.fd()), 1);
  EXPECT_TRUE(out_.Text().empty()) << "a password was written";
  EXPECT_EQ(err_.Text(), "password-generator-cli: no version record in the executable\n");
}

}  // namespace

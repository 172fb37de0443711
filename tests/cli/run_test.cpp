// The program's run in-process, where the GUID source can be made to fail
// and the output can be a full disk or a closed pipe.

#include "cli/run.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "generator/random_source.h"
#include "generator/random_source_testing.h"

namespace {

// A file in memory that stands for stdout or stderr.
class Capture {
 public:
  Capture() : fd_(memfd_create("capture", 0)) {}
  ~Capture() { close(fd_); }
  int fd() const { return fd_; }
  std::string Text() const {
    std::string text;
    char buffer[4096];
    ssize_t got;
    for (off_t at = 0; (got = pread(fd_, buffer, sizeof buffer, at)) > 0; at += got)
      text.append(buffer, static_cast<size_t>(got));
    return text;
  }

 private:
  int fd_;
};

int RunWith(std::initializer_list<std::string> given, int out, int err) {
  std::vector<std::string> storage{"password-generator-cli"};
  storage.insert(storage.end(), given);
  std::vector<char*> args;
  for (std::string& s : storage) args.push_back(s.data());
  return RunCli(args, out, err);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the output does not end with a line break";
  return lines;
}

class RunCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRandomSource();
    SetGuidSource([this] {
      std::array<uint8_t, 16> guid{};
      for (size_t i = 0; i < guid.size(); ++i) guid[i] = static_cast<uint8_t>(taken_ * 31 + i * 7);
      if (taken_++ == failAt_)
        throw std::system_error(ENOSYS, std::generic_category(),
                                "no fresh random bytes from the kernel");
      return guid;
    });
  }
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
    failAt_ = failAt;
    Capture out, err;
    EXPECT_EQ(RunWith({"--count", "5"}, out.fd(), err.fd()), 1) << "failing GUID " << failAt;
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
  EXPECT_EQ(taken_, 0u) << "a GUID was taken";
}

TEST_F(RunCliTest, ReaderThatHasGoneEndsQuietly) {
  std::signal(SIGPIPE, SIG_IGN);  // as main does
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_EQ(RunWith({"--count", "100000"}, ends[1], err_.fd()), 0);
  close(ends[1]);
  EXPECT_TRUE(err_.Text().empty()) << "something on stderr";
  EXPECT_LT(taken_, 16u * 100000) << "went on after the reader had gone";
}

TEST_F(RunCliTest, SlowReaderOfANonBlockingPipeGetsEverything) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  // A pipe of one page, and more than a block of output, read in small sips
  // with pauses.
  ASSERT_GT(fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
  constexpr int kCount = 5000;
  size_t lines = 0;
  std::thread reader([&] {
    char sip[4096];
    ssize_t got;
    while ((got = read(ends[0], sip, sizeof sip)) != 0) {
      if (got > 0) lines += static_cast<size_t>(std::count(sip, sip + got, '\n'));
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  });
  const int status = RunWith({"--count", std::to_string(kCount)}, ends[1], err_.fd());
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines, size_t{kCount});
  EXPECT_EQ(err_.Text(), "");
}

TEST_F(RunCliTest, FullDiskIsAnErrorThatSaysWhatWasNotWritten) {
  struct Case {
    std::initializer_list<std::string> args;
    std::string error;
  };
  const Case kCases[] = {
      {{"--count", "3"}, "cannot write the passwords: No space left on device"},
      {{"--count", "5000"}, "cannot write the passwords: No space left on device"},
      {{"--help"}, "cannot write the help: No space left on device"},
  };
  for (const Case& c : kCases) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    Capture err;
    EXPECT_EQ(RunWith(c.args, full, err.fd()), 1) << c.error;
    close(full);
    EXPECT_EQ(err.Text(), "password-generator-cli: " + c.error + "\n");
  }
}

TEST_F(RunCliTest, VersionNeedsTheExecutablesRecord) {
  // This test program carries no version record.
  EXPECT_EQ(RunWith({"--version"}, out_.fd(), err_.fd()), 1);
  EXPECT_TRUE(out_.Text().empty()) << "a password was written";
  EXPECT_EQ(err_.Text(), "password-generator-cli: no version record in the executable\n");
}

}  // namespace

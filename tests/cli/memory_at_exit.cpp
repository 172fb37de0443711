// Runs a program under ptrace until the moment it exits, with its stdout in
// a file that has no name, and then searches every readable page of its memory for
// the lines it wrote: no piece of a password may be left behind. It says
// how many passwords it found and where, never what they are.
//
//   memory_at_exit [--across=TEXT] [--lines-from=FILE] PROGRAM [ARGUMENT]...
//
// With --across only the pieces that hold TEXT count: a passphrase's words
// are public, in the program's own word list, and only where two words meet
// across their separator is a piece the passphrase's alone.
//
// With --lines-from the passwords are the lines of FILE as it is when the
// program exits (a window's passwords, read from the clipboard by whoever
// drives it), and they are looked for as UTF-16 too, a window toolkit's own.
//
// Status 0: none found; 1: found, or the run went wrong; 77: this machine
// lets no process read another's memory (not root, no user namespaces).

#include <fcntl.h>
#include <sched.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kSkip = 77;
// Short enough that a password left half wiped is still found; long enough
// (74^8, some 2^49 values, from the default characters) that no piece turns
// up by chance in the few hundred megabytes searched.
constexpr size_t kPiece = 8;
// The sanitizers' shadow memory: terabytes of untouched pages, no password.
constexpr uint64_t kLargestRegion = uint64_t{1} << 30;

bool WriteFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool done = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return done;
}

// Root in a user namespace of our own: enough to read the memory of a
// process that has made itself not dumpable, as long as it runs in there.
bool EnterOwnUserNamespace() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  return unshare(CLONE_NEWUSER) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
         WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// A file for the passwords that nobody else can open, nor find left over if
// this run is killed: it loses its name at once.
int NamelessFile() {
  const char* tmp = getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/memory-at-exit.XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd >= 0) unlink(path.c_str());
  return fd;
}

// The lines of the file, read from its start.
std::vector<std::string> Lines(int fd) {
  std::string text;
  char buffer[65536];
  ssize_t got;
  for (off_t at = 0; (got = pread(fd, buffer, sizeof buffer, at)) > 0; at += got)
    text.append(buffer, static_cast<size_t>(got));
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Starts `args` traced, stopped before its first instruction, stdout to `out`.
pid_t StartTraced(char** args, int out) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (dup2(out, STDOUT_FILENO) < 0) _exit(126);
  close(out);
  // LeakSanitizer stops the world with ptrace, which a traced process
  // cannot; the program's other tests check for leaks.
  std::string asan = "detect_leaks=0";
  if (const char* given = getenv("ASAN_OPTIONS")) asan = std::string(given) + ":" + asan;
  setenv("ASAN_OPTIONS", asan.c_str(), 1);
  ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
  raise(SIGSTOP);
  execv(args[0], args);
  _exit(127);
}

// Lets the traced process run until it is about to exit. False when it
// ended some other way.
bool RunToExit(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return false;
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  int signal = 0;
  for (;;) {
    ptrace(PTRACE_CONT, pid, nullptr, signal);
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return false;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) return true;
    // Our own stops (the exec) are swallowed, the program's signals passed on.
    signal = WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
  }
}

struct Region {
  uint64_t start, end;
  std::string name;
};

std::vector<Region> ReadableRegions(pid_t pid) {
  std::vector<Region> regions;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, name;
    fields >> range >> perms >> offset >> device >> inode;
    std::getline(fields >> std::ws, name);
    const size_t dash = range.find('-');
    const uint64_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const uint64_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (perms[0] != 'r' || end - start > kLargestRegion || name == "[vvar]" || name == "[vsyscall]")
      continue;
    // The sanitizers' runtime keeps buffers of its own (Debian 13's kept a
    // piece of one password in 100 with --spell), and the shipped program
    // carries no such library.
    if (name.find("/libasan.so") != std::string::npos ||
        name.find("/libubsan.so") != std::string::npos)
      continue;
    regions.push_back({start, end, name.empty() ? "anonymous" : name});
  }
  return regions;
}

class PieceFinder {
 public:
  // Every run of `length` bytes of every line stands for its line; of the
  // first `acrossLines` lines only the runs that hold `across`.
  PieceFinder(const std::vector<std::string>& lines, size_t length, std::string_view across,
              size_t acrossLines)
      : length_(length) {
    for (size_t i = 0; i < lines.size(); ++i)
      for (size_t at = 0; at + length <= lines[i].size(); ++at) {
        const std::string_view piece = std::string_view(lines[i]).substr(at, length);
        if (i < acrossLines && !across.empty() && piece.find(across) == std::string_view::npos)
          continue;
        pieces_.emplace(piece, i);
        starts_[Start(piece.data())] = true;
      }
  }

  // The lines that have a piece in `bytes`.
  std::set<size_t> Find(std::string_view bytes) const {
    std::set<size_t> found;
    // Most of the memory is zeros or starts no piece: one look-up a byte.
    for (size_t at = 0; at + length_ <= bytes.size(); ++at) {
      if (!starts_[Start(bytes.data() + at)]) continue;
      const auto hit = pieces_.find(bytes.substr(at, length_));
      if (hit != pieces_.end()) found.insert(hit->second);
    }
    return found;
  }

 private:
  static uint16_t Start(const char* piece) {
    return static_cast<uint16_t>(static_cast<uint8_t>(piece[0]) << 8 |
                                 static_cast<uint8_t>(piece[1]));
  }

  size_t length_;
  std::unordered_map<std::string_view, size_t> pieces_;
  std::array<bool, 1 << 16> starts_{};
};

// Reads a region a block at a time, each block overlapping the last by one
// piece less a byte, so that no piece falls between two.
void SearchRegion(int mem, const Region& region, size_t overlap, const PieceFinder& finder,
                  std::map<std::string, std::set<size_t>>& found, uint64_t& bytesRead) {
  constexpr size_t kBlock = 1 << 20;
  std::string block(kBlock, '\0');
  for (uint64_t at = region.start; at < region.end;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, region.end - at));
    const ssize_t got = pread(mem, block.data(), want, static_cast<off_t>(at));
    if (got <= 0) {
      at += 4096;  // a page that cannot be read, as a guard page
      continue;
    }
    bytesRead += static_cast<uint64_t>(got);
    const auto hits = finder.Find(std::string_view(block).substr(0, static_cast<size_t>(got)));
    found[region.name].insert(hits.begin(), hits.end());
    at += static_cast<uint64_t>(got) > overlap ? static_cast<uint64_t>(got) - overlap
                                               : static_cast<uint64_t>(got);
  }
}

// A line of UTF-8 as UTF-16, little-endian; bytes that are not UTF-8 are
// taken one for one, as Latin-1.
std::string Utf16(std::string_view utf8) {
  std::string out;
  const auto put = [&out](uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  };
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[at]);
    const size_t length = lead < 0x80       ? 1
                          : lead >> 5 == 6  ? 2
                          : lead >> 4 == 14 ? 3
                          : lead >> 3 == 30 ? 4
                                            : 1;
    uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    if (at + length > utf8.size()) break;
    for (size_t i = 1; i < length; ++i)
      point = point << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3F);
    at += length;
    if (point >= 0x10000) {
      put(0xD800 + ((point - 0x10000) >> 10));
      put(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      put(point);
    }
  }
  return out;
}

std::vector<std::string> LinesOf(const char* path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view across;
  const char* linesFrom = nullptr;
  for (; argc >= 2 && std::string_view(argv[1]).starts_with("--"); --argc, ++argv) {
    const std::string_view option = argv[1];
    if (option.starts_with("--across="))
      across = option.substr(std::strlen("--across="));
    else if (option.starts_with("--lines-from="))
      linesFrom = argv[1] + std::strlen("--lines-from=");
    else
      break;
  }
  if (argc < 2) {
    std::cerr
        << "usage: memory_at_exit [--across=TEXT] [--lines-from=FILE] PROGRAM [ARGUMENT]...\n";
    return 1;
  }
  if (geteuid() != 0 && !EnterOwnUserNamespace()) {
    std::cerr << "SKIP: neither root nor a user namespace: no memory of another process to read\n";
    return kSkip;
  }
  const int out = NamelessFile();
  if (out < 0) {
    std::cerr << "FAIL: no file for the output: " << std::strerror(errno) << '\n';
    return 1;
  }
  // In full, to be long enough to be found on the stack below.
  std::string program = std::filesystem::absolute(argv[1]);
  argv[1] = program.data();
  const pid_t pid = StartTraced(argv + 1, out);
  int result = 1;
  if (!RunToExit(pid)) {
    std::cerr << "FAIL: the program did not reach its exit under the tracer\n";
  } else {
    const std::vector<std::string> lines = linesFrom ? LinesOf(linesFrom) : Lines(out);
    size_t shortest = kPiece;
    for (const std::string& line : lines) shortest = std::min(shortest, line.size());
    const int mem = open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY);
    if (lines.empty() || shortest < kPiece) {
      std::cerr << "FAIL: " << lines.size() << " lines written, shortest " << shortest
                << ": nothing to search for\n";
    } else if (mem < 0) {
      std::cerr << "FAIL: cannot read the program's memory: " << std::strerror(errno) << '\n';
    } else {
      // The program's path sits in its arguments on the stack: finding it
      // there shows that the search sees what is there. Its name is also
      // among the binary's read-only strings, which prove nothing.
      std::vector<std::string> wanted = lines;
      wanted.push_back(argv[1]);
      const PieceFinder finder(wanted, kPiece, across, lines.size());
      std::map<std::string, std::set<size_t>> found;
      uint64_t bytesRead = 0;
      const std::vector<Region> regions = ReadableRegions(pid);
      for (const Region& region : regions)
        SearchRegion(mem, region, kPiece - 1, finder, found, bytesRead);
      if (linesFrom) {
        std::vector<std::string> wide;
        for (const std::string& line : lines) wide.push_back(Utf16(line));
        const PieceFinder wideFinder(wide, 2 * kPiece, {}, 0);
        std::map<std::string, std::set<size_t>> wideFound;
        uint64_t wideRead = 0;
        for (const Region& region : regions)
          SearchRegion(mem, region, 2 * kPiece - 1, wideFinder, wideFound, wideRead);
        for (const auto& [name, hits] : wideFound)
          if (!hits.empty()) found[name + " (UTF-16)"].insert(hits.begin(), hits.end());
      }
      close(mem);
      std::set<size_t> passwords;
      for (const auto& [name, hits] : found)
        for (const size_t line : hits)
          if (line < lines.size()) passwords.insert(line);
      const auto onStack = found.find("[stack]");
      if (onStack == found.end() || !onStack->second.contains(lines.size())) {
        std::cerr << "FAIL: the search (" << bytesRead
                  << " bytes) did not find the program's own path on its stack\n";
      } else if (!passwords.empty()) {
        std::cerr << "FAIL: pieces of " << passwords.size() << " of " << lines.size()
                  << " passwords in memory at exit, in:";
        // Each region with the passwords found there, by their number (from 1).
        for (const auto& [name, hits] : found) {
          std::string numbers;
          for (const size_t line : hits)
            if (line < lines.size())
              numbers += (numbers.empty() ? "" : ",") + std::to_string(line + 1);
          if (!numbers.empty()) std::cerr << ' ' << name << " [" << numbers << ']';
        }
        std::cerr << '\n';
      } else {
        std::cout << "none of " << lines.size() << " passwords in " << bytesRead
                  << " bytes of memory at exit\n";
        result = 0;
      }
    }
  }
  ptrace(PTRACE_CONT, pid, nullptr, 0);
  int status = 0;
  waitpid(pid, &status, 0);
  if (result == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    std::cerr << "FAIL: the program ended with status " << status << '\n';
    result = 1;
  }
  close(out);
  return result;
}

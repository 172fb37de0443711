/*
 * Finds out whether an X server answers, by connecting without blocking, sending a set-up request
 * and waiting for something to read. AskXDisplay fixes one deadline, which the polls on all
 * addresses share, and goes by local socket or by TCP; both ways pass each address to Ask.
 * NotReached moves the search on to the next address, while Silent or Answered ends it.
 */
#include "toolkit/qt/x_display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Owns the descriptor and closes it on every return from Ask; copying is barred because two owners
// would close it twice. A failed socket call's -1 is held but not closed.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Stops at 0, because poll takes a negative time as waiting for ever; with 0 it looks once and
  // returns.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket until the deadline; false on time out.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  pollfd watched{fd, events, 0};
  for (;;) {
    // The time left is worked out anew each round, so signals that interrupt poll do not lengthen
    // the wait.
    const int ready = poll(&watched, 1, MillisecondsLeft(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// The set-up request of the X protocol, version 11.0, little-endian, with
// no authorisation: any server answers it, if only to refuse it.
constexpr std::array<unsigned char, 12> kSetupRequest = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

XDisplayReply Ask(int family, const sockaddr* address, socklen_t length,
                  Clock::time_point deadline) {
  const Socket socket_(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int fd = socket_.fd();
  if (fd < 0) return XDisplayReply::NotReached;
  if (connect(fd, address, length) != 0) {
    // A local server whose queue of connections is full takes no more.
    if (errno == EAGAIN) return XDisplayReply::Silent;
    if (errno != EINPROGRESS) return XDisplayReply::NotReached;
    if (!WaitFor(fd, POLLOUT, deadline)) return XDisplayReply::Silent;
    int error = 0;
    socklen_t size = sizeof error;
    // poll also reports a failed connection as ready, so only SO_ERROR tells whether the connect
    // succeeded.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
      return XDisplayReply::NotReached;
  }
  // MSG_NOSIGNAL turns a connection closed by the server into an error here instead of a SIGPIPE
  // that would end the program.
  if (send(fd, kSetupRequest.data(), kSetupRequest.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(kSetupRequest.size()))
    return XDisplayReply::NotReached;
  // A reply, a refusal or a closed connection all come back as readable.
  return WaitFor(fd, POLLIN, deadline) ? XDisplayReply::Answered : XDisplayReply::Silent;
}

XDisplayReply AskLocal(int number, Clock::time_point deadline) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  // As xcb: the abstract socket of that name first, then the file.
  for (const bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The abstract name starts with a zero byte and is measured by length; the file's path ends
    // with one. Both zeros come from the cleared address. For display 0 the path has 17
    // characters, so both forms count 18 bytes: 1 + 17 and 17 + 1.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               path.size() + (abstract ? 0 : 1));
    const XDisplayReply reply =
        Ask(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline);
    if (reply != XDisplayReply::NotReached) return reply;
  }
  return XDisplayReply::NotReached;
}

XDisplayReply AskOverTcp(const std::string& host, int number, Clock::time_point deadline) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(6000 + number).c_str(), &hints, &found) != 0)
    return XDisplayReply::NotReached;
  XDisplayReply reply = XDisplayReply::NotReached;
  // A host may have several addresses; they are tried in turn until one is reached.
  for (const addrinfo* at = found; at != nullptr && reply == XDisplayReply::NotReached;
       at = at->ai_next)
    reply = Ask(at->ai_family, at->ai_addr, at->ai_addrlen, deadline);
  freeaddrinfo(found);
  return reply;
}

}  // namespace

XDisplayReply AskXDisplay(const XDisplayAddress& address, std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  return address.host.empty() ? AskLocal(address.number, deadline)
                              : AskOverTcp(address.host, address.number, deadline);
}

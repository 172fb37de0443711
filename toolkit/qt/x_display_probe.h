#pragma once

#include <chrono>

#include "toolkit/qt/session_checks.h"

// Qt's xcb waits for the X server's answer to its connection without a
// bound: a socket that takes connections and never answers would keep the
// program on, silent and without a window. So the server is asked first.

enum class XDisplayReply {
  Answered,    // it answered the connection set-up (even with a refusal)
  Silent,      // it took the connection, or let it hang, and said nothing
  NotReached,  // nothing listens there: Qt's own attempt says so at once
};

// Opens a connection to the server as xcb would (the abstract socket, then
// the socket file, or TCP), sends the set-up request without authorisation
// and waits up to `bound` in all for any reply.
XDisplayReply AskXDisplay(const XDisplayAddress& address, std::chrono::milliseconds bound);

inline constexpr std::chrono::milliseconds kXDisplayAnswerBound{5000};

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Runs `action`, which must throw `Error` with `message` in its text; `what`
// names the table's row.
template <class Error, class Action>
void ExpectErrorSaying(const char* what, Action action, std::string_view message) {
  try {
    action();
    ADD_FAILURE() << what << ": read without an error";
  } catch (const Error& error) {
    EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos)
        << what << ": got \"" << error.what() << "\"";
  }
}

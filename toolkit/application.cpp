// What TApplication does the same in every face.

#include "toolkit/application.h"

#include <algorithm>

TApplication* Application = nullptr;

std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown error";
  }
}

void TApplication::RemoveForm(const TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

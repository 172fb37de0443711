// What TApplication does the same in every face.

#include "toolkit/application.h"

#include <algorithm>

TApplication* Application = nullptr;

void TApplication::RemoveForm(const TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

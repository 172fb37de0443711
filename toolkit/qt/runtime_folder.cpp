#include "toolkit/qt/runtime_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The private folder, empty when the session named its own.
std::string ownFolder;

}  // namespace

void ProvideRuntimeFolder() {
  const char* given = std::getenv("XDG_RUNTIME_DIR");
  if ((given != nullptr && *given != '\0') || !ownFolder.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string path =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/password-generator-XXXXXX";
  // mkdtemp makes it readable by its owner only, as Qt requires of the folder.
  if (mkdtemp(path.data()) == nullptr) return;  // Qt makes its own, as it would have
  ownFolder = path;
  setenv("XDG_RUNTIME_DIR", ownFolder.c_str(), 1);
  std::atexit(RemoveRuntimeFolder);
}

void RemoveRuntimeFolder() {
  if (ownFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(ownFolder, ignored);
  ownFolder.clear();
}

void WithSessionRuntimeFolder(const std::function<void()>& start) {
  if (ownFolder.empty()) return start();
  unsetenv("XDG_RUNTIME_DIR");
  start();
  setenv("XDG_RUNTIME_DIR", ownFolder.c_str(), 1);
}

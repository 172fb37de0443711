// Writes the shells' completions of the command line into a folder, as the
// package installs them: bash's, zsh's and fish's.

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/completions.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    std::string text;
  } kFiles[] = {
      {"password-generator-cli", BashCompletion()},
      {"_password-generator-cli", ZshCompletion()},
      {"password-generator-cli.fish", FishCompletion()},
  };
  for (const auto& file : kFiles) {
    std::ofstream out(folder + "/" + file.name, std::ios::binary);
    out << file.text;
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot write %s/%s\n", argv[0], folder.c_str(), file.name);
      return 1;
    }
  }
  return 0;
}

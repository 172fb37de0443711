// Build-time tool: writes the executable's version record, laid out as a
// Windows VS_VERSIONINFO block, for the build to put into its own section.
//
//   make_version_record --output FILE --file-version 2.0.0.7
//                       [--product-version 0.0.0.0] [--string Key=Value]...

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/tools/version_record_writer.h"

namespace {

int Run(int argc, char** argv) {
  platform::VersionRecordValues values;
  std::string output;
  bool haveFileVersion = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Each option takes a value, so one in last place fails here, before its name is looked at.
    if (i + 1 == argc) throw std::invalid_argument("missing the value of " + option);
    const std::string value = argv[++i];
    if (option == "--output") {
      output = value;
    } else if (option == "--file-version") {
      values.fileVersion = platform::ParseVersion(value);
      haveFileVersion = true;
    } else if (option == "--product-version") {
      values.productVersion = platform::ParseVersion(value);
    } else if (option == "--string") {
      const auto eq = value.find('=');
      if (eq == std::string::npos)
        throw std::invalid_argument("--string wants Key=Value, got \"" + value + "\"");
      // Splits at the first "=", so "Comments=a=b" gives the key "Comments" and the value "a=b".
      // The key is checked later, in BuildVersionRecord.
      values.strings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  // The product version may be left out and then stays 0.0.0.0.
  if (output.empty() || !haveFileVersion)
    throw std::invalid_argument("--output and --file-version are required");

  // Built before the output is opened, so a bad key or value throws without truncating an existing
  // file.
  const auto record = platform::BuildVersionRecord(values);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(record.data()),
            static_cast<std::streamsize>(record.size()));
  // Closing flushes the buffered bytes, so the one check below covers a failed open, write or
  // flush.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + output + ": " + std::strerror(errno));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    // A failure becomes one line on the error stream and exit status 1, by which the build can
    // tell that no usable record was written.
    std::cerr << "make_version_record: " << e.what() << '\n';
    return 1;
  }
}

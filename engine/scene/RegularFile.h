#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace hc {

// A file that is refused before or while it is read; the message says why.
class FileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole regular file of at most `maxBytes` bytes. Folders, devices
// (/dev/zero) and pipes are refused without waiting on them, and a file over
// the limit is refused before its contents are read.
std::string readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace hc

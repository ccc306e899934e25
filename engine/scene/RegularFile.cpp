/*
 * Opens the file once, checks its kind and size on the open descriptor, and then reads until the
 * system reports the end. The reported size only sets the first buffer and allows an early
 * refusal; the limit is checked again against what was really read. The descriptor is closed by
 * its owner's destructor on each way out, including the throws.
 */
#include "engine/scene/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hc {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string tooLarge(std::size_t maxBytes) {
  return "the file is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // O_NONBLOCK: opening a pipe must not wait for a writer before it is refused.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0)
    throw FileRefused(std::string("the file cannot be read (") + std::strerror(errno) + ")");
  struct stat info {};
  // Asking the descriptor and not the path means that the file checked is the file read, even if
  // the name is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    throw FileRefused("not a regular file (a folder, a device or a pipe)");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw FileRefused(tooLarge(maxBytes));
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  for (;;) {  // the file may grow or shrink while it is read
    // A full buffer does not prove the end of the file. With 10 bytes and a limit of 10, the
    // buffer grows to 4106, the next read returns 0 and the loop ends.
    if (got == text.size()) {
      if (text.size() > maxBytes) throw FileRefused(tooLarge(maxBytes));
      text.resize(text.size() + 4096);
    }
    const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileRefused(std::string("reading failed (") + std::strerror(errno) + ")");
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Growing by 4096 can take the buffer past the limit, so the bytes received are measured once
  // more.
  if (got > maxBytes) throw FileRefused(tooLarge(maxBytes));
  text.resize(got);
  return text;
}

}  // namespace hc

#pragma once

#include <stdexcept>
#include <string>

namespace hc {

// A scene file that cannot be loaded: which file, where in it (a JSON pointer)
// and what is wrong, as one sentence.
class SceneError : public std::runtime_error {
 public:
  SceneError(std::string file, std::string pointer, std::string message)
      : std::runtime_error(file + ": at " + (pointer.empty() ? "/" : pointer) + ": " + message),
        file_(std::move(file)),
        pointer_(std::move(pointer)),
        message_(std::move(message)) {}

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  std::string pointer_;
  std::string message_;
};

}  // namespace hc

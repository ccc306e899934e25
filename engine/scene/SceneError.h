#pragma once

#include <stdexcept>
#include <string>

namespace hc {

// A scene file that cannot be loaded: which file, where in it (a JSON pointer)
// and what is wrong, as one sentence.
class SceneError : public std::runtime_error {
 public:
  SceneError(std::string file, std::string pointer, std::string message)
      : std::runtime_error(
            oneLine(file + ": at " + (pointer.empty() ? "/" : pointer) + ": " + message)),
        file_(std::move(file)),
        pointer_(std::move(pointer)),
        message_(std::move(message)) {}

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& message() const { return message_; }

 private:
  // Keys and values quoted from a hostile file may hold line breaks and
  // terminal controls; the report stays one printable line.
  static std::string oneLine(std::string text) {
    std::string out;
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
        out += c;
        continue;
      }
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[(c >> 4) & 0xf];
      out += kHex[c & 0xf];
    }
    return out;
  }

  std::string file_;
  std::string pointer_;
  std::string message_;
};

// `base` extended by one key or index, escaped as JSON pointers escape them.
inline std::string jsonPointerTo(const std::string& base, const std::string& key) {
  std::string out = base + "/";
  for (const char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace hc

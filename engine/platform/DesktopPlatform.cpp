/*
 * Checks a link, then hands it to xdg-open as a separate process, so the game does not wait for
 * the browser. A refused link or failed start ends in a warning, not an error for the caller.
 */
#include "engine/platform/DesktopPlatform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/runtime/Log.h"

extern char** environ;

namespace hc {
namespace {

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() > prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

bool isControl(char c) {
  // The cast matters because a negative char is undefined for the cctype functions.
  return std::iscntrl(static_cast<unsigned char>(c)) != 0;
}

bool isWebLink(const std::string& url) {
  const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
  return web && std::none_of(url.begin(), url.end(), isControl);
}

// Keeps a refused link on its one log line.
std::string printable(std::string text) {
  std::replace_if(text.begin(), text.end(), isControl, '?');
  return text;
}

// Starts xdg-open with its output silenced (stdout carries the game's log) and
// reaps it in the background. Returns 0 or the errno of the failed start.
int launchOpener(const std::string& url) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // argv takes writable char pointers, hence the local copies.
  std::string program = "xdg-open";
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, "xdg-open", &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  // Someone must wait for the child or it stays a zombie; a detached thread does so without
  // holding up the frame.
  if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return error;
}

}  // namespace

void DesktopPlatform::openUrl(const std::string& url) {
  if (!isWebLink(url)) {
    log_.warning("Platform: not opening \"" + printable(url) +
                 "\": only http and https links are opened");
    return;
  }
  // An accepted link has no control characters, so it is logged unchanged.
  if (const int error = launchOpener(url))
    log_.warning("Platform: could not start xdg-open for " + url + " (" + std::strerror(error) +
                 ")");
}

}  // namespace hc

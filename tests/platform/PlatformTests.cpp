/*
 * Exercises the two platform implementations: the headless one turns requests into text lines and
 * state that can be read back, while the desktop one keeps spinner and cursor state and passes web
 * links to xdg-open. The link tests put a script of that name first on PATH and read back the
 * arguments it received. Another test checks that quitting saves the attached store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Store.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;
using namespace hc;

namespace {

TEST(HeadlessPlatform, RecordsEachRequestAsALine) {
  HeadlessPlatform platform;
  platform.openUrl("https://example.org/more-games");
  platform.startActivitySpinner(SpinnerStyle::Large);
  platform.stopActivitySpinner();
  platform.setCursorLocked(true);
  platform.setCursorLocked(false);
  platform.quit();
  EXPECT_EQ(platform.calls(), (std::vector<std::string>{
                                  "openUrl https://example.org/more-games", "spinner large",
                                  "spinner stopped", "cursor locked", "cursor unlocked", "quit"}));
  EXPECT_TRUE(platform.quitRequested());
  EXPECT_FALSE(platform.cursorLocked());
}

TEST(HeadlessPlatform, ReachabilityIsSettable) {
  HeadlessPlatform platform;
  EXPECT_TRUE(platform.isInternetReachable());
  platform.setInternetReachable(false);
  EXPECT_FALSE(platform.isInternetReachable());
}

TEST(Platform, ACleanQuitSavesTheStore) {
  const fs::path dir =
      fs::temp_directory_path() / ("hc-platform-quit-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  Log log;
  {
    // The inner scope closes this store before the check below opens another on the same folder.
    Store store(dir, log);
    HeadlessPlatform platform;
    platform.setStore(&store);
    store.setInt("level", 5);
    // Nothing here calls flush(), and a store does not save when destroyed, so the 5 read back
    // must have been written by quit().
    platform.quit();
  }
  EXPECT_EQ(Store(dir, log).getInt("level", 0), 5);
  fs::remove_all(dir);
}

TEST(DesktopPlatform, KeepsSpinnerAndCursorStateForTheWindow) {
  Log log;
  DesktopPlatform platform(log);
  platform.startActivitySpinner(SpinnerStyle::Large);
  EXPECT_EQ(platform.activitySpinner(), SpinnerStyle::Large);
  platform.stopActivitySpinner();
  EXPECT_FALSE(platform.activitySpinner().has_value());
  platform.setCursorLocked(true);
  EXPECT_TRUE(platform.cursorLocked());
  EXPECT_TRUE(platform.isInternetReachable());
}

// A stand-in xdg-open on PATH writes down the arguments it was given.
class DesktopLinkTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path opener = dir_ / "xdg-open";
    // The script writes the argument count and then each argument on its own line. It writes under
    // a temporary name and renames it, so a reader that waits for the final name never finds a
    // half-written note.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\"\n"
                             "mv \"$0.args.tmp\" \"$0.args\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // The stand-in runs in its own process; wait for its note.
  std::string argumentsSeen() const {
    const fs::path note = dir_ / "xdg-open.args";
    // Polls for at most 500 x 10 ms, about five seconds. If no note appears, the stream fails to
    // open and the result is an empty string.
    for (int i = 0; i < 500 && !fs::exists(note); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(note);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_ = fs::temp_directory_path() / ("hc-desktop-link-" + std::to_string(::getpid()));
  std::string oldPath_;
  Log log_;
};

TEST_F(DesktopLinkTest, AWebLinkReachesTheOpenerAsOneArgument) {
  DesktopPlatform platform(log_);
  // A shell would split this at the space and run the parts in $( ) and backticks; the count of 1
  // and the unchanged text show that none was involved.
  const std::string url = "https://example.org/a b;$(touch pwned)`id`&x='1'";
  platform.openUrl(url);
  EXPECT_EQ(argumentsSeen(), "1\n" + url + "\n");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopLinkTest, OtherLinksAreRefusedWithALogLine) {
  DesktopPlatform platform(log_);
  // These include an option-like word, an allowed scheme with no host, and a web link with a line
  // break, so checking the prefix alone is not enough.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://",
                          "ftp://example.org", "https://example.org/\nsecond line"}) {
    log_.clear();
    platform.openUrl(url);
    ASSERT_EQ(log_.size(), 1u) << url;
    EXPECT_NE(log_.lines()[0].find("only http and https"), std::string::npos);
    // The refused link's line break must not reach the log, or one refusal would look like two
    // entries.
    EXPECT_EQ(log_.lines()[0].find('\n'), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(dir_ / "xdg-open.args"));
}

}  // namespace

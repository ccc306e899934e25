// The game as a process beside others: a second copy on the same progress,
// and the signals that end a run from outside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "tests/e2e/GameProcess.h"

namespace {

using namespace hc::e2e;

class GameProcessTest : public ProcessTest {
 protected:
  fs::path file() const { return dir_ / "data" / "progress.db"; }
  // A copy that saves level 4 as it starts, then plays on for a long while.
  std::unique_ptr<GameProcess> startFirstCopy() {
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    auto game = std::make_unique<GameProcess>(
        dir_, "first",
        std::vector<std::string>{"--headless", "--frames", "4000000000", "--scene",
                                 HC_E2E_FIXTURES "/saves_level_four.json", "--data-dir",
                                 (dir_ / "data").string()});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (storedValue(file(), "level") != 4 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(storedValue(file(), "level"), 4) << "the first copy never saved";
    return game;
  }
  bool anySetAside() const {
    for (const auto& e : fs::directory_iterator(dir_ / "data"))
      if (e.path().filename().string().starts_with("progress.db.corrupt-")) return true;
    return false;
  }
};

TEST_F(GameProcessTest, ASecondCopyIsRefusedAndLeavesTheFirstCopysSaveAlone) {
  auto first = startFirstCopy();
  const std::string before = contents(file());

  GameProcess second(dir_, "second",
                     {"--headless", "--frames", "10", "--data-dir", (dir_ / "data").string()});
  const int status = second.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_EQ(second.err(), "housecaper: the progress store is in use by another process\n");
  EXPECT_EQ(contents(file()), before);
  EXPECT_FALSE(anySetAside());

  first->signal(SIGTERM);
  const int firstStatus = first->wait();
  EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << first->err();
  EXPECT_EQ(first->err(), "");
  EXPECT_EQ(storedValue(file(), "level"), 4);
  EXPECT_FALSE(fs::exists(file().string() + "-journal"));
}

// A closed terminal (SIGHUP) ends a run the way Ctrl+C and a kill do: the
// frame loop stops and the run shuts down, saving, with status 0.
TEST_F(GameProcessTest, QuitSignalsEndTheRunCleanly) {
  for (const int sig : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    auto game = startFirstCopy();
    game->signal(sig);
    const int status = game->wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "killed by the signal" : "exit status " + std::to_string(status));
    EXPECT_EQ(storedValue(file(), "level"), 4);
  }
}

}  // namespace

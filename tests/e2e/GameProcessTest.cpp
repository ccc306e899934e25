// The game as a process beside others: a second copy on the same progress,
// and the signals that end a run from outside.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One run of the game with its output in files of `dir`.
class GameProcess {
 public:
  GameProcess(const fs::path& dir, const std::string& name, std::vector<std::string> args)
      : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
    args.insert(args.begin(), HC_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(posix_spawn(&pid_, HC_GAME_BINARY, &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }
  ~GameProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  void signal(int sig) { kill(pid_, sig); }
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
    return status;
  }
  std::string err() const { return contents(err_); }

 private:
  fs::path out_, err_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::optional<int> storedValue(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &select, nullptr) ==
          SQLITE_OK) {
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return value;
}

class GameProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("hc-process-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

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

  fs::path dir_;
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

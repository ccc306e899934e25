/*
 * Spawns the game binary as a child process whose stdout and stderr go to files, and reads those
 * files and the SQLite progress store back from the test. A test derived from ProcessTest builds a
 * GameProcess in its own folder, may signal it, then calls wait() for the exit status. The output
 * is complete only once the child has ended, so out() and err() belong after wait().
 */
#pragma once

// The game binary run as a separate process, for tests of whole runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace hc::e2e {

namespace fs = std::filesystem;

inline std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One run of the game with its output in files of `dir`.
class GameProcess {
 public:
  GameProcess(const fs::path& dir, const std::string& name, std::vector<std::string> args)
      : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
    args.insert(args.begin(), HC_GAME_BINARY);
    // The pointers lead into the strings of args, so args must not change or go away before the
    // spawn. The list ends with a null pointer, as exec expects.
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
    // A child that was never waited for is killed and reaped, so a test that fails early leaves
    // neither a running game nor a zombie. After wait() the pid may belong to another process,
    // hence the check of status_.
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  void signal(int sig) { kill(pid_, sig); }
  // Returns the raw waitpid status, to be read with WIFEXITED and WEXITSTATUS. Keeping it in
  // status_ tells the destructor that the child is already reaped.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
    return status;
  }
  std::string out() const { return contents(out_); }
  std::string err() const { return contents(err_); }

 private:
  fs::path out_, err_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Opens the store read-only, so polling before the game has written creates no file. A missing
// file, table or row, or a store locked at that moment, gives nullopt, and callers can simply ask
// again.
inline std::optional<int> storedValue(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &select, nullptr) ==
          SQLITE_OK) {
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int(select, 0);
  }
  // Both calls accept null, so this cleanup also serves a failed open or prepare.
  sqlite3_finalize(select);
  sqlite3_close(db);
  return value;
}

// A fresh folder per test for its processes' output and saves.
class ProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep parallel runs apart; clearing the folder first drops what
    // an earlier process with the same id left.
    dir_ = fs::temp_directory_path() / ("hc-process-" + std::to_string(getpid()) + "-" +
                                        test->test_suite_name() + "-" + test->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

}  // namespace hc::e2e

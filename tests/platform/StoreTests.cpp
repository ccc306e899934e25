/*
 * Tests a key-value store kept in an SQLite file, where set values live in memory until flush()
 * writes them and a reopen shows only what was flushed. Trouble at opening has three outcomes: an
 * unreadable file is set aside and replaced, an unusable folder or full disk leaves a store in
 * memory only, and a file in use throws StoreInUse and stays untouched. The helpers create these
 * conditions for real, with raw bytes, SQL, a file size limit, a second connection and environment
 * variables. A test must close one store before it can open the next on the same folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>

#include "engine/platform/Store.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;
using hc::Log;
using hc::Store;

namespace {

// A fresh folder per test, so a reopen sees only what that test saved.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run side by side out of each other's folders.
    dir_ =
        fs::temp_directory_path() / ("hc-store-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file() const { return dir_ / Store::kFileName; }
  // Every store opened here writes to the same log_, so line counts add up across reopens until a
  // test clears it.
  std::unique_ptr<Store> open() { return std::make_unique<Store>(dir_, log_); }

  void writeFile(const std::string& bytes) {
    fs::create_directories(dir_);
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  // A failed ASSERT returns from this helper only: the test is marked as failed, but its caller
  // carries on.
  void runSql(const std::string& sql) {
    fs::create_directories(dir_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }
  // Needs dir_ to exist, because the directory iterator throws otherwise.
  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().starts_with("progress.db.corrupt-"))
        found.push_back(e.path());
    return found;
  }
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  Log log_;
};

TEST_F(StoreTest, MissingKeyGivesTheCallersDefault) {
  auto store = open();
  EXPECT_FALSE(store->hasKey("levelsUnlocked"));
  EXPECT_EQ(store->getInt("levelsUnlocked", 1), 1);
  EXPECT_EQ(store->getInt("levelsUnlocked"), 0);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(log_.lines().empty());
  // Opening alone creates the file, before any flush.
  EXPECT_TRUE(fs::exists(file()));
}

// Keys that would break string-built SQL, and the ends of the value range.
TEST_F(StoreTest, FlushedValuesSurviveAReopen) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"coins", 250},
      {"it's'); DROP TABLE progress; --", 7},
      {"", -1},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()},
  };
  {
    auto store = open();
    for (const auto& [key, value] : cases) store->setInt(key, value);
    store->setInt("coins", 300);  // the latest value is the one saved
    EXPECT_TRUE(store->flush());
  }
  auto reopened = open();
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(reopened->hasKey(key)) << key;
    // The fallback 99 matches none of the stored values, so a lost key cannot pass unnoticed.
    EXPECT_EQ(reopened->getInt(key, 99), key == "coins" ? 300 : value) << key;
  }
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreTest, ChangesAfterTheLastFlushAreLostWithoutAnotherFlush) {
  {
    auto store = open();
    store->setInt("level", 2);
    store->flush();
    store->setInt("level", 3);
    store->setInt("coins", 10);
  }
  // Destroying the store did not save: the file still has level 2, and coins never reached it.
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("level", 0), 2);
  EXPECT_FALSE(reopened->hasKey("coins"));
}

TEST_F(StoreTest, DeleteAllIsSavedByTheNextFlushWithLaterSets) {
  {
    auto store = open();
    store->setInt("level", 4);
    store->setInt("coins", 10);
    store->flush();
    // Takes effect in memory at once, while the file keeps the old rows until the flush, which
    // saves the deletion and the later adsConsent together.
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("level"));
    store->setInt("adsConsent", 1);
    EXPECT_TRUE(store->flush());
  }
  auto reopened = open();
  EXPECT_FALSE(reopened->hasKey("level"));
  EXPECT_FALSE(reopened->hasKey("coins"));
  EXPECT_EQ(reopened->getInt("adsConsent", 0), 1);
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideWithOneLogLineAndDefaults) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"garbage bytes", [&] { writeFile(std::string(4096, '\x5a')); }},
      {"empty header", [&] { writeFile("SQLite format 3"); }},
      {"another table", [&] { runSql("CREATE TABLE scores(name TEXT, points INTEGER)"); }},
      {"other columns", [&] { runSql("CREATE TABLE progress(name TEXT, amount REAL)"); }},
      {"text value",
       [&] {
         // SQLite keeps 'lots' as text even in an INTEGER column, so the table looks right and
         // only reading the value shows the problem.
         runSql(
             "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
             "INSERT INTO progress VALUES('coins', 'lots')");
       }},
      {"value beyond 32 bits",
       [&] {
         // SQLite integers hold 64 bits, so 5000000000 is stored without complaint although it
         // exceeds the 2147483647 that getInt can return.
         runSql(
             "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
             "INSERT INTO progress VALUES('coins', 5000000000)");
       }},
      {"truncated",
       [&] {
         {
           Store store(dir_, log_);
           // Enough rows to fill many pages, so that cutting the file in half loses data while the
           // header at its start stays intact.
           for (int i = 0; i < 2000; ++i) store.setInt("key" + std::to_string(i), i);
           store.flush();
         }
         fs::resize_file(file(), fs::file_size(file()) / 2);
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    make();
    // Taken before the store opens, to prove below that the file set aside is the original byte
    // for byte.
    const std::string badBytes = contents(file());
    log_.clear();

    auto store = open();
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_FALSE(store->hasKey("key0"));
    ASSERT_EQ(log_.size(), 1u);
    const auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log_.lines()[0].find("could not be read"), std::string::npos) << log_.lines()[0];
    EXPECT_NE(log_.lines()[0].find(aside[0].string()), std::string::npos) << log_.lines()[0];
    EXPECT_EQ(contents(aside[0]), badBytes);

    // The fresh file works as a store again.
    store->setInt("coins", 5);
    EXPECT_TRUE(store->flush());
    // The store must close first, or the open() in the next line would be refused as a second
    // user.
    store.reset();
    EXPECT_EQ(open()->getInt("coins", 0), 5);
    EXPECT_EQ(log_.size(), 1u);
  }
}

TEST_F(StoreTest, ASecondBadFileInTheSameSecondKeepsTheFirstCopy) {
  writeFile("first bad file, not a database at all.............................................");
  // The returned store is a temporary that closes at the end of this statement, so the next write
  // and open meet no other user. If both bad files were set aside under one name, the second would
  // replace the first and the count would be 1.
  open();
  writeFile("second bad file, not a database either.............................................");
  open();
  EXPECT_EQ(setAsideFiles().size(), 2u);
  EXPECT_EQ(log_.size(), 2u);
}

// Files written past `bytes` fail as on a full disk, until the object goes.
class DiskFullAfter {
 public:
  // Lowers only the soft limit, because a process without privileges could not raise a lowered
  // hard limit again. The limit covers every file this process writes, not just the database.
  explicit DiskFullAfter(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit full = old_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed test
  }
  ~DiskFullAfter() {
    // The limit goes back before the signal handler, so no write in between can hit the limit with
    // the default action, which ends the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

// Every way a folder can be unusable ends in one warning, on stderr as well,
// and a store that plays on in memory.
TEST_F(StoreTest, AFolderThatCannotBeUsedLeavesAMemoryOnlyStore) {
  struct Case {
    const char* name;
    std::function<fs::path()> make;
    bool needsNonRoot;
  };
  const Case cases[] = {
      {"a plain file as the folder",
       [&] {
         fs::create_directories(dir_);
         std::ofstream(dir_ / "plain-file") << "x";
         return dir_ / "plain-file";
       },
       false},
      {"the folder below a plain file",
       [&] {
         fs::create_directories(dir_);
         std::ofstream(dir_ / "plain-file") << "x";
         return dir_ / "plain-file" / "housecaper";
       },
       false},
      {"a folder that cannot be searched",
       [&] {
         fs::create_directories(dir_ / "closed");
         fs::permissions(dir_ / "closed", fs::perms::none);
         return dir_ / "closed";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) {
      std::cout << "not tried as root, which ignores permission bits: " << c.name << "\n";
      continue;
    }
    fs::remove_all(dir_);
    const fs::path folder = c.make();
    log_.clear();
    testing::internal::CaptureStderr();
    // An optional lets the constructor run inside the no-throw check and the destructor run before
    // the captured output is read.
    std::optional<Store> store;
    EXPECT_NO_THROW(store.emplace(folder, log_));
    store->setInt("coins", 3);
    EXPECT_EQ(store->getInt("coins", 0), 3);
    EXPECT_FALSE(store->flush());
    // The second failed flush must not add another warning; the counts below expect a single line.
    EXPECT_FALSE(store->flush());
    store.reset();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_.lines()[0].find("in memory only"), std::string::npos) << log_.lines()[0];
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("in memory only"), std::string::npos) << err;
    std::error_code ignored;
    // Gives the closed folder its permissions back so that it can be removed. In the other cases
    // it does not exist, and the error code swallows that failure.
    fs::permissions(dir_ / "closed", fs::perms::owner_all, ignored);
  }
}

TEST_F(StoreTest, AFullDiskAtTheStartLeavesAMemoryOnlyStore) {
  std::optional<Store> store;
  testing::internal::CaptureStderr();
  {
    // Captured stderr goes to a file as well, so it falls under the same limit.
    const DiskFullAfter full(4096);  // room for the captured line, not for a database
    store.emplace(dir_, log_);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_.lines()[0].find("in memory only"), std::string::npos) << log_.lines()[0];
  // A database that could not be created is not a bad file, so nothing is set aside.
  EXPECT_TRUE(setAsideFiles().empty());
}

// The game flushes at many moments; a disk that stays full must not fill the
// log with one line per attempt, and nothing is lost once there is room.
TEST_F(StoreTest, SavesOnAFullDiskAreReportedOnceAndMadeWhenThereIsRoom) {
  auto store = open();
  store->setInt("level", 2);
  ASSERT_TRUE(store->flush());
  {
    // The limit equals the file's present size, so it cannot grow, and 500 new keys need more
    // pages than it has.
    const DiskFullAfter full(fs::file_size(file()));
    for (int i = 0; i < 500; ++i) store->setInt("key" + std::to_string(i), i);
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(store->flush());
  }
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_.lines()[0].find("could not save"), std::string::npos) << log_.lines()[0];
  EXPECT_EQ(store->getInt("key499", 0), 499);
  // The values from the failed attempts are still pending, so this flush writes them without new
  // setInt calls. It also logs the recovery with the number of failures, which makes the second
  // line.
  EXPECT_TRUE(store->flush());
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_NE(log_.lines()[1].find("after 3 failed attempts"), std::string::npos) << log_.lines()[1];
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("key499", 0), 499);
  EXPECT_EQ(reopened->getInt("level", 0), 2);
}

// A second connection with a write lock: what a second copy of the game in
// the middle of a save looks like to this one.
class OtherConnection {
 public:
  explicit OtherConnection(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait until the first read or write.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~OtherConnection() { letGo(); }
  // May run twice, once from a test and again from the destructor. The null pointer skips the
  // rollback the second time, and closing null does nothing in SQLite.
  void letGo() {
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(StoreTest, AFileLockedAtTheStartIsRefusedAndLeftAsItIs) {
  {
    auto store = open();
    store->setInt("level", 7);
    store->flush();
  }
  const std::string before = contents(file());
  // Later checks need an empty log, to show that the refusal is told by the exception alone.
  log_.clear();
  {
    const OtherConnection other(file());
    EXPECT_THROW(open(), hc::StoreInUse);
  }
  EXPECT_EQ(contents(file()), before);
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_TRUE(log_.lines().empty());
  // With the lock gone the same file opens normally and still has its value.
  EXPECT_EQ(open()->getInt("level", 0), 7);
}

TEST_F(StoreTest, ASaveThatMeetsALockWaitsForItOrKeepsItsValuesForTheNextFlush) {
  auto store = open();
  store->setInt("level", 3);
  {  // let go of soon after the save began: the save waits for it
    OtherConnection other(file());
    std::thread soon([&] {
      // The 300 ms must stay below the time the store waits for a lock, or the flush would give up
      // first.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      other.letGo();
    });
    EXPECT_TRUE(store->flush());
    // The thread uses the connection by reference, so it has to finish before the connection is
    // destroyed at the end of this block.
    soon.join();
  }
  store->setInt("coins", 40);
  {  // held past the wait: the values stay for the next flush
    const OtherConnection other(file());
    // The lock is held by this same thread's scope, so it cannot go away during the call, and the
    // flush waits its full time before it fails.
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->getInt("coins", 0), 40);
  }
  EXPECT_TRUE(store->flush());
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("level", 0), 3);
  EXPECT_EQ(reopened->getInt("coins", 0), 40);
  EXPECT_TRUE(setAsideFiles().empty());
}

TEST_F(StoreTest, ASecondStoreOnTheSameFolderIsRefusedWhileTheFirstSaves) {
  auto first = open();
  first->setInt("level", 4);
  ASSERT_TRUE(first->flush());
  const std::string before = contents(file());
  // No save is running at this point: an open store keeps others out between its saves too.
  EXPECT_THROW(open(), hc::StoreInUse);
  EXPECT_EQ(contents(file()), before);
  // The refused attempt must not disturb the first store, which can still save.
  first->setInt("level", 5);
  EXPECT_TRUE(first->flush());
  first.reset();
  EXPECT_EQ(open()->getInt("level", 0), 5);
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_TRUE(log_.lines().empty());
}

// Sets an environment variable, or removes it when the value is null, and restores the earlier
// state on destruction. Only the name's pointer is kept, so the name must outlive the object, as a
// string literal does.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv can invalidate the pointer that getenv returned. An
    // empty optional means the variable was not set, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDirectory, DataDirFirstThenXdgThenHome) {
  struct Case {
    const char* dataDir;
    const char* xdg;
    const char* expected;
  };
  // The data folder is used as given, while the other two get housecaper appended. The third case
  // shows that an empty variable counts as not set.
  const Case cases[] = {
      {"/games/data", "/xdg", "/games/data"},
      {nullptr, "/xdg", "/xdg/housecaper"},
      {"", "", "/home/player/.local/share/housecaper"},
      {nullptr, nullptr, "/home/player/.local/share/housecaper"},
  };
  ScopedEnv home("HOME", "/home/player");
  for (const Case& c : cases) {
    // Both guards end with each pass, so one case's variables do not leak into the next.
    ScopedEnv data("HOUSECAPER_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Store::defaultDirectory(), fs::path(c.expected));
  }
}

}  // namespace

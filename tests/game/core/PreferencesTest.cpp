/*
 * Checks the progress record against the store under it, in memory and on disk. Preferences work
 * through the store of the world they are asked for: a property setter saves the whole record to
 * disk, while a direct setInt stays in memory until such a save. Tests look at the disk through
 * reopened(), which ends the running game, so world() and store() must not be used after it until
 * makeGame() runs again.
 */
#include "game/core/Preferences.h"

#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

const char* const kRecordKeys[] = {"level",   "levelUnlock",   "score",        "rateUs",
                                   "control", "swordSelected", "sword1Unlock", "sword2Unlock"};

class PreferencesTest : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    makeGame();
  }
  // What a fresh run of the game would read from disk.
  Store reopened() {
    // Ends the game first, so that its store is closed before another one opens the same folder.
    game_.reset();
    Log log;
    return Store(dataDir_, log);
  }
};

TEST_F(PreferencesTest, FreshInstallReadsDefaults) {
  Preferences p = Preferences::Instance(world());
  EXPECT_EQ(p.Level(), 1);
  EXPECT_EQ(p.LevelUnlock(), 1);
  EXPECT_EQ(p.RateUs(), 1);
  EXPECT_EQ(p.Score(), 0);
}

// The record is the world's: two games side by side (a scene check next to
// the running game) never read or write each other's progress, and a world
// without a store plays on defaults.
TEST_F(PreferencesTest, EachWorldHasItsOwnProgress) {
  Preferences::Instance(world()).setLevel(4);
  Log log;
  World other;
  other.own(std::make_unique<Store>(dataDir_ / "other", log));
  EXPECT_EQ(Preferences::Instance(other).Level(), 1);
  Preferences::Instance(other).setLevel(9);
  EXPECT_EQ(Preferences::Instance(world()).Level(), 4);

  World bare;
  Preferences none = Preferences::Instance(bare);
  // With no store the write has nowhere to go, so the read below gives the default 1 and not 6.
  none.setLevel(6);
  EXPECT_EQ(none.Level(), 1);
  EXPECT_EQ(none.RateUs(), 1);
}

TEST_F(PreferencesTest, PropertyWriteSavesAllEightKeysAndFlushes) {
  // Set past Preferences and away from its default of 1, so a setter that saved defaults over the
  // record would be caught.
  store().setInt("rateUs", 4);
  Preferences::Instance(world()).setLevel(5);
  Store disk = reopened();
  for (const char* key : kRecordKeys) EXPECT_TRUE(disk.hasKey(key)) << key;
  EXPECT_EQ(disk.getInt("level", 0), 5);
  EXPECT_EQ(disk.getInt("rateUs", 0), 4);
  // The fallback 0 differs from the default 1, so reading 1 proves that the key was really
  // written.
  EXPECT_EQ(disk.getInt("levelUnlock", 0), 1);  // its default, written out for the first time
  EXPECT_EQ(disk.getInt("control", 0), 1);
}

TEST_F(PreferencesTest, DirectScoreWriteSurvivesALaterPropertyWrite) {
  // A setter that saved a score remembered from earlier would put 0 back over this.
  store().setInt("score", 350);
  Preferences::Instance(world()).setLevel(3);
  EXPECT_EQ(reopened().getInt("score", 0), 350);
}

TEST_F(PreferencesTest, DirectWritesReachDiskOnlyWithTheNextSave) {
  store().setInt("privacy", 1);
  store().setInt("SkipLevel", 1);
  // Read through a second connection while the game still runs, so values held in memory do not
  // show.
  EXPECT_FALSE(onDisk("privacy").has_value());
  Preferences::Instance(world()).setLevelUnlock(2);
  Store disk = reopened();
  EXPECT_EQ(disk.getInt("privacy", 0), 1);
  EXPECT_EQ(disk.getInt("SkipLevel", 0), 1);
}

TEST_F(PreferencesTest, ResetClearsEveryKeyOfTheStore) {
  store().setInt("privacy", 1);
  store().setInt("SkipLevel", 1);
  // Puts the keys on disk first, so the last check shows that Reset reaches the file as well as
  // memory.
  Preferences::Instance(world()).setLevel(7);
  Preferences::Instance(world()).Reset();
  EXPECT_EQ(store().getInt("privacy", 0), 0);
  EXPECT_EQ(store().getInt("SkipLevel", 0), 0);
  EXPECT_EQ(Preferences::Instance(world()).Level(), 1);
  EXPECT_FALSE(reopened().hasKey("level"));
}

TEST_F(PreferencesTest, CorruptedSaveStartsFromDefaultsAndIsKeptAside) {
  game_.reset();
  std::filesystem::create_directories(dataDir_);
  {
    // The inner scope closes this stream, so the bytes are in the file before makeGame() opens it.
    std::ofstream bad(dataDir_ / Store::kFileName, std::ios::binary);
    bad << "this is not a database, just crumbs";
  }
  makeGame();
  EXPECT_EQ(Preferences::Instance(world()).Level(), 1);
  std::size_t notices = 0;
  for (const auto& line : world().log().lines())
    notices += line.find("corrupt") != std::string::npos;
  EXPECT_EQ(notices, 1u);
  std::size_t keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
    keptAside += entry.path().filename().string().rfind("progress.db.corrupt-", 0) == 0;
  EXPECT_EQ(keptAside, 1u);
}

}  // namespace
}  // namespace hc::test

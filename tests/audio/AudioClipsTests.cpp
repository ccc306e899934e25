#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioClips.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;
using namespace hc;

namespace {

class AudioClipsTest : public testing::Test {
 protected:
  AudioClips loadText(const std::string& text) {
    fs::create_directories(file_.parent_path());
    std::ofstream(file_) << text;
    return AudioClips::load(file_, log_);
  }
  void TearDown() override { fs::remove_all(file_.parent_path()); }

  fs::path file_ =
      fs::temp_directory_path() / ("hc-audio-clips-" + std::to_string(::getpid())) / "clips.json";
  Log log_;
};

TEST_F(AudioClipsTest, ReadsLengthAndPitchAndDefaultsTheRest) {
  const AudioClips clips =
      loadText(R"({"clips": {"door": {"length": 0.8, "frequency": 330}, "bell": {}}})");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_DOUBLE_EQ(clips.find("door").length, 0.8);
  EXPECT_FLOAT_EQ(clips.find("door").frequency, 330.0f);
  EXPECT_DOUBLE_EQ(clips.find("bell").length, AudioClips::kDefaultLength);
  EXPECT_DOUBLE_EQ(clips.find("unlisted").length, AudioClips::kDefaultLength);
  EXPECT_EQ(clips.find("unlisted").name, "unlisted");
  EXPECT_NE(clips.find("unlisted").frequency, clips.find("other").frequency);
}

TEST_F(AudioClipsTest, BadEntriesAreLoggedWithWhereAndTheRestIsKept) {
  const AudioClips clips = loadText(
      R"({"clips": {"door": {"length": -1}, "bell": "loud", "horn": {"frequency": "high"},
                    "ok": {"length": 2}}})");
  ASSERT_EQ(log_.size(), 3u);
  EXPECT_NE(log_.lines()[0].find("/clips/bell: must be an object"), std::string::npos);
  EXPECT_NE(log_.lines()[1].find("/clips/door/length"), std::string::npos);
  EXPECT_NE(log_.lines()[2].find("/clips/horn/frequency"), std::string::npos);
  EXPECT_DOUBLE_EQ(clips.find("door").length, AudioClips::kDefaultLength);
  EXPECT_DOUBLE_EQ(clips.find("ok").length, 2.0);
}

TEST_F(AudioClipsTest, AMissingOrUnreadableFileGivesDefaults) {
  const AudioClips missing = AudioClips::load(file_.parent_path() / "none.json", log_);
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_DOUBLE_EQ(missing.find("door").length, AudioClips::kDefaultLength);

  for (const char* text : {"{ not json", R"(["door"])", R"({"clips": []})"}) {
    log_.clear();
    const AudioClips clips = loadText(text);
    ASSERT_EQ(log_.size(), 1u) << text;
    EXPECT_NE(log_.lines()[0].find(file_.string()), std::string::npos);
    EXPECT_DOUBLE_EQ(clips.find("door").length, AudioClips::kDefaultLength);
  }
}

}  // namespace

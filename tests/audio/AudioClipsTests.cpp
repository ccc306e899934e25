/*
 * Checks how a clip list is read from JSON and how recordings are read from WAV data. The fixture
 * writes a list into a temporary folder, loads it and gathers the messages in one log, so a test
 * can compare the clips that come back with what was logged. A bad entry is expected to cost a
 * message and a default, not the rest of the list. The last test loads the game's own list and
 * measures its recordings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/WavFile.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;
using namespace hc;

namespace {

class AudioClipsTest : public testing::Test {
 protected:
  AudioClips loadText(const std::string& text) {
    fs::create_directories(file_.parent_path());
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before load opens the file.
    std::ofstream(file_) << text;
    return AudioClips::load(file_, log_);
  }
  void TearDown() override { fs::remove_all(file_.parent_path()); }

  // The process id keeps test processes that run side by side out of each other's folder. TearDown
  // removes the folder whole, WAV files included.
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
  // A name missing from the list still gives a clip, with the name asked for, the default length
  // and a pitch that differs between these two names.
  EXPECT_DOUBLE_EQ(clips.find("unlisted").length, AudioClips::kDefaultLength);
  EXPECT_EQ(clips.find("unlisted").name, "unlisted");
  EXPECT_NE(clips.find("unlisted").frequency, clips.find("other").frequency);
}

TEST_F(AudioClipsTest, BadEntriesAreLoggedWithWhereAndTheRestIsKept) {
  const AudioClips clips = loadText(
      R"({"clips": {"door": {"length": -1}, "bell": "loud", "horn": {"frequency": "high"},
                    "ok": {"length": 2}}})");
  // Messages come in key order, not in the order written: bell, door, horn.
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
    // The log is shared by the three passes, so it must be emptied for the count of one to hold.
    log_.clear();
    const AudioClips clips = loadText(text);
    ASSERT_EQ(log_.size(), 1u) << text;
    EXPECT_NE(log_.lines()[0].find(file_.string()), std::string::npos);
    EXPECT_DOUBLE_EQ(clips.find("door").length, AudioClips::kDefaultLength);
  }
}

TEST_F(AudioClipsTest, RecordingsGiveTheirLengthAndClipsTheirBus) {
  fs::create_directories(file_.parent_path());
  // 4000 samples at 8000 per second make the 0.5 s expected below; the entry itself gives no
  // length.
  ASSERT_TRUE(WavFile::write(file_.parent_path() / "hum.wav",
                             SampleBuffer{8000, std::vector<float>(4000, 0.25f)}));
  const AudioClips clips = loadText(
      R"({"clips": {"hum": {"file": "hum.wav", "bus": "music"}, "gone": {"file": "gone.wav"},
                    "odd": {"bus": "loud"}, "line": {"bus": "voice"}}})");
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_NE(log_.lines()[0].find("/clips/gone/file: "), std::string::npos);
  EXPECT_NE(log_.lines()[0].find("cannot be read; playing a tone"), std::string::npos);
  EXPECT_NE(log_.lines()[1].find("/clips/odd/bus"), std::string::npos);
  const AudioClip hum = clips.find("hum");
  ASSERT_TRUE(hum.recording);
  EXPECT_DOUBLE_EQ(hum.length, 0.5);
  EXPECT_NEAR(hum.recording->samples[10], 0.25f, 1e-4f);
  EXPECT_EQ(hum.bus, AudioBus::Music);
  EXPECT_EQ(clips.find("line").bus, AudioBus::Voice);
  EXPECT_EQ(clips.find("odd").bus, AudioBus::Effects);
  EXPECT_FALSE(clips.find("gone").recording);
}

TEST_F(AudioClipsTest, WavFilesThatAreNotSixteenBitPcmAreRefusedWithTheReason) {
  fs::create_directories(file_.parent_path());
  const fs::path wav = file_.parent_path() / "bad.wav";
  ASSERT_TRUE(WavFile::write(wav, SampleBuffer{8000, std::vector<float>(100, 0.5f)}));
  std::string bytes;
  {
    std::ifstream in(wav, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto rewritten = [&](std::string changed) {
    std::ofstream(wav, std::ios::binary | std::ios::trunc) << changed;
    std::string error;
    EXPECT_FALSE(WavFile::read(wav, error));
    return error;
  };
  std::string eightBit = bytes;
  // Byte 34 of this header is the low byte of the bits per sample, so 16 becomes 8.
  eightBit[34] = 8;
  std::string longData = bytes;
  // 100 two-byte samples take 200 bytes; 0x7f in the second byte of the size raises that to 32712.
  longData[41] = 0x7f;  // the data chunk claims more than the file holds
  EXPECT_EQ(rewritten("RIFF"), "not a WAVE file");
  EXPECT_EQ(rewritten(eightBit), "not 16-bit PCM");
  EXPECT_EQ(rewritten(longData), "a chunk runs past the end of the file");
  // The first 36 bytes hold the RIFF and format parts and end just before the data chunk.
  EXPECT_EQ(rewritten(bytes.substr(0, 36)), "no sound data");
}

// Every sound the scenes name is a recording that ships with the game.
TEST(ShippedClips, EveryListedClipLoadsItsRecording) {
  const fs::path list = fs::path(HC_ASSETS_DIR) / AudioClips::kAssetPath;
  Log log;
  const AudioClips clips = AudioClips::load(list, log);
  // The message is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  std::ifstream in(list);
  const auto doc = nlohmann::json::parse(in);
  ASSERT_GE(doc["clips"].size(), 15u);
  for (const auto& [name, entry] : doc["clips"].items()) {
    const AudioClip clip = clips.find(name);
    ASSERT_TRUE(clip.recording) << name;
    EXPECT_GT(clip.length, 0.02) << name;
    // Loudness is judged by the swing from lowest to highest sample, so a constant offset does not
    // count as sound.
    const auto [low, high] =
        std::minmax_element(clip.recording->samples.begin(), clip.recording->samples.end());
    EXPECT_GT(*high - *low, 0.2f) << name << " is too quiet";
  }
}

}  // namespace

// The shipped scenes' sounds are real recordings: a misspelt clip name would
// still play, as a plain tone, and an object the player uses without its
// AudioSource would be silent. Both fail here instead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "game/player/PlayerInteractions.h"

namespace hc {
namespace {

const std::filesystem::path kAssets = HC_ASSETS_DIR;

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "clip" and "...Clip" value of every scene file and kit, templates included.
TEST(SceneSounds, EveryClipTheScenesNameIsARecording) {
  Log log;
  const AudioClips clips = AudioClips::load(kAssets / AudioClips::kAssetPath, log);
  const std::regex clipField(R"re("(clip|\w+Clip)"\s*:\s*"([^"]*)")re");
  int named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = contents(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), clipField), end; it != end; ++it) {
      ++named;
      const std::string clip = (*it)[2];
      EXPECT_NE(clips.find(clip).recording, nullptr)
          << entry.path().filename() << " names \"" << clip << "\", which has no recording";
    }
  }
  EXPECT_GT(named, 10);
}

void eachObject(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) eachObject(*child, visit);
}

// The items, doors and fire alarm play their own sound when used; the light
// switch and the napkin are the silent ones.
TEST(SceneSounds, EveryObjectThePlayerUsesCarriesItsSound) {
  GameConfig config;
  config.assetsDir = kAssets;
  config.dataDir =
      std::filesystem::temp_directory_path() / ("hc-scene-sounds-" + std::to_string(::getpid()));
  config.configDir = config.dataDir;
  {
    Game game(config, headlessBackends);
    for (const char* scene : {"GamePlay", "Sandbox"}) {
      SCOPED_TRACE(scene);
      ASSERT_TRUE(game.world().scenes().LoadScene(scene));
      game.frame(1.0 / 60.0);
      int usable = 0;
      for (const auto& root : game.world().roots())
        eachObject(*root, [&usable](const GameObject& o) {
          if (!PlayerInteractions::interactionFor(o.tag())) return;
          if (o.compareTag("Switch") || o.compareTag("Napkin")) return;
          ++usable;
          const AudioSource* sound = o.GetComponent<AudioSource>();
          EXPECT_TRUE(sound && !sound->clip.empty())
              << o.path() << " (" << o.tag() << ") is silent";
        });
      EXPECT_GT(usable, 10);
    }
  }
  std::filesystem::remove_all(config.dataDir);
}

}  // namespace
}  // namespace hc

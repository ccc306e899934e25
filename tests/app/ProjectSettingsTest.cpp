/*
 * Checks how the project settings are read from a folder and turned into layer numbers, first with
 * the shipped assets, then with files written to a temporary folder. Faults surface as a
 * SceneError, which the fixture turns into one text made of the place in the JSON and the message.
 */
#include "app/ProjectSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime/Layers.h"
#include "engine/scene/SceneError.h"

namespace hc {
namespace {

class ProjectSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("housecaper-project-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // anyone reads it. Opening it also empties the file left by the case before.
  void write(const std::string& text) { std::ofstream(dir_ / ProjectSettings::kFileName) << text; }
  // Reading and defining the layers share one try block, so a fault from either step is reported.
  // The layers are new on each call, and an empty result means nothing was refused.
  std::string refusal() {
    try {
      Layers layers;
      ProjectSettings::read(dir_).defineLayers(layers);
    } catch (const SceneError& e) {
      return e.pointer() + ": " + e.message();
    }
    return "";
  }
  std::filesystem::path dir_;
};

TEST_F(ProjectSettingsTest, TheShippedProjectNamesTheFirstSceneAndTheGameLayers) {
  const ProjectSettings project = ProjectSettings::read(HC_ASSETS_DIR);
  EXPECT_EQ(project.firstScene, "Splash");
  Layers layers;
  project.defineLayers(layers);
  EXPECT_EQ(layers.index("Player"), 5);
  EXPECT_EQ(layers.index("Enemy"), 6);
}

TEST_F(ProjectSettingsTest, WithoutAFileThereIsNoFirstSceneAndNoGameLayer) {
  const ProjectSettings project = ProjectSettings::read(dir_);
  EXPECT_EQ(project.firstScene, "");
  EXPECT_TRUE(project.layers.empty());
}

TEST_F(ProjectSettingsTest, FaultsAreRefusedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* refusal;
  };
  // A fault in the document as a whole has an empty place, which is why the first text begins with
  // the colon.
  const Case cases[] = {
      {"[1, 2]", ": the project settings are not a JSON object"},
      {"{ \"firstScene\": 3 }", "/firstScene: expected a scene name"},
      {"{ \"layers\": [\"Player\"] }", "/layers: expected layer numbers with their names"},
      {"{ \"layers\": { \"5x\": \"Player\" } }", "/layers/5x: expected \"NUMBER\": \"NAME\""},
      {"{ \"layers\": { \"5\": 1 } }", "/layers/5: expected \"NUMBER\": \"NAME\""},
      {"{ \"layers\": { \"3\": \"Player\" } }",
       "/layers/3: layer 3 is not one of the game's (5 to 31)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write(c.text);
    EXPECT_EQ(refusal(), c.refusal);
  }
}

}  // namespace
}  // namespace hc

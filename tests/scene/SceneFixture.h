#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/reflect/BindingTypes.h"
#include "engine/reflect/RuntimeTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFiles.h"

namespace hc {

enum class Mood { Calm, Angry, Asleep };
template <>
struct EnumNames<Mood> {
  static constexpr std::array<const char*, 3> names{"Calm", "Angry", "Asleep"};
};

}  // namespace hc

namespace hc::test {

// A component with a field of every kind a scene file can set.
class Lamp : public Behaviour {
 public:
  bool on = false;
  int watts = 0;
  float brightness = 0.0f;
  std::string label;
  glm::vec3 offset{0.0f};
  glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
  Mood mood = Mood::Calm;
  Handle<GameObject> target;
  Handle<Lamp> partner;
  std::vector<Handle<GameObject>> targets;
  std::vector<Handle<Lamp>> chain;
  Bindings onSwitch;

  int toggles = 0;
  int level = -1;
  void Toggle() { ++toggles; }
  void SetLevel(int value) { level = value; }
};

class Plug : public Behaviour {
 public:
  Handle<Lamp> lamp;
  void Toggle() {}
};

// A scene that must be refused, and where and why.
struct BadScene {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // written first; the first one is loaded
  std::string file;                                        // where the fault is
  std::string pointer;
  std::string message;  // a part of the sentence
};

// A scratch folder of scene files, a registry with the test types and a world.
class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    registerRuntimeTypes(registry);
    registerBindingTypes(registry);
    registry.add<Lamp>("Lamp")
        .field("on", &Lamp::on)
        .field("watts", &Lamp::watts)
        .field("brightness", &Lamp::brightness)
        .field("label", &Lamp::label)
        .field("offset", &Lamp::offset)
        .field("tilt", &Lamp::tilt)
        .field("mood", &Lamp::mood)
        .field("target", &Lamp::target)
        .field("partner", &Lamp::partner)
        .field("targets", &Lamp::targets)
        .field("chain", &Lamp::chain)
        .field("onSwitch", &Lamp::onSwitch)
        .method("Toggle", &Lamp::Toggle)
        .method("SetLevel", &Lamp::SetLevel);
    registry.add<Plug>("Plug").field("lamp", &Plug::lamp).method("Toggle", &Plug::Toggle);
  }
  ~SceneFixture() override { std::filesystem::remove_all(folder_); }

  // Writes a scene file (relative to the scratch folder) and returns its path.
  std::string write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
  }
  std::string load(const std::string& name) { return files.load((folder_ / name).string(), world); }

  // Writes the files, expects the refusal and empties the folder again.
  void expectRefused(const BadScene& bad) {
    for (const auto& [name, text] : bad.files) write(name, text);
    expectLoadRefused(bad);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  // Loads the first file and expects the refusal `bad` names, on one line,
  // with nothing added to the world.
  void expectLoadRefused(const BadScene& bad) {
    const std::size_t roots = world.roots().size();
    try {
      load(bad.files.front().first);
      ADD_FAILURE() << bad.what << ": loaded";
    } catch (const SceneError& e) {
      EXPECT_EQ(std::filesystem::path(e.file()).lexically_relative(folder_).lexically_normal(),
                std::filesystem::path(bad.file))
          << bad.what;
      EXPECT_EQ(e.pointer(), bad.pointer) << bad.what;
      EXPECT_NE(e.message().find(bad.message), std::string::npos)
          << bad.what << ": " << e.message();
      const std::string line = e.what();
      EXPECT_NE(line.find(e.pointer().empty() ? ": at /: " : ": at /"), std::string::npos)
          << bad.what;
      EXPECT_EQ(line.find('\n'), std::string::npos) << bad.what;
    }
    EXPECT_EQ(world.roots().size(), roots) << bad.what;
  }

  static std::filesystem::path scratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (std::string("hc_scene_") + std::to_string(::getpid()) + "_" + info->test_suite_name() +
            "_" + info->name());
  }

  TypeRegistry registry;
  World world;
  std::filesystem::path folder_ = scratchFolder();
  SceneFiles files{registry, folder_};
};

}  // namespace hc::test

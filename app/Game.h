#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LayerCollisions.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/services/AdsProvider.h"

namespace hc {

class Input;
class Log;
class SceneFiles;
class Settings;
class Store;

// The component modules of the game, in dependency order: each registers
// its own components (see docs/adding-a-behaviour.md).
const std::vector<TypeModule>& gameModules();

struct GameConfig {
  std::vector<TypeModule> modules = gameModules();
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;    // empty: the store's default folder
  std::filesystem::path configDir;  // empty: the user's config folder (Settings)
  std::uint64_t seed = 1;
  bool echoLog = false;
  bool retainLog = true;  // scenarios and tests read the log back
};

// The devices a run talks to: the window host gives desktop ones, headless
// runs and tests give recording ones.
struct Backends {
  std::unique_ptr<Platform> platform;
  std::unique_ptr<AdsProvider> ads;
  std::unique_ptr<AudioBackend> audio;
};

// Makes the devices once the world (and so its log and its store) exists.
using BackendFactory = std::function<Backends(World&)>;

// One run of the game: the type registry of its modules, the world with its
// systems and services (the progress store among them) and the scene files.
// The window host, the headless loop, the scenario runner and the tests all
// drive the game through this.
class Game {
 public:
  Game(const GameConfig& config, const BackendFactory& makeBackends);
  ~Game();

  World& world() { return *world_; }
  const TypeRegistry& registry() const { return registry_; }
  Store& store() { return *store_; }
  Settings& settings() { return *settings_; }
  Input& input() { return *input_; }
  Platform& platform() { return *backends_.platform; }
  AdsProvider& ads() { return *backends_.ads; }
  SceneFiles& sceneFiles() { return *sceneFiles_; }

  // Loads the scene a run starts in: the given one, else the project's first
  // scene. Throws std::runtime_error saying which scene could not be loaded.
  void start(const std::string& scene = {});
  void frame(double unscaledDelta);
  // A clean quit: everything stored so far reaches the disk.
  void shutdown();

 private:
  void registerTypes();
  void addSystems();

  GameConfig config_;
  Backends backends_;
  TypeRegistry registry_;
  std::unique_ptr<World> world_;
  Store* store_ = nullptr;        // owned by the world
  Settings* settings_ = nullptr;  // owned by the world
  std::unique_ptr<SceneFiles> sceneFiles_;
  Input* input_ = nullptr;
  std::string firstScene_;  // from assets/project.json
  LayerCollisions layerCollisions_;
  bool shutDown_ = false;
};

// The game's settings as a run of `config` reads them: the shipped file,
// the user's file over it, the game's own defaults under both.
Settings loadSettings(const GameConfig& config, Log& log);

// The folder of the built-in assets, or an explicit one.
std::filesystem::path assetsFolder(const std::string& explicitDir);

}  // namespace hc

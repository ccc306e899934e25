/*
 * Builds one run of the game and takes it down again. The constructor creates the world, then the
 * store, the devices, the component types, the project's settings, the services and systems, and
 * last the scene source, since later steps use what earlier ones made. After that, start loads a
 * scene, frame advances the world by one step, and shutdown flushes the store. The world owns the
 * store, settings and systems, which Game reaches through plain pointers, while the platform and
 * ads devices belong to Game and outlive the world.
 */
#include "app/Game.h"

#include <stdexcept>

#include "app/AppliedSettings.h"
#include "app/ProjectSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFiles.h"
#include "engine/services/AdsProvider.h"
#include "engine/services/Minimap.h"

namespace hc {

// The explicit folder wins, then a non-empty environment variable, then the path built into the
// program. A variable set to nothing counts as unset.
std::filesystem::path assetsFolder(const std::string& explicitDir) {
  if (!explicitDir.empty()) return explicitDir;
  if (const char* env = std::getenv("HOUSECAPER_ASSETS_DIR"); env && *env) return env;
  return HC_ASSETS_DIR;
}

Settings loadSettings(const GameConfig& config, Log& log) {
  const auto configDir =
      config.configDir.empty() ? Settings::defaultUserDirectory() : config.configDir;
  Settings settings =
      Settings::load(config.assetsDir / Settings::kFileName, configDir / Settings::kFileName, log);
  PlayerSettings::addDefaults(settings);
  return settings;
}

Game::Game(const GameConfig& config, const BackendFactory& makeBackends)
    : config_(config), world_(std::make_unique<World>()) {
  world_->log().setEcho(config.echoLog);
  world_->log().setRetain(config.retainLog);
  const auto dataDir = config.dataDir.empty() ? Store::defaultDirectory() : config.dataDir;
  store_ = &world_->own(std::make_unique<Store>(dataDir, world_->log()));
  backends_ = makeBackends(*world_);  // an ad package may keep its own keys in the store
  world_->random().seed(config.seed);
  registerTypes();
  const ProjectSettings project = ProjectSettings::read(config.assetsDir);
  project.defineLayers(world_->layers());
  firstScene_ = project.firstScene;
  // Kept for addSystems, which applies it to the physics world, so it has to be read before that
  // call.
  layerCollisions_ = project.collisions;

  settings_ = &world_->own(std::make_unique<Settings>(loadSettings(config, world_->log())));
  world_->provide<Platform>(backends_.platform.get());
  world_->addSystem(*backends_.platform);  // hides the spinner when a scene has loaded
  backends_.platform->setStore(store_);    // a quit from the menu flushes too
  world_->provide<AdsProvider>(backends_.ads.get());
  world_->provide<MapOverlaySource>(&world_->own(std::make_unique<Minimap>()));
  addSystems();
  // An ads provider that is also a System gets its own turn in the world's steps; for any other
  // the cast gives null and nothing is added.
  if (auto* paced = dynamic_cast<System*>(backends_.ads.get())) world_->addSystem(*paced);

  sceneFiles_ = std::make_unique<SceneFiles>(registry_, config.assetsDir / "scenes");
  world_->scenes().setSource(sceneFiles_.get());
}

// The world is reset by hand because sceneFiles_ is declared after it and would otherwise be
// destroyed first, while the world still holds it as its scene source.
Game::~Game() {
  shutdown();
  world_.reset();  // components go while the systems and services they use still exist
  backends_.platform->setStore(nullptr);  // the store went with the world
}

void Game::registerTypes() {
  for (TypeModule module : config_.modules) module(registry_);
}

void Game::addSystems() {
  input_ = &world_->addSystem(std::make_unique<Input>());
  world_->addSystem(std::make_unique<AppliedSettings>());
  auto& physics = world_->addSystem(std::make_unique<PhysicsWorld>());
  layerCollisions_.apply(physics);
  world_->addSystem(std::make_unique<ParticleSimulation>());  // after physics: see its colliders
  // The callback keeps a reference to the physics system rather than a mesh, so the geometry is
  // collected when navigation asks for it. The world owns both systems, which keeps the reference
  // usable.
  auto& navigation = world_->addSystem(std::make_unique<NavigationSystem>([&physics](World&) {
    TriangleMesh mesh;
    physics.collectStaticGeometry(mesh);
    return mesh;
  }));
  world_->provide<NavObstacles>(&navigation);
  // The audio device moves into the system here, so backends_.audio is null from now on.
  auto& audio = world_->addSystem(std::make_unique<AudioSystem>(
      std::move(backends_.audio),
      AudioClips::load(config_.assetsDir / AudioClips::kAssetPath, world_->log())));
  audio.setListenerFinder([](const World& world) -> std::optional<Listener> {
    // The camera is looked up on each call, so the listener follows a change of active camera;
    // with none there is no listener.
    const Camera* ears = activeCamera(world);
    if (!ears) return std::nullopt;
    return Listener{ears->transform().position(), ears->transform().rotation()};
  });
}

void Game::start(const std::string& scene) {
  const std::string& name = scene.empty() ? firstScene_ : scene;
  if (name.empty())
    throw std::runtime_error("no scene to start: give --scene, or name \"firstScene\" in " +
                             (config_.assetsDir / ProjectSettings::kFileName).string());
  if (!world_->scenes().LoadScene(name))
    throw std::runtime_error("there is no scene \"" + name + "\"");
}

void Game::frame(double unscaledDelta) {
  world_->step(unscaledDelta);
}

void Game::shutdown() {
  // An explicit shutdown is followed by the one in the destructor; the flag makes the second do
  // nothing.
  if (shutDown_) return;
  shutDown_ = true;
  store_->flush();
}

}  // namespace hc

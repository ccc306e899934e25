#pragma once

#include <optional>
#include <string>

namespace hc {

class World;

// Where scenes come from. The scene loader implements it over the scene files;
// a scene id is a scene name ("Kitchen") or a path to a scene file.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool exists(const std::string& sceneId) const = 0;
  // Creates the scene's objects in the world and returns the scene's name.
  // Throws SceneError when the file is bad; nothing of it is left in the world.
  virtual std::string load(const std::string& sceneId, World& world) = 0;
};

// Scene loads take effect at the start of the next frame; code after the
// request still runs in the old scene.
class SceneManager {
 public:
  void setSource(SceneSource* source) { source_ = source; }
  SceneSource* source() const { return source_; }

  // Returns false, after one log line naming it, for a scene that does not exist.
  bool LoadScene(const std::string& sceneId);
  const std::string& activeSceneName() const { return active_; }
  // A load was asked for and takes effect at the start of the next frame.
  bool loadPending() const { return pending_.has_value(); }

  // Called by the world at the start of a frame.
  void applyPending(World& world);

 private:
  SceneSource* source_ = nullptr;
  std::optional<std::string> pending_;
  std::string active_;
  World* world_ = nullptr;
  friend class World;
};

}  // namespace hc

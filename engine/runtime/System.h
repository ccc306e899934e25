#pragma once

namespace hc {

class World;

// An engine subsystem the frame loop drives (physics, navigation, input, ...).
// Systems run in the order they were added to the world.
class System {
 public:
  virtual ~System() = default;

  virtual void earlyUpdate(World&) {}                   // before the start pass: input
  virtual void fixedUpdate(World&, double /*step*/) {}  // each 0.02 s physics step
  virtual void update(World&, double /*dt*/) {}         // after the components' Update
  virtual void sceneLoaded(World&) {}                   // after a scene's creation steps
  virtual void sceneUnloading(World&) {}                // before a scene's objects go
};

}  // namespace hc

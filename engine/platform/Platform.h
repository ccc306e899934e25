#pragma once

#include <optional>
#include <string>

#include "engine/runtime/System.h"

namespace hc {

class Store;

enum class SpinnerStyle { Large, Small };

// What the game asks of the device it runs on. The base keeps the state the
// host reads back (quit request, spinner, cursor lock); each host adds how a
// link opens and whether the internet is there. The game only ever starts the
// activity spinner: the platform takes it away once the next scene has loaded,
// as a phone's loading indicator goes when the new screen is up.
class Platform : public System {
 public:
  virtual ~Platform() = default;

  virtual void openUrl(const std::string& url) = 0;
  virtual bool isInternetReachable() const = 0;

  // Saves the store (see setStore) and asks the host to end the frame loop
  // after the current frame.
  virtual void quit();
  bool quitRequested() const { return quitRequested_; }

  virtual void startActivitySpinner(SpinnerStyle style) { spinner_ = style; }
  virtual void stopActivitySpinner() { spinner_.reset(); }
  // The spinner the renderer draws, if any.
  const std::optional<SpinnerStyle>& activitySpinner() const { return spinner_; }

  // Locked: the pointer is hidden and held for mouse look; unlocked for menus.
  virtual void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorLocked() const { return cursorLocked_; }

  // A scene has loaded (the world runs this after the scene's creation steps).
  void sceneLoaded(World&) override;

  // The store a clean quit saves.
  void setStore(Store* store) { store_ = store; }

 private:
  Store* store_ = nullptr;
  bool quitRequested_ = false;
  bool cursorLocked_ = false;
  std::optional<SpinnerStyle> spinner_;
};

}  // namespace hc

/*
 * Saves before flagging the quit, and ends a running spinner after loading.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Store.h"

namespace hc {

void Platform::quit() {
  if (store_) store_->flush();
  quitRequested_ = true;
}

void Platform::sceneLoaded(World&) {
  if (spinner_) stopActivitySpinner();
}

}  // namespace hc

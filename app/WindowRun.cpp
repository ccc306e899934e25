#include <iostream>

#include "app/Runs.h"

namespace hc {

// Until the window host lands every run is headless.
int runWindow(const Options& options) {
  std::cout << "No window yet; running headless instead.\n";
  Options headless = options;
  headless.headless = true;
  headless.log = true;
  return runHeadless(headless);
}

}  // namespace hc

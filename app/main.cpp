#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runs.h"
#include "engine/platform/Store.h"

namespace {

int run(const hc::Options& options) {
  if (options.help) {
    std::cout << hc::usageText();
    return 0;
  }
  try {
    if (!options.scenario.empty()) return hc::runScenario(options);
    if (options.autoplay) return hc::runAutoplay(options);
    if (options.headless) return hc::runHeadless(options);
    return hc::runWindow(options);
  } catch (const hc::StoreInUse& e) {
    std::cerr << "housecaper: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const hc::ParseResult parsed = hc::parseCommandLine(args);
  if (!parsed.options) {
    std::cerr << "housecaper: " << parsed.error << "\n";
    return 2;
  }
  // The one fatal path: whatever stops a run (a scene that does not load, a
  // type registered twice, a broken project file) ends here.
  try {
    return run(*parsed.options);
  } catch (const std::exception& e) {
    std::cerr << "housecaper: " << e.what() << "\n";
    return 1;
  }
}

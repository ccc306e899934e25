#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScenarioTouch.h"
#include "app/WalkthroughBot.h"

namespace hc {

class Component;
class GameObject;
class Game;
struct TypeInfo;

// Runs a line-based scenario script against a headless game (the format is
// in docs/scenario.md). Stops at the first failed expectation.
class ScenarioRunner {
 public:
  // Reports ("N passed", `say` lines) go to `out`; failures and read errors to
  // `err`. Frames are played with `stepFrame` (a window host also draws and
  // keeps to real time there); by default the game just runs a frame.
  ScenarioRunner(Game& game, double frameStep, std::ostream& out, std::ostream& err,
                 std::function<void()> stepFrame = {});

  // Returns 0 when every line passed, 1 at the first failure (after printing
  // the line number, the line and what was seen), 2 when the file cannot be
  // read (missing, not a regular file, larger than 16 MB).
  int runFile(const std::filesystem::path& script);
  int runLines(const std::vector<std::string>& lines, const std::filesystem::path& baseDir,
               const std::string& label);
  // Runs one line; throws std::runtime_error with what was seen when it fails.
  void runLine(const std::string& line);
  // Walkthroughs play by player inputs only: from now on a line that loads a
  // scene, writes the store, sets a field, switches an object or calls a
  // method fails.
  void playerInputsOnly() { playerInputsOnly_ = true; }

 public:
  struct FieldTarget {  // PATH#Type.member
    std::string path, type, member;
  };

 private:
  Component& componentAt(const FieldTarget& target, const TypeInfo*& type) const;
  void execute(const std::string& line);
  std::uint64_t longestWaitFrames() const;
  void step(std::uint64_t frames);
  void waitSeconds(double seconds);
  void load(const std::string& sceneId);
  void storeCommand(const std::vector<std::string>& words);
  void expectStored(const std::string& key, const std::string& want);
  void inputCommand(const std::vector<std::string>& words);
  double secondsWord(const std::vector<std::string>& words, std::size_t i, double otherwise) const;
  void expectEnding(const std::string& want) const;
  void axisCommand(const std::string& rest);
  void click(const std::string& path);
  void expectClickable(const std::string& path, bool want) const;
  void type(const std::string& path, const std::string& text);
  void expect(const std::vector<std::string>& words, const std::string& rest);
  void expectLog(const std::string& kind, const std::string& rest);
  GameObject& objectAt(const std::string& path) const;
  void setActive(const std::string& path, const std::string& value);
  void expectPosition(const std::string& rest);
  void field(bool set, const std::string& rest);
  void call(const std::string& rest);

  Game& game_;
  double frameStep_;
  std::function<void()> stepFrame_;
  std::ostream& out_;
  std::ostream& err_;
  std::filesystem::path baseDir_;
  ScenarioTouch touch_;
  WalkthroughBot bot_;
  std::size_t markedLine_ = 0;
  bool playerInputsOnly_ = false;  // log lines before this index are ignored by log expectations
};

}  // namespace hc

// Draws the game's sounds and writes them as WAV files into a folder
// (assets/audio by the `sounds` build target). The output is the same on
// every run, so the committed files only change when a recipe does.
#include <filesystem>
#include <iostream>

#include "engine/audio/WavFile.h"
#include "tools/soundgen/HouseSounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& [name, sound] : hc::soundgen::houseSounds()) {
    const auto file = folder / (name + ".wav");
    if (!hc::WavFile::write(file, sound)) {
      std::cerr << "soundgen: could not write " << file << "\n";
      return 1;
    }
    std::cout << file.string() << ": " << sound.seconds() << " s\n";
  }
  return 0;
}

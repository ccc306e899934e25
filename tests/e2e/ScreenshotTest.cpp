// The game opened in a real window (under Xvfb) shows the room, not a blank frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(WindowScreenshot, SandboxFrameIsNotASingleColour) {
  if (!onPath("xvfb-run"))
    GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh brings it)";
  const auto dir =
      std::filesystem::temp_directory_path() / ("hc-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto png = dir / "shot.png";
  const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' ") +
                              HC_GAME_BINARY + " --scene Sandbox --screenshot " + png.string() +
                              " --after 2 --data-dir " + dir.string() + " >" +
                              (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "out.txt");

  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "not a readable PNG: " << png;
  std::set<unsigned> colours;
  for (int i = 0; i < width * height; i += 97)
    colours.insert(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]);
  stbi_image_free(pixels);
  EXPECT_EQ(width, 1280);
  EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) one colour";
  std::filesystem::remove_all(dir);
}

}  // namespace

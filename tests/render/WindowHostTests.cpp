/*
 * Draws real frames through a hidden window, saves them as PNG files and checks chosen pixels. A
 * test builds a world, pumps events, draws, takes a screenshot and reads it back with stb_image;
 * where to look is worked out from the camera or the touch layout. Screenshots depend on
 * keepFrames being set when the host is created. Where no window can be made the tests skip rather
 * than fail. The fixture's tests run once for each context preference, while the others create a
 * host of their own.
 */
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/input/TouchOverlay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WindowHost.h"
#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hc {
namespace {

// Read back as bytes this is about (140, 184, 230); the checks allow 2 either way for rounding.
const glm::vec4 kSky{0.55f, 0.72f, 0.9f, 1.0f};

MeshRenderer& addMesh(World& world, const char* name, MeshShape shape, glm::vec3 size,
                      glm::vec4 color, glm::vec3 position) {
  MeshRenderer& r = world.createObject(name).AddComponent<MeshRenderer>();
  r.shape = shape;
  r.size = size;
  r.color = color;
  r.transform().setPosition(position);
  return r;
}

// A floor, a red crate in the middle of the view, a few round shapes, a sun
// from the upper left and a small UI panel.
void buildRoom(World& world) {
  // Positions are centres and sizes are full extents: the floor, 0.2 thick and centred at -0.1,
  // has its top at y = 0. The other shapes stand on it because their y is half their height, as
  // with the crate's 0.5.
  addMesh(world, "Floor", MeshShape::Box, {12, 0.2f, 12}, {0.62f, 0.58f, 0.5f, 1}, {0, -0.1f, 0});
  addMesh(world, "Crate", MeshShape::Box, {1, 1, 1}, {0.85f, 0.2f, 0.15f, 1}, {0, 0.5f, 0});
  addMesh(world, "Barrel", MeshShape::Cylinder, {0.8f, 1.2f, 0.8f}, {0.2f, 0.5f, 0.85f, 1},
          {-2, 0.6f, -1});
  addMesh(world, "Ball", MeshShape::Sphere, glm::vec3(0.7f), {0.95f, 0.8f, 0.2f, 1},
          {1.8f, 0.35f, 0.6f});
  addMesh(world, "Neighbour", MeshShape::Capsule, {0.6f, 1.8f, 0.6f}, {0.3f, 0.7f, 0.35f, 1},
          {2.2f, 0.9f, -2});
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  camera.background = kSky;
  camera.transform().setPosition({0, 2.5f, 5});
  // Aimed at the crate's centre, which puts the crate on the middle pixel that checkRoomShot
  // samples.
  camera.transform().lookAt({0, 0.5f, 0});
  Light& sun = world.createObject("Sun").AddComponent<Light>();
  sun.transform().setRotation(eulerDegrees({-50, -30, 0}));

  Image& panel = world.createObject("Panel").AddComponent<Image>();
  // The panel fills the top left, x 0.02 to 0.28 and y 0.03 to 0.23, and holds the title and the
  // button. It must stay clear of the picture's centre and top right corner, where checkRoomShot
  // looks for crate and sky.
  panel.rect = {0.02f, 0.03f, 0.26f, 0.2f};
  panel.color = {0.08f, 0.09f, 0.11f, 0.8f};
  GameObject& title = world.createObject("Title");
  title.transform().setParent(&panel.transform());
  Text& text = title.AddComponent<Text>();
  text.rect = {0.035f, 0.045f, 0.24f, 0.06f};
  text.text = "House Caper";
  Button& button = world.createObject("Play").AddComponent<Button>();
  button.transform().setParent(&panel.transform());
  button.rect = {0.04f, 0.13f, 0.22f, 0.07f};
  button.color = {0.2f, 0.45f, 0.8f, 1};
  button.label = "Play";
}

std::string scratchPath(const std::string& name) {
  const char* dir = std::getenv("HOUSECAPER_DATA_DIR");
  const std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(base);
  return (base / name).string();
}

// Owns a picture from stbi_load and frees it when a test returns early from a failed ASSERT; null
// is fine to free. It must not be copied, or both copies would free the same block.
struct Pixels {
  int width = 0, height = 0;
  unsigned char* data = nullptr;
  ~Pixels() { stbi_image_free(data); }
  // Rows run from the top, four bytes to a pixel, which holds because each load asks for 4
  // channels. The caller keeps x and y inside the picture.
  const unsigned char* at(int x, int y) const { return data + (std::size_t(y) * width + x) * 4; }
};

// Draws two frames, screenshots the last and checks it shows the room.
void checkRoomShot(WindowHost& host, World& world, const std::string& name) {
  // Pumping before each draw gives the host the chance to take in a resize requested just before
  // the call.
  for (int i = 0; i < 2; ++i) {
    host.pumpEvents();
    host.draw(world);
  }
  // Any line in the world's log fails the test, so trouble reported only there is not hidden by a
  // picture that looks right.
  for (const std::string& line : world.log().lines()) ADD_FAILURE() << line;
  const std::string path = scratchPath(name);
  // A failed ASSERT leaves only this function, and the calling test carries on. ASSERT also needs
  // the function to return void.
  ASSERT_TRUE(host.screenshot(path));

  Pixels png;
  png.data = stbi_load(path.c_str(), &png.width, &png.height, nullptr, 4);
  ASSERT_NE(png.data, nullptr);
  const glm::ivec2 size = host.drawableSize();
  EXPECT_EQ(png.width, size.x);
  EXPECT_EQ(png.height, size.y);

  // Samples every seventh pixel both ways and packs its red, green and blue into one number, so
  // (1, 2, 3) becomes 0x010203. Shading gives a drawn room many tones, and a blank frame gives
  // one.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < png.height; y += 7)
    for (int x = 0; x < png.width; x += 7) {
      const unsigned char* p = png.at(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) a single colour";

  const unsigned char* sky = png.at(png.width - 2, 1);  // top right: nothing but sky
  EXPECT_NEAR(sky[2], kSky.b * 255.0f, 2.0f);
  EXPECT_NEAR(sky[0], kSky.r * 255.0f, 2.0f);
  const unsigned char* crate = png.at(png.width / 2, png.height / 2);  // facing the camera
  // The crate's red is over four times its green (0.85 to 0.2); asking for twice leaves room for
  // the lighting.
  EXPECT_GT(crate[0], 2 * crate[1]) << "the crate is not in the middle of the view";
}

// A hidden window of the parameter's context kind (true: ES first).
class WindowHostTest : public testing::TestWithParam<bool> {
 protected:
  // Skipping here also skips the test body, so host is never null inside a test of this fixture.
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    WindowOptions options;
    options.hidden = true;
    options.keepFrames = true;
    options.tryEs = GetParam();
    std::string error;
    host = WindowHost::create(options, &error);
    if (!host) GTEST_SKIP() << "no display (run under xvfb-run): " << error;
  }
  std::unique_ptr<WindowHost> host;
};

// Also after a resize, which reallocates the frame buffers.
TEST_P(WindowHostTest, RendersTheRoomAndScreenshotsIt) {
  // Named after the context actually obtained, since asking for ES first does not promise getting
  // it.
  const std::string prefix = host->dialect() == GlDialect::Es30 ? "room-es" : "room-core";

  World world;
  buildRoom(world);
  world.step(0.0);
  checkRoomShot(*host, world, prefix + ".png");
  // The host's window is reached through SDL as the one whose GL context is current on this
  // thread. The next checkRoomShot pumps events before drawing at the new size.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 360);
  checkRoomShot(*host, world, prefix + "-small.png");
  EXPECT_EQ(host->drawableSize(), glm::ivec2(640, 360));
}

// Without keepFrames a frame goes straight into the window, and no
// picture of it is kept to save.
TEST(WindowHostFrames, AScreenshotNeedsKeptFrames) {
  WindowOptions options;
  options.hidden = true;
  auto host = WindowHost::create(options);
  if (!host) GTEST_SKIP() << "no display (run under xvfb-run)";
  World world;
  buildRoom(world);
  world.step(0.0);
  host->pumpEvents();
  host->draw(world);
  const std::string path = scratchPath("not-kept.png");
  EXPECT_FALSE(host->screenshot(path));
  // No other test here writes this name, so a file would have to come from the refused screenshot.
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A thumb on the stick and one on FIRE: the knob sits where the thumb is
// and the held button is lit, where the overlay's own layout says.
TEST(WindowHostTouch, DrawsTheTouchOverlayWhereItsLayoutSays) {
  WindowOptions options;
  options.hidden = true;
  options.keepFrames = true;
  auto host = WindowHost::create(options);
  if (!host) GTEST_SKIP() << "no display (run under xvfb-run)";
  World world;
  buildRoom(world);
  world.step(0.0);
  const glm::ivec2 size = host->drawableSize();
  TouchOverlay overlay;
  // The aspect is set before the layout is read, as the positions below are taken from that
  // layout.
  overlay.setAspect(float(size.x) / float(size.y));
  const float aspect = overlay.layout().aspect;
  // Layout units are picture heights on both axes, while fingers are given as fractions of width
  // and height. At an aspect of 16:9, (0.4, 0.75) becomes (0.225, 0.75).
  const auto fraction = [&](glm::vec2 units) { return glm::vec2(units.x / aspect, units.y); };
  const glm::vec2 stick{0.4f, 0.75f}, knob = stick + glm::vec2(0.1f, 0.0f);
  // Finger 1 lands on the stick and slides right by a tenth of the height without lifting; finger
  // 2 stays down on button 0. Neither is released, so both are still held in the frames drawn.
  overlay.fingerDown(1, fraction(stick));
  overlay.fingerMove(1, fraction(knob));
  overlay.fingerDown(2, fraction(overlay.layout().buttonCentre(0)));
  for (int i = 0; i < 2; ++i) {
    host->pumpEvents();
    host->draw(world, &overlay);
  }
  const std::string path = scratchPath("touch-overlay.png");
  ASSERT_TRUE(host->screenshot(path));
  Pixels png;
  png.data = stbi_load(path.c_str(), &png.width, &png.height, nullptr, 4);
  ASSERT_NE(png.data, nullptr);
  // Both axes are multiplied by the height, because that is the layout's unit. The result is the
  // sum of three channels, 0 to 765.
  const auto brightness = [&](glm::vec2 units) {
    const unsigned char* p = png.at(int(units.x * png.height), int(units.y * png.height));
    return p[0] + p[1] + p[2];
  };
  const TouchLayout& layout = overlay.layout();
  // y grows downwards, so both samples lie below their button's centre. A margin of 100 keeps
  // differences in the room behind from deciding the result.
  EXPECT_GT(brightness(layout.buttonCentre(0) + glm::vec2(0.0f, 0.06f)),
            brightness(layout.buttonCentre(1) + glm::vec2(0.0f, 0.04f)) + 100)
      << "the held FIRE is not lit above the idle JUMP";
  // Compares the thumb's place with its mirror image on the other side of where the finger first
  // landed.
  EXPECT_GT(brightness(knob), brightness(stick - glm::vec2(0.1f, 0.0f)) + 100)
      << "the knob is not under the thumb";
}

// One big particle seen at a slant: round and in its colour along the
// camera's own right and up axes, sky beyond the circle in the square's corner.
TEST_P(WindowHostTest, DrawsParticlesAsDiscsFacingTheCamera) {
  World world;
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  camera.background = kSky;
  camera.transform().setPosition({3, 2, 4});
  camera.transform().lookAt({0, 0, 0});
  ParticleSystem& spark = world.createObject("Spark").AddComponent<ParticleSystem>();
  spark.startSpeed = 0.0f;
  spark.startSize = 2.0f;
  // Equal start and end colours make the particle's age irrelevant. The world is not stepped
  // either, so the particle stays where it was emitted, at the origin.
  spark.startColor = spark.endColor = {1, 0, 1, 1};
  spark.Emit(1);
  host->pumpEvents();
  host->draw(world);
  const std::string path = scratchPath(GetParam() ? "spark-es.png" : "spark-core.png");
  ASSERT_TRUE(host->screenshot(path));
  Pixels png;
  png.data = stbi_load(path.c_str(), &png.width, &png.height, nullptr, 4);
  ASSERT_NE(png.data, nullptr);

  const float aspect = float(png.width) / float(png.height);
  const glm::mat4 viewProjection = camera.projection(aspect) * camera.view();
  // Projects a world point to its pixel: dividing by w gives -1 to 1 on each axis, which is scaled
  // to the picture. y is turned over because rows count from the top. A point on the camera's axis
  // lands at half the width and half the height.
  auto pixelAt = [&](const glm::vec3& p) {
    const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
    const int x = int((clip.x / clip.w + 1.0f) * 0.5f * float(png.width));
    const int y = int((1.0f - clip.y / clip.w) * 0.5f * float(png.height));
    return png.at(x, y);
  };
  const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
  for (const glm::vec3& p : {glm::vec3(0.0f), right * 0.4f, -right * 0.4f, up * 0.4f, -up * 0.4f}) {
    const unsigned char* c = pixelAt(p);
    EXPECT_GT(c[0], 200);
    EXPECT_LT(c[1], 60);
    EXPECT_GT(c[2], 200);
  }
  // The square reaches 1 m from its centre along each axis. At 0.95 on both, the point is inside
  // the square but 0.95 * 1.414 = 1.34 m from the centre, beyond the disc's radius of 1, so the
  // sky must show.
  const unsigned char* corner = pixelAt((right + up) * 0.95f);
  EXPECT_NEAR(corner[0], kSky.r * 255.0f, 2.0f);
  EXPECT_NEAR(corner[2], kSky.b * 255.0f, 2.0f);
}

// A box held up in the sun throws its shadow on the floor: the floor where
// the sun's ray through the box lands is darker than the floor beside it.
TEST_P(WindowHostTest, TheSunCastsABoxsShadowOnTheFloor) {
  World world;
  addMesh(world, "Floor", MeshShape::Box, {10, 0.2f, 10}, {0.8f, 0.8f, 0.8f, 1}, {0, -0.1f, 0});
  addMesh(world, "Box", MeshShape::Box, {1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 1.5f, 0});
  Light& sun = world.createObject("Sun").AddComponent<Light>();
  // Pitched 60 degrees down, the rays run along (0, -0.87, -0.5). From the box's centre at y = 1.5
  // they reach the floor at z = -1.5 * 0.5 / 0.87, about -0.87.
  sun.transform().setRotation(eulerDegrees({-60, 0, 0}));  // down and towards -z
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  // Looks in from the side, low enough that the lines to both sampled floor points pass under the
  // box, whose underside is at y = 1.
  camera.transform().setPosition({4, 3, -0.87f});
  camera.transform().lookAt({0, 0, -0.87f});
  host->pumpEvents();
  host->draw(world);
  const std::string path = scratchPath(GetParam() ? "shadow-es.png" : "shadow-core.png");
  ASSERT_TRUE(host->screenshot(path));
  Pixels png;
  png.data = stbi_load(path.c_str(), &png.width, &png.height, nullptr, 4);
  ASSERT_NE(png.data, nullptr);

  const glm::mat4 viewProjection = camera.projection(float(png.width) / png.height) * camera.view();
  auto brightness = [&](const glm::vec3& p) {
    const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
    const int x = int((clip.x / clip.w + 1.0f) * 0.5f * float(png.width));
    const int y = int((1.0f - clip.y / clip.w) * 0.5f * float(png.height));
    const unsigned char* c = png.at(x, y);
    return c[0] + c[1] + c[2];
  };
  const int shadowed = brightness({0, 0, -0.87f});  // 1.5 m below the box along the rays
  // The shadow ends near z = -0.08, where the ray past the box's lower front edge lands, so z =
  // 1.2 is in full sun on the same grey floor.
  const int lit = brightness({0, 0, 1.2f});
  // Below 70 percent, in whole numbers: with lit at 600, shadowed has to be under 420.
  EXPECT_LT(shadowed * 10, lit * 7) << "shadowed " << shadowed << ", lit " << lit;
}

// Scenes made in code, each a camera looking at the sky.
class SkyScenes : public SceneSource {
 public:
  bool exists(const std::string&) const override { return true; }
  std::string load(const std::string& id, World& world) override {
    auto camera = std::make_unique<GameObject>("Camera");
    camera->AddComponent<Camera>().background = kSky;
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(camera));
    world.attachRoots(std::move(roots));
    return id;
  }
};

// A scene change goes to black before its load, which waits meanwhile for
// the world's next step; a window closed during the fade ends the wait.
TEST(WindowHostFade, ASceneLoadWaitsUntilThePictureIsBlack) {
  WindowOptions options;
  options.hidden = true;
  options.keepFrames = true;
  auto host = WindowHost::create(options);
  if (!host) GTEST_SKIP() << "no display (run under xvfb-run)";
  World world;
  SkyScenes scenes;
  world.scenes().setSource(&scenes);
  world.scenes().LoadScene("Menu");
  // LoadScene only puts in the request; the step carries it out. Drawing once afterwards shows the
  // host a first scene, so that the next load has a picture to fade from.
  world.step(0.0);
  host->pumpEvents();
  host->draw(world);
  int pumps = 0;
  const auto pump = [&] {
    ++pumps;
    return host->pumpEvents();
  };
  EXPECT_TRUE(host->fadeOutBeforeLoad(world, pump));
  EXPECT_EQ(pumps, 0) << "no load waits, yet the picture faded";

  world.scenes().LoadScene("Level");
  // The callback says whether the window is still open. It answers true once and then false, as if
  // the window closed during the fade, so the wait gives up and returns false.
  EXPECT_FALSE(host->fadeOutBeforeLoad(world, [&] { return ++pumps < 2; }));
  pumps = 0;
  // The same load is still waiting, so a second call can carry the fade through to black.
  EXPECT_TRUE(host->fadeOutBeforeLoad(world, pump));
  EXPECT_GT(pumps, 1);
  // The fade itself loads nothing: the request is still pending and the old scene still active
  // until the step below.
  EXPECT_TRUE(world.scenes().loadPending());
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");

  // Returns a value, so it cannot use ASSERT; -1 for an unreadable picture can never pass as
  // black, which is 0.
  const auto centre = [&](const std::string& name) {
    const std::string path = scratchPath(name);
    EXPECT_TRUE(host->screenshot(path));
    Pixels png;
    png.data = stbi_load(path.c_str(), &png.width, &png.height, nullptr, 4);
    if (!png.data) return -1;
    const unsigned char* p = png.at(png.width / 2, png.height / 2);
    return p[0] + p[1] + p[2];
  };
  EXPECT_EQ(centre("fade-out.png"), 0);
  world.step(1.0 / 60.0);
  EXPECT_EQ(world.scenes().activeSceneName(), "Level");
  host->draw(world);
  // Both scenes show plain sky, whose channels add up to about 550, so 0 can only come from the
  // darkness laid over it.
  EXPECT_EQ(centre("fade-in.png"), 0) << "the new scene does not come up out of black";
}

// Every TEST_P of the fixture runs with both values. The particle and shadow tests put the
// parameter in their file names, so one run does not overwrite the other's picture.
INSTANTIATE_TEST_SUITE_P(Contexts, WindowHostTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "es_first" : "desktop_gl"; });

}  // namespace
}  // namespace hc

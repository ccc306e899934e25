/*
 * Builds ImGui frames from a small world of UI elements and checks what comes out: bindings
 * called, field text changed, widgetAt answers, and the colours and positions of vertices in the
 * draw data. The fixture owns the ImGui context, the world and the drawer, and each test drives
 * them through frame() or click(). Changes to elements or input are made between frames, and the
 * draw data read afterwards is that of the last frame rendered.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/UiTheme.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace hc {
namespace {

// Element rects are fractions of the screen, and this size turns them into pixels.
const ImVec2 kDisplay{1280.0f, 720.0f};
// In fractions about (0.004, 0.007), left of and above every button and field placed by these
// tests, the nearest of which start at 0.1.
const ImVec2 kAway{5.0f, 5.0f};

// ImGui without a window or GL: frames are built and read back as draw lists.
class UiDrawerTest : public testing::Test {
 protected:
  // The context has to exist before GetIO is called. A null IniFilename keeps ImGui from reading
  // or writing a settings file, so no run affects the next. Asking for the texture data is what
  // builds the font atlas, which NewFrame requires; the pixels themselves are not used. It comes
  // after applyUiTheme so that fonts added there would be part of the atlas.
  UiDrawerTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = kDisplay;
    drawer_ = std::make_unique<UiDrawer>(applyUiTheme());
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  // This body runs before the members are destroyed, so drawer_ and world_ outlive the context and
  // their destructors must manage without it.
  ~UiDrawerTest() override { ImGui::DestroyContext(); }

  // One whole ImGui frame. The mouse state is set first because NewFrame samples it, and Render
  // completes the draw data the tests read. The fixed time step keeps results independent of the
  // machine's speed; ImGui wants it above zero.
  void frame(ImVec2 mouse, bool down = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    drawer_->draw(world_, uiTakesInput_);
    ImGui::Render();
  }
  // Hover, press, release. ImGui finds the window under the mouse from what the previous frame
  // laid out, and a plain button fires on release, so a press without the other two frames would
  // not count as a click.
  void click(ImVec2 at) {
    frame(at);
    frame(at, true);
    frame(at);
  }
  // A rect is left, top, width, height. For {0.4, 0.4, 0.2, 0.1} the centre is (0.5 * 1280, 0.45 *
  // 720) = (640, 324).
  static ImVec2 centreOf(const UIElement& e) {
    return {(e.rect.x + e.rect.z * 0.5f) * kDisplay.x, (e.rect.y + e.rect.w * 0.5f) * kDisplay.y};
  }
  // Creates an object with one element on it, at the root unless a parent is given. The parent
  // sets the order and the blocking, not the position: a child's rect is still in fractions of the
  // whole screen.
  template <class T>
  T& addElement(const std::string& name, glm::vec4 rect, GameObject* parent = nullptr) {
    GameObject& object = world_.createObject(name);
    if (parent) object.transform().setParent(&parent->transform());
    T& element = object.AddComponent<T>();
    element.rect = rect;
    return element;
  }

  World world_;
  std::unique_ptr<UiDrawer> drawer_;
  // Passed to the drawer on every frame; a test may switch it off between frames.
  bool uiTakesInput_ = true;
};

struct ClickCase {
  std::string name;
  bool enabled;
  bool objectActive;
  bool onButton;
  int presses;
  bool uiTakesInput = true;  // false while a scene change fades out
};

// UiDrawerTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class UiDrawerClickTest : public UiDrawerTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(UiDrawerClickTest, ClickPressesOnlyALiveButtonUnderThePointer) {
  const ClickCase& c = GetParam();
  int presses = 0;
  // The binding holds the address of count, and count refers to presses, so both must live until
  // the last frame is drawn.
  const MethodInfo count{"count", MethodInfo::Arg::None, [&](Component&, int) { ++presses; }};
  Button& button = addElement<Button>("Play", {0.4f, 0.4f, 0.2f, 0.1f});
  button.label = "Play";
  button.onClick.push_back(Binding{&button, &count, 0});
  button.setEnabled(c.enabled);
  button.gameObject().SetActive(c.objectActive);
  uiTakesInput_ = c.uiTakesInput;

  click(c.onButton ? centreOf(button) : kAway);
  // One more frame with the pointer away, so that a press arriving late or repeated would show in
  // the count.
  frame(kAway);
  EXPECT_EQ(presses, c.presses);
}

// Each case after the first changes one condition of "pressed", so a failure points at the
// condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Cases, UiDrawerClickTest,
                         testing::Values(ClickCase{"pressed", true, true, true, 1},
                                         ClickCase{"missed", true, true, false, 0},
                                         ClickCase{"switched_off", false, true, true, 0},
                                         ClickCase{"object_inactive", true, false, true, 0},
                                         ClickCase{"fading_out", true, true, true, 0, false}),
                         [](const auto& info) { return info.param.name; });

// A touch that lands on a button or field is the UI's, not the touch controls'.
TEST_F(UiDrawerTest, KnowsWhereItsLiveWidgetsWereDrawn) {
  Button& shown = addElement<Button>("Shown", {0.1f, 0.1f, 0.2f, 0.1f});
  Button& hidden = addElement<Button>("Hidden", {0.5f, 0.5f, 0.2f, 0.1f});
  InputField& field = addElement<InputField>("Field", {0.1f, 0.7f, 0.3f, 0.1f});
  hidden.gameObject().SetActive(false);
  frame(kAway);
  EXPECT_TRUE(drawer_->widgetAt(centreOf(shown)));
  EXPECT_TRUE(drawer_->widgetAt(centreOf(field)));
  EXPECT_FALSE(drawer_->widgetAt(centreOf(hidden)));
  EXPECT_FALSE(drawer_->widgetAt(kAway));
  // Another frame is drawn before asking again, since the answer concerns the widgets of the last
  // drawn frame.
  shown.gameObject().SetActive(false);
  frame(kAway);
  EXPECT_FALSE(drawer_->widgetAt(centreOf(shown)));
}

// The order colours first appear in the frame's vertices: the order drawn.
std::vector<ImU32> firstAppearances(const std::vector<ImU32>& wanted) {
  // Walks the draw lists in order and notes each wanted colour once. The match is on the exact
  // packed colour, so a tinted or faded version does not count, and a colour that was not drawn is
  // missing from the result.
  std::vector<ImU32> seen;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
      if (std::find(wanted.begin(), wanted.end(), v.col) != wanted.end() &&
          std::find(seen.begin(), seen.end(), v.col) == seen.end())
        seen.push_back(v.col);
  return seen;
}

TEST_F(UiDrawerTest, DrawsParentsBeforeChildrenInSceneOrderAndSkipsInactive) {
  const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  Image& panel = addElement<Image>("Panel", {0.1f, 0.1f, 0.5f, 0.5f});
  panel.color = red;
  Image& later = addElement<Image>("Later", {0.5f, 0.5f, 0.3f, 0.3f});
  later.color = blue;
  // Created after Later but a child of Panel, so green has to come before blue: the order follows
  // the tree, not the time of creation.
  addElement<Image>("Inner", {0.2f, 0.2f, 0.1f, 0.1f}, &panel.gameObject()).color = green;
  Image& hidden = addElement<Image>("Hidden", {0.0f, 0.0f, 0.2f, 0.2f}, &panel.gameObject());
  hidden.color = grey;
  hidden.gameObject().SetActive(false);

  frame(kAway);
  auto u32 = [](const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
  };
  // Grey is among the wanted colours so that its absence from the result proves the inactive child
  // was skipped.
  EXPECT_EQ(firstAppearances({u32(red), u32(green), u32(blue), u32(grey)}),
            (std::vector<ImU32>{u32(red), u32(green), u32(blue)}));
}

TEST_F(UiDrawerTest, TypingFillsTheFocusedFieldUpToItsLimit) {
  InputField& field = addElement<InputField>("Name", {0.3f, 0.3f, 0.4f, 0.08f});
  field.placeholder = "Your name";
  field.characterLimit = 4;
  // The click gives the field the keyboard focus, which it keeps for the frames that follow.
  click(centreOf(field));
  // Six characters are queued for the next frame, against a limit of four: the last two, "t" and
  // "h", must be dropped.
  for (unsigned int ch : {0x5Au, 0x6Fu, 0xEBu, 0x20u, 0x74u, 0x68u})
    ImGui::GetIO().AddInputCharacter(ch);
  frame(centreOf(field));
  EXPECT_EQ(field.text, "Zo\u00eb ");  // four characters, five bytes
  // Backspace takes off the last kept character, not one past the limit.
  ImGuiIO& io = ImGui::GetIO();
  // KeyMap translates an ImGui key into an index of KeysDown, so 8 is simply the slot this test
  // presses. Down for one frame and up in the next makes a single stroke.
  io.KeyMap[ImGuiKey_Backspace] = 8;
  io.KeysDown[8] = true;
  frame(centreOf(field));
  io.KeysDown[8] = false;
  frame(centreOf(field));
  EXPECT_EQ(field.text, "Zo\u00eb");
}

// What lies on top takes the pointer: a full-screen backdrop shuts off every
// button under it, a smaller image only where it covers, and a button's own
// children never block it.
TEST_F(UiDrawerTest, OnlyTheTopmostElementUnderThePointerTakesTheClick) {
  std::vector<std::string> pressed;
  const MethodInfo note{"note", MethodInfo::Arg::None,
                        [&](Component& c, int) { pressed.push_back(c.gameObject().name()); }};
  // All the buttons share one method, which records the name of the object whose component it was
  // called with.
  auto button = [&](const std::string& name, glm::vec4 rect) -> Button& {
    Button& b = addElement<Button>(name, rect);
    b.onClick.push_back(Binding{&b, &note, 0});
    return b;
  };
  Button& under = button("Under", {0.1f, 0.1f, 0.2f, 0.1f});
  Button& half = button("Half", {0.1f, 0.5f, 0.2f, 0.1f});
  addElement<Image>("Icon", {0.12f, 0.52f, 0.05f, 0.05f}, &half.gameObject());
  // Covers x from 0.25 to 0.35, and Half runs from 0.1 to 0.3, so only Half's right end is hidden.
  // The click at 0.27 falls in that strip and must press nothing.
  addElement<Image>("Sticker", {0.25f, 0.5f, 0.1f, 0.1f});
  click({0.13f * kDisplay.x, 0.53f * kDisplay.y});  // on its own icon
  click({0.27f * kDisplay.x, 0.55f * kDisplay.y});  // under the sticker
  click(centreOf(under));
  EXPECT_EQ(pressed, (std::vector<std::string>{"Half", "Under"}));

  pressed.clear();
  Image& backdrop = addElement<Image>("Backdrop", {0.0f, 0.0f, 1.0f, 1.0f});
  // Half transparent, so the buttons below can still be seen, yet it blocks them just the same.
  backdrop.color = {0, 0, 0, 0.5f};
  Button& onPanel = button("Accept", {0.4f, 0.4f, 0.2f, 0.1f});
  onPanel.gameObject().transform().setParent(&backdrop.gameObject().transform());
  click(centreOf(under));
  click(centreOf(onPanel));
  EXPECT_EQ(pressed, std::vector<std::string>{"Accept"});
  // The covered button is no widget for touches either, so widgetAt and the click agree on what is
  // on top.
  EXPECT_FALSE(drawer_->widgetAt(centreOf(under)));
}

// A switched-off button is still drawn, greyed, so a locked level shows.
TEST_F(UiDrawerTest, SwitchedOffButtonIsDrawnGreyed) {
  Button& button = addElement<Button>("Locked", {0.4f, 0.4f, 0.2f, 0.1f});
  button.color = {0.96f, 0.55f, 0.13f, 1.0f};
  const ImU32 face = ImGui::ColorConvertFloat4ToU32({0.96f, 0.55f, 0.13f, 1.0f});
  frame(kAway);
  EXPECT_EQ(firstAppearances({face}), std::vector<ImU32>{face});
  button.setEnabled(false);
  frame(kAway);
  // Greying is seen as the exact face colour vanishing while vertices are still drawn. The world
  // has no other element that could supply them.
  EXPECT_TRUE(firstAppearances({face}).empty());
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 0);
  EXPECT_FALSE(drawer_->widgetAt(centreOf(button)));
}

// Outside play the keyboard reaches the buttons: the arrow keys bring the
// highlight to one, Enter presses it.
TEST_F(UiDrawerTest, ArrowsAndEnterPressAButton) {
  int presses = 0;
  const MethodInfo count{"count", MethodInfo::Arg::None, [&](Component&, int) { ++presses; }};
  Button& play = addElement<Button>("Play", {0.4f, 0.4f, 0.2f, 0.1f});
  play.onClick.push_back(Binding{&play, &count, 0});
  ImGuiIO& io = ImGui::GetIO();
  io.KeyMap[ImGuiKey_DownArrow] = 1;
  io.KeyMap[ImGuiKey_Enter] = 2;
  io.KeyMap[ImGuiKey_Space] = 3;
  // A key needs one frame down and one up, or the next tap of the same key would look like a key
  // still held. The pointer stays away, so no press can come from the mouse.
  auto tap = [&](int key) {
    io.KeysDown[key] = true;
    frame(kAway);
    io.KeysDown[key] = false;
    frame(kAway);
  };
  frame(kAway);
  // Enter alone must not press a button that merely happens to be on the screen.
  tap(2);
  EXPECT_EQ(presses, 0);  // nothing is focused yet
  tap(1);                 // the menu takes the keyboard,
  tap(1);                 // the highlight lands on the button
  tap(2);
  EXPECT_EQ(presses, 1);
}

// The pixel box of the vertices drawn in one colour this frame.
struct Extent {
  // Starts inside out, so the first matching vertex sets both corners.
  ImVec2 min{FLT_MAX, FLT_MAX}, max{-FLT_MAX, -FLT_MAX};
  float height() const { return max.y - min.y; }
  bool within(const ImVec2& lo, const ImVec2& hi) const {
    return min.x >= lo.x - 1.0f && min.y >= lo.y - 1.0f && max.x <= hi.x + 1.0f &&
           max.y <= hi.y + 1.0f;
  }
};

// Texts are told apart by their colour alone, so each text measured in a frame needs a colour that
// nothing else uses.
Extent extentOf(const glm::vec4& colour) {
  const ImU32 wanted = ImGui::ColorConvertFloat4ToU32({colour.r, colour.g, colour.b, colour.a});
  Extent e;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
      if (v.col == wanted) {
        e.min = {std::min(e.min.x, v.pos.x), std::min(e.min.y, v.pos.y)};
        e.max = {std::max(e.max.x, v.pos.x), std::max(e.max.y, v.pos.y)};
      }
  return e;
}

// The player's text size makes the words larger, as far as they still fit
// their box: long texts, wrapped or centred, never run out of it.
TEST_F(UiDrawerTest, TextFollowsTheTextSizeAndStaysInsideItsBox) {
  // The world gets only the address, so settings must live through the last frame drawn here.
  Settings settings;
  world_.provide<Settings>(&settings);
  auto text = [&](const std::string& name, glm::vec4 rect, glm::vec4 colour, std::string words,
                  bool centred) -> Text& {
    Text& t = addElement<Text>(name, rect);
    t.color = colour;
    t.text = std::move(words);
    t.centered = centred;
    return t;
  };
  const std::string story =
      "Open the kitchen locker (the fridge magnets spell the code), take the torch and the "
      "batteries, and swap his medicine in the bathroom in the dark.";
  const glm::vec4 shortColour{0.9f, 0.2f, 0.2f, 1}, wrappedColour{0.2f, 0.9f, 0.2f, 1},
      centredColour{0.2f, 0.2f, 0.9f, 1};
  // The box is 768 by 144 pixels for one short word, roomy enough for the word to double in
  // height. The two long texts get boxes 384 pixels wide, where growth has to give way to fitting.
  text("Short", {0.05f, 0.05f, 0.6f, 0.2f}, shortColour, "Caught!", true);
  const Text& wrapped = text("Wrapped", {0.05f, 0.4f, 0.3f, 0.15f}, wrappedColour, story, false);
  const Text& centred = text("Centred", {0.5f, 0.4f, 0.3f, 0.2f}, centredColour, story, true);
  auto pixels = [](const Text& t) {
    return std::pair<ImVec2, ImVec2>{
        {t.rect.x * kDisplay.x, t.rect.y * kDisplay.y},
        {(t.rect.x + t.rect.z) * kDisplay.x, (t.rect.y + t.rect.w) * kDisplay.y}};
  };

  frame(kAway);
  // Measured before any size is stored, so the first pass of the loop also shows that the default
  // equals size 1.
  const float normal = extentOf(shortColour).height();
  for (double size : {1.0, 1.5, 2.0}) {
    settings.set(std::string(PlayerSettings::kTextSize), size);
    frame(kAway);
    EXPECT_NEAR(extentOf(shortColour).height(), normal * static_cast<float>(size), 2.0f);
    // The long texts are held only to their boxes, not to a height, because they may stop growing.
    for (const Text* t : {&wrapped, &centred}) {
      const auto [lo, hi] = pixels(*t);
      EXPECT_TRUE(extentOf(t->color).within(lo, hi)) << t->gameObject().name() << " at " << size;
    }
  }
}

TEST_F(UiDrawerTest, TheSpinnerTurnsWhileThePlatformShowsIt) {
  HeadlessPlatform platform;
  world_.provide<Platform>(&platform);
  frame(kAway);
  // The world has no elements, so vertices beyond this count come from the spinner.
  const int without = ImGui::GetDrawData()->TotalVtxCount;
  platform.startActivitySpinner(SpinnerStyle::Large);
  frame(kAway);
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, without);
}

}  // namespace
}  // namespace hc

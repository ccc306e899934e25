/*
 * Flattens the scene's UI elements into a list of pixel rectangles each frame, then draws that
 * list in order inside one bare ImGui window as large as the display. The list's order decides
 * both what covers what on screen and which buttons may take input, so it is complete before the
 * first element is drawn. Widgets only queue their presses; the queue is worked off once the
 * window is closed. The widget rectangles stay behind for widgetAt until the next draw.
 */
#include "engine/render/UiDrawer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <imgui_stdlib.h>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/render/UiPictures.h"
#include "engine/render/UiShapes.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace hc {
namespace {

constexpr ImGuiWindowFlags kCanvasFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoScrollWithMouse;

// Dark text on light backgrounds, light text on dark ones.
glm::vec4 contrastingText(const glm::vec4& background) {
  // The common luma weights for red, green and blue; alpha plays no part. A yellow of (1, 0.8, 0)
  // gives 0.299 + 0.470 = 0.769 and gets dark text, pure red gives 0.299 and gets white.
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.6f ? glm::vec4(0.1f, 0.1f, 0.12f, 1.0f) : glm::vec4(1.0f);
}

// The field's own rule decides what is kept; ImGui's copy of the text being
// edited is cut to match, so the field never shows more than it holds.
int keepWithinLimit(ImGuiInputTextCallbackData* data) {
  // UserData is the field that drawInputField passes in. The limit is whatever length setText
  // leaves in `text`, counted in bytes: if 12 were typed and 10 kept, DeleteChars(10, 2) removes
  // the tail.
  auto* field = static_cast<InputField*>(data->UserData);
  field->setText(std::string(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
  const int kept = static_cast<int>(field->text.size());
  if (kept < data->BufTextLen) data->DeleteChars(kept, data->BufTextLen - kept);
  return 0;
}

bool isDescendant(const GameObject& object, const GameObject& ancestor) {
  // The walk starts at the parent, so an object is not its own descendant. An occluding element on
  // the same object as a button, drawn after it, therefore still blocks it.
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Images, panels, buttons and text fields stand in the way of what lies
// under them; texts do not.
bool occludes(const UIElement& element) {
  // A fully transparent image blocks nothing unless it names a sprite.
  if (auto* image = dynamic_cast<const Image*>(&element))
    return image->color.a > 0.0f || !image->sprite.empty();
  return dynamic_cast<const Panel*>(&element) || dynamic_cast<const Button*>(&element) ||
         dynamic_cast<const InputField*>(&element);
}

// The views point into `text`, which must outlive them. Empty text gives one empty line, and a
// trailing newline gives an empty last line.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::string_view rest = text;;) {
    const std::size_t nl = rest.find('\n');
    lines.push_back(rest.substr(0, nl));
    if (nl == std::string_view::npos) return lines;
    rest.remove_prefix(nl + 1);
  }
}

bool coversScreen(const UIElement& element) {
  // The rectangle is left, top, width and height as fractions of the display, so (0, 0, 1, 1)
  // covers it and (0.1, 0, 1, 1) does not.
  const glm::vec4& r = element.rect;
  return dynamic_cast<const Image*>(&element) && element.color.a > 0.0f && r.x <= 0.0f &&
         r.y <= 0.0f && r.x + r.z >= 1.0f && r.y + r.w >= 1.0f;
}

}  // namespace

void UiDrawer::draw(World& world, bool takesInput) {
  takesInput_ = takesInput;
  // Read before the walk, because visit turns rectangles into pixels with display_.
  display_ = ImGui::GetIO().DisplaySize;
  const Settings* settings = world.service<Settings>();
  metrics_ = UiMetrics(display_.y, settings ? PlayerSettings::read(*settings).textSize : 1.0f);
  // Cleared here and not at the end of the frame, so that widgetAt can answer between two draws.
  widgets_.clear();
  entries_.clear();
  for (const auto& root : world.roots()) visit(*root);
  modalFloor_ = 0;
  // Searched from the back, so the full-screen image drawn last wins: with backdrops at entries 2
  // and 6 the floor is 6, and buttons 0 to 5 are shut off. With no backdrop it stays 0 and covers
  // nothing.
  for (std::size_t i = entries_.size(); i-- > 0;)
    if (coversScreen(*entries_[i].element)) {
      modalFloor_ = i;
      break;
    }
  // Comes before the window is opened, since the focus request below and the focus ring in
  // drawButton both read navigation_.
  setNavigation(world);

  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize(display_);
  if (navigation_ && !ImGui::IsWindowFocused(ImGuiFocusedFlags_AnyWindow))
    ImGui::SetNextWindowFocus();  // the keyboard and the pad reach the menu without a click
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::Begin("##ui", nullptr, kCanvasFlags);
  ImGui::PushFont(font_);
  for (std::size_t i = 0; i < entries_.size(); ++i) drawElement(i);
  drawSpinner(world);
  ImGui::PopFont();
  ImGui::End();
  ImGui::PopStyleVar();

  // The queue is emptied before the first press, so no click is carried into the next frame. Each
  // handle is resolved just before its press, because an earlier handler may have removed a later
  // button; a null one is skipped.
  const std::vector<Handle<Button>> clicked = std::move(clicked_);
  clicked_.clear();
  for (const Handle<Button>& b : clicked)
    if (Button* button = b.get()) button->Press();
}

// Only objects active in the scene are visited; a switched-off button on one
// is still drawn (greyed), as a locked level shows its button.
void UiDrawer::visit(const GameObject& object) {
  // Returning here drops the whole subtree, so activeSelf is enough: a child is reached only
  // through active parents.
  if (!object.activeSelf()) return;
  for (const auto& c : object.components())
    if (auto* element = dynamic_cast<UIElement*>(c.get()))
      if (element->isActiveAndEnabled() || dynamic_cast<Button*>(element))
        entries_.push_back({element, toPixels(*element)});
  // Children follow their parent's own elements in the list, which puts them on top when drawn and
  // in the overlap test of reachable.
  for (const auto& child : object.children()) visit(*child);
}

// Menus take the keyboard and the pad; in play those are the player's.
void UiDrawer::setNavigation(const World& world) {
  const Input* input = world.service<Input>();
  // Off only while input is refused, or while the controls are live and time runs. A time scale of
  // 0 or a missing Input service turns it on if the UI takes input.
  navigation_ = takesInput_ && !(input && input->controlsLive() && world.time().timeScale() > 0.0f);
  ImGuiIO& io = ImGui::GetIO();
  // Keyboard navigation needs the backend's key map (ImGui insists on Space).
  const bool keysMapped = io.KeyMap[ImGuiKey_Space] >= 0;
  const ImGuiConfigFlags nav =
      ImGuiConfigFlags_NavEnableGamepad | (keysMapped ? ImGuiConfigFlags_NavEnableKeyboard : 0);
  io.ConfigFlags |= ImGuiConfigFlags_NavNoCaptureKeyboard;  // the game still sees its keys
  // Both flags are cleared every frame before being set again, so navigation ends as soon as play
  // resumes.
  io.ConfigFlags &= ~(ImGuiConfigFlags_NavEnableGamepad | ImGuiConfigFlags_NavEnableKeyboard);
  if (navigation_) io.ConfigFlags |= nav;
}

// Whether the button at `index` may take input: not under a modal backdrop,
// and the mouse, when over it, is over nothing drawn later on top of it.
bool UiDrawer::reachable(std::size_t index) const {
  if (index < modalFloor_) return false;
  const Entry& self = entries_[index];
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // With the mouse elsewhere the button stays interactive even if something covers it, because the
  // keyboard and the pad can only reach a button that is submitted to ImGui.
  if (!self.rect.contains(mouse)) return true;
  for (std::size_t j = index + 1; j < entries_.size(); ++j) {
    const Entry& above = entries_[j];
    // Elements on the button's own child objects do not block it, so an icon laid over a button
    // leaves it clickable.
    if (occludes(*above.element) && above.rect.contains(mouse) &&
        !isDescendant(above.element->gameObject(), self.element->gameObject()))
      return false;
  }
  return true;
}

void UiDrawer::drawElement(std::size_t index) {
  UIElement& element = *entries_[index].element;
  const PixelRect& r = entries_[index].rect;
  // The widgets all use the same labels, \"##button\" and \"##field\"; the element's address keeps
  // their ImGui ids apart.
  ImGui::PushID(&element);
  if (auto* image = dynamic_cast<Image*>(&element)) drawImage(*image, r);
  if (auto* panel = dynamic_cast<Panel*>(&element))
    drawPanelBox(*ImGui::GetWindowDrawList(), font_, r.min, r.max, panel->color, panel->title,
                 metrics_);
  if (auto* text = dynamic_cast<Text*>(&element)) drawText(*text, r);
  if (auto* button = dynamic_cast<Button*>(&element))
    drawButton(*button, r, takesInput_ && button->interactable() && reachable(index));
  if (auto* field = dynamic_cast<InputField*>(&element)) drawInputField(*field, r);
  ImGui::PopID();
}

void UiDrawer::drawImage(const Image& image, const PixelRect& r) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Panels get soft corners; a full-screen backdrop stays square.
  const bool panel = image.rect.z < 1.0f && image.rect.w < 1.0f;
  draw->AddRectFilled(r.min, r.max, toImColour(image.color),
                      panel ? metrics_.cornerRadius() : 0.0f);
  // A picture is looked up only for a non-empty name. Success ends the function here, while an
  // unknown name falls through to the label.
  if (image.sprite.empty() || drawUiPicture(*draw, image.sprite, r.min, r.max)) return;
  // No picture of that name yet: the name stands in.
  glm::vec4 label = contrastingText(image.color);
  label.a = 0.6f;
  const float screen = metrics_.screen();
  const ImVec2 at{r.min.x + 6.0f * screen, r.min.y + 4.0f * screen};
  draw->AddText(font_, 13.0f * screen, at, toImColour(label), image.sprite.c_str());
}

void UiDrawer::drawText(const Text& text, const PixelRect& r) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float px = fittingPixels(text, r);
  // contrastingText answers with a dark colour only for a light one, so asking it about the text's
  // own colour tells whether the text is light and needs the shadow.
  const ImU32 colour = toImColour(text.color);
  // A faint shadow keeps light text readable over the 3D view.
  const bool shadow = contrastingText(text.color).r < 0.5f;
  // The shadow's alpha follows the text's, so both fade together: text at 0.5 has a shadow at
  // 0.275.
  const ImU32 shadowColour = toImColour({0.0f, 0.0f, 0.0f, 0.55f * text.color.a});
  const float offset = std::max(1.0f, 1.5f * metrics_.screen());
  auto put = [&](ImVec2 at, std::string_view line, float wrap) {
    // A line is a view into a longer string with no terminator of its own, so its end is passed
    // along. A wrap width of 0 means no wrapping.
    const char* end = line.data() + line.size();
    if (shadow)
      draw->AddText(font_, px, {at.x + offset, at.y + offset}, shadowColour, line.data(), end,
                    wrap);
    draw->AddText(font_, px, at, colour, line.data(), end, wrap);
  };
  if (!text.centered) {
    put(r.min, text.text, r.size().x);
    return;
  }
  // Centred text: each line centred on its own, the block centred vertically.
  const std::vector<std::string_view> lines = wrappedLines(text.text, px, r.size().x);
  // Lines are `px` apart. Three lines of 20 pixels in a box from y 100 to 200 start at (300 - 60)
  // / 2 = 120, then 140 and 160.
  float y = (r.min.y + r.max.y - px * static_cast<float>(lines.size())) * 0.5f;
  for (std::string_view line : lines) {
    const float width = lineWidth(line, px);
    put({(r.min.x + r.max.x - width) * 0.5f, y}, line, 0.0f);
    y += px;
  }
}

// The player's text size, as far as the text still fits its box: wrapped
// text must not run out at the bottom, a centred line not out at the sides.
float UiDrawer::fittingPixels(const Text& text, const PixelRect& r) const {
  const ImVec2 box = r.size();
  // Measures the text the same way drawText lays it out: ImGui's own wrapping for plain text,
  // wrappedLines for centred text. If the two differed, text could pass the test and still run out
  // of its box.
  auto fits = [&](float px) {
    if (!text.centered)
      return font_->CalcTextSizeA(px, FLT_MAX, box.x, text.text.c_str()).y <= box.y;
    const std::vector<std::string_view> lines = wrappedLines(text.text, px, box.x);
    return std::all_of(lines.begin(), lines.end(),
                       [&](std::string_view line) { return lineWidth(line, px) <= box.x; }) &&
           px * static_cast<float>(lines.size()) <= box.y;
  };
  // Each try takes 8 percent off, as in 20, 18.4, 16.9, and the last one lands exactly on the
  // smallest size. That size is returned even if the text does not fit.
  const float smallest = metrics_.smallestFontPixels();
  float px = metrics_.fontPixels(text.fontSize * metrics_.screen());
  while (px > smallest && !fits(px)) px = std::max(smallest, px * 0.92f);
  return px;
}

// The text's own lines, each broken between words where it would run wider
// than `width`.
std::vector<std::string_view> UiDrawer::wrappedLines(std::string_view text, float px,
                                                     float width) const {
  std::vector<std::string_view> wrapped;
  // The word-wrap call takes a scale relative to the font's base size, not a size in pixels.
  const float scale = px / font_->FontSize;
  for (std::string_view line : linesOf(text)) {
    const char* end = line.data() + line.size();
    const char* at = line.data();
    // The body runs at least once, so an empty line still yields one empty view and keeps its
    // height in the block. The min below then keeps `cut` from passing `end`.
    do {
      const char* cut = font_->CalcWordWrapPositionA(scale, at, end, width);
      if (cut == at) cut = std::min(end, at + 1);  // a single glyph wider than the box
      wrapped.emplace_back(at, static_cast<std::size_t>(cut - at));
      // Spaces at a break are skipped so that the next line starts with a word. `cut` has moved
      // past `at` unless the line is empty, so the loop ends.
      at = cut;
      while (at < end && *at == ' ') ++at;
    } while (at < end);
  }
  return wrapped;
}

float UiDrawer::lineWidth(std::string_view line, float px) const {
  return font_->CalcTextSizeA(px, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
}

void UiDrawer::drawButton(Button& button, const PixelRect& r, bool interactive) {
  ImGui::SetCursorScreenPos(r.min);
  const ImVec2 size = r.size();
  // ImGui asserts on an invisible button of zero size, so one thinner than a pixel is left out.
  if (size.x < 1.0f || size.y < 1.0f) return;
  ButtonState state = button.interactable() ? ButtonState::Idle : ButtonState::Off;
  bool focused = false;
  // Without this block no ImGui item is submitted: the button is only painted, cannot take focus
  // and is not reported by widgetAt.
  if (interactive) {
    // ImGui's navigation activates an item with Space, so Enter is tested by hand. The `false`
    // turns off key repeat: holding Enter presses once.
    const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
    const bool pressed = ImGui::InvisibleButton("##button", size);
    focused = navigation_ && ImGui::GetIO().NavVisible && ImGui::IsItemFocused();
    if (pressed || (focused && enter)) clicked_.push_back(&button);
    widgets_.push_back(r);
    if (ImGui::IsItemHovered()) state = ButtonState::Hovered;
    // Tested after hovering, so a button that is both shows as held.
    if (ImGui::IsItemActive()) state = ButtonState::Held;
  }

  ImDrawList* draw = ImGui::GetWindowDrawList();
  if (focused) {
    const float pad = 4.0f * metrics_.screen();
    const float rounding = std::min(metrics_.cornerRadius(), size.y * 0.5f);
    // Drawn before the face, and with the padding added to the rounding so that the ring runs
    // parallel to the button's corners.
    draw->AddRect({r.min.x - pad, r.min.y - pad}, {r.max.x + pad, r.max.y + pad},
                  toImColour(UiColours::kFocus), rounding + pad, 0, 3.0f * metrics_.screen());
  }
  // Copies, because drawButtonFace moves them when the button is held. The label is centred on the
  // moved face while the hit area stays at `r`.
  ImVec2 min = r.min, max = r.max;
  const glm::vec4 face = drawButtonFace(*draw, min, max, button.color, state, metrics_);

  const float px = metrics_.buttonLabelPixels(size.y);
  const char* label = button.label.c_str();
  const ImVec2 extent = font_->CalcTextSizeA(px, FLT_MAX, 0.0f, label);
  const ImVec2 at{(min.x + max.x - extent.x) * 0.5f, (min.y + max.y - extent.y) * 0.5f};
  draw->AddText(font_, px, at, toImColour(contrastingText(face)), label);
}

void UiDrawer::drawInputField(InputField& field, const PixelRect& r) {
  const ImVec2 size = r.size();
  const float px = metrics_.buttonLabelPixels(size.y);
  // InputText takes its text size from the window's font scale, which has to go back to 1 below or
  // later widgets would inherit it.
  ImGui::SetWindowFontScale(px / font_->FontSize);
  // The padding fills up the height: a box 40 high with text of 18 gets 11 above and below. The
  // max keeps it from going negative when the text is taller than the box.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {10.0f * metrics_.screen(), std::max(0.0f, (size.y - px) * 0.5f)});
  ImGui::SetCursorScreenPos(r.min);
  ImGui::SetNextItemWidth(size.x);
  // ImGui edits a copy, so the field's text changes only through setText.
  std::string buffer = field.text;
  // Without input the field is made read-only and not skipped, so its text stays visible.
  const ImGuiInputTextFlags flags =
      ImGuiInputTextFlags_CallbackEdit | (takesInput_ ? 0 : ImGuiInputTextFlags_ReadOnly);
  if (ImGui::InputTextWithHint("##field", field.placeholder.c_str(), &buffer, flags,
                               keepWithinLimit, &field))
    field.setText(std::move(buffer));
  ImGui::PopStyleVar();
  ImGui::SetWindowFontScale(1.0f);
  if (takesInput_) widgets_.push_back(r);
}

void UiDrawer::drawSpinner(const World& world) {
  const Platform* platform = world.service<Platform>();
  if (!platform || !platform->activitySpinner()) return;
  const bool large = *platform->activitySpinner() == SpinnerStyle::Large;
  const float radius = (large ? 26.0f : 14.0f) * metrics_.screen();
  // With metrics_.screen() at 1 the large ring has radius 26 and its centre lies 62.4 pixels from
  // the right and bottom edges.
  const ImVec2 centre{display_.x - 2.4f * radius, display_.y - 2.4f * radius};
  drawActivitySpinner(*ImGui::GetWindowDrawList(), centre, radius, ImGui::GetTime());
}

bool UiDrawer::widgetAt(ImVec2 pixel) const {
  // Only fields that take input and interactive buttons are listed, so a greyed or covered button
  // gives false.
  return std::any_of(widgets_.begin(), widgets_.end(),
                     [&](const PixelRect& r) { return r.contains(pixel); });
}

UiDrawer::PixelRect UiDrawer::toPixels(const UIElement& element) const {
  const glm::vec4& f = element.rect;
  // On a 1280 by 720 display the rectangle (0.25, 0.5, 0.5, 0.1) runs from (320, 360) to (960,
  // 432).
  const ImVec2 min{f.x * display_.x, f.y * display_.y};
  return {min, {min.x + f.z * display_.x, min.y + f.w * display_.y}};
}

}  // namespace hc

#include "engine/render/UiDrawer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <imgui_stdlib.h>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace hc {
namespace {

constexpr float kReferenceHeight = 720.0f;
constexpr ImGuiWindowFlags kCanvasFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoScrollWithMouse;

ImU32 toU32(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

glm::vec4 shade(const glm::vec4& c, float toWhite, float factor) {
  const glm::vec3 rgb = glm::mix(glm::vec3(c), glm::vec3(1.0f), toWhite) * factor;
  return {rgb, c.a};
}

// Dark text on light backgrounds, light text on dark ones.
glm::vec4 contrastingText(const glm::vec4& background) {
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.6f ? glm::vec4(0.1f, 0.1f, 0.12f, 1.0f) : glm::vec4(1.0f);
}

// The field's own rule decides what is kept; ImGui's copy of the text being
// edited is cut to match, so the field never shows more than it holds.
int keepWithinLimit(ImGuiInputTextCallbackData* data) {
  auto* field = static_cast<InputField*>(data->UserData);
  field->setText(std::string(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
  const int kept = static_cast<int>(field->text.size());
  if (kept < data->BufTextLen) data->DeleteChars(kept, data->BufTextLen - kept);
  return 0;
}

}  // namespace

void UiDrawer::draw(World& world) {
  display_ = ImGui::GetIO().DisplaySize;
  scale_ = display_.y / kReferenceHeight;
  widgets_.clear();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize(display_);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::Begin("##ui", nullptr, kCanvasFlags);
  ImGui::PushFont(font_);
  for (const auto& root : world.roots()) visit(*root);
  ImGui::PopFont();
  ImGui::End();
  ImGui::PopStyleVar();

  const std::vector<Handle<Button>> clicked = std::move(clicked_);
  clicked_.clear();
  for (const Handle<Button>& b : clicked)
    if (Button* button = b.get()) button->Press();
}

void UiDrawer::visit(const GameObject& object) {
  if (!object.activeSelf()) return;
  for (const auto& c : object.components())
    if (auto* element = dynamic_cast<UIElement*>(c.get()); element && element->isActiveAndEnabled())
      drawElement(*element);
  for (const auto& child : object.children()) visit(*child);
}

void UiDrawer::drawElement(UIElement& element) {
  const PixelRect r = toPixels(element);
  ImGui::PushID(&element);
  if (auto* image = dynamic_cast<Image*>(&element)) drawImage(*image, r);
  if (auto* text = dynamic_cast<Text*>(&element)) drawText(*text, r);
  if (auto* button = dynamic_cast<Button*>(&element)) drawButton(*button, r);
  if (auto* field = dynamic_cast<InputField*>(&element)) drawInputField(*field, r);
  ImGui::PopID();
}

void UiDrawer::drawImage(const Image& image, const PixelRect& r) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // Panels get soft corners; a full-screen backdrop stays square.
  const bool panel = image.rect.z < 1.0f && image.rect.w < 1.0f;
  draw->AddRectFilled(r.min, r.max, toU32(image.color), panel ? 10.0f * scale_ : 0.0f);
  if (image.sprite.empty()) return;  // no image files yet: the name stands in
  glm::vec4 label = contrastingText(image.color);
  label.a = 0.6f;
  const ImVec2 at{r.min.x + 6.0f * scale_, r.min.y + 4.0f * scale_};
  draw->AddText(font_, 13.0f * scale_, at, toU32(label), image.sprite.c_str());
}

void UiDrawer::drawText(const Text& text, const PixelRect& r) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float px = text.fontSize * scale_;
  const ImU32 colour = toU32(text.color);
  // A faint shadow keeps light text readable over the 3D view.
  const bool shadow = contrastingText(text.color).r < 0.5f;
  const ImU32 shadowColour = toU32({0.0f, 0.0f, 0.0f, 0.55f * text.color.a});
  const float offset = std::max(1.0f, 1.5f * scale_);
  auto put = [&](ImVec2 at, std::string_view line, float wrap) {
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
  std::vector<std::string_view> lines;
  for (std::string_view rest = text.text;;) {
    const std::size_t nl = rest.find('\n');
    lines.push_back(rest.substr(0, nl));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  float y = (r.min.y + r.max.y - px * static_cast<float>(lines.size())) * 0.5f;
  for (std::string_view line : lines) {
    const float width =
        font_->CalcTextSizeA(px, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    put({(r.min.x + r.max.x - width) * 0.5f, y}, line, 0.0f);
    y += px;
  }
}

void UiDrawer::drawButton(Button& button, const PixelRect& r) {
  ImGui::SetCursorScreenPos(r.min);
  const ImVec2 size = r.size();
  if (size.x < 1.0f || size.y < 1.0f) return;
  if (ImGui::InvisibleButton("##button", size)) clicked_.push_back(&button);
  widgets_.push_back(r);
  const bool held = ImGui::IsItemActive();
  const bool hovered = ImGui::IsItemHovered();
  const glm::vec4 face = shade(button.color, hovered && !held ? 0.15f : 0.0f, held ? 0.8f : 1.0f);

  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float rounding = std::min(12.0f * scale_, size.y * 0.5f);
  const float drop = 3.0f * scale_;
  draw->AddRectFilled({r.min.x, r.min.y + drop}, {r.max.x, r.max.y + drop},
                      toU32({0.0f, 0.0f, 0.0f, 0.3f * face.a}), rounding);
  draw->AddRectFilled(r.min, r.max, toU32(face), rounding);
  draw->AddRect(r.min, r.max, toU32({1.0f, 1.0f, 1.0f, 0.18f * face.a}), rounding);

  const float px = std::clamp(size.y * 0.45f, 10.0f, 30.0f * scale_);
  const char* label = button.label.c_str();
  const ImVec2 extent = font_->CalcTextSizeA(px, FLT_MAX, 0.0f, label);
  const ImVec2 at{(r.min.x + r.max.x - extent.x) * 0.5f, (r.min.y + r.max.y - extent.y) * 0.5f};
  draw->AddText(font_, px, at, toU32(contrastingText(face)), label);
}

void UiDrawer::drawInputField(InputField& field, const PixelRect& r) {
  const ImVec2 size = r.size();
  const float px = std::clamp(size.y * 0.5f, 10.0f, 30.0f * scale_);
  ImGui::SetWindowFontScale(px / font_->FontSize);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {10.0f * scale_, std::max(0.0f, (size.y - px) * 0.5f)});
  ImGui::SetCursorScreenPos(r.min);
  ImGui::SetNextItemWidth(size.x);
  std::string buffer = field.text;
  if (ImGui::InputTextWithHint("##field", field.placeholder.c_str(), &buffer,
                               ImGuiInputTextFlags_CallbackEdit, keepWithinLimit, &field))
    field.setText(std::move(buffer));
  ImGui::PopStyleVar();
  ImGui::SetWindowFontScale(1.0f);
  widgets_.push_back(r);
}

bool UiDrawer::widgetAt(ImVec2 pixel) const {
  return std::any_of(widgets_.begin(), widgets_.end(),
                     [&](const PixelRect& r) { return r.contains(pixel); });
}

UiDrawer::PixelRect UiDrawer::toPixels(const UIElement& element) const {
  const glm::vec4& f = element.rect;
  const ImVec2 min{f.x * display_.x, f.y * display_.y};
  return {min, {min.x + f.z * display_.x, min.y + f.w * display_.y}};
}

}  // namespace hc

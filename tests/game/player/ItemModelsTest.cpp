#include <functional>
#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/ThrowEventCall.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

// Each item the player can take: the hand object the player shows for it
// and the tag its world copy carries.
struct HeldLook {
  Handle<GameObject> PlayerInteractions::*hand;
  const char* tag;
};

using P = PlayerInteractions;
const HeldLook kHeldLooks[] = {
    {&P::HandApple, "Apple"},
    {&P::HandCocaCola, "CocaCola"},
    {&P::HandPowder, "Powder"},
    {&P::HandPlates, "Plates"},
    {&P::HandTorch, "Torch"},
    {&P::HandFryPan, "FryPan"},
    {&P::HandMedicine, "Medicine"},
    {&P::HandBubbleGun, "BubbleGun"},
    {&P::HandLaserGun, "LaserGun"},
    {&P::HandOilPump, "OilPump"},
    {&P::HandWaterGun, "WaterGUn"},
    {&P::HandStoreKeyWhite, "StoreKeyWhite"},
    {&P::HandStoreKeyRed, "StoreKeyRed"},
    {&P::HandStoreKeyGreen, "StoreKeyGreen"},
    {&P::HandNapkin, "Napkin"},
    {&P::HandMap, "Map"},
    {&P::HandWaterBottle, "WaterBottle"},
};

// An item's looks are the meshes of its "Model" child; the item itself
// keeps only its collider, so no plain box shows round the model.
const MeshRenderer* firstPart(const GameObject& item) {
  const GameObject* model = item.findChild("Model");
  if (!model) return nullptr;
  const auto parts = model->GetComponentsInChildren<MeshRenderer>(true);
  return parts.empty() ? nullptr : parts.front();
}

void eachObject(const GameObject& o, const std::function<void(const GameObject&)>& visit) {
  visit(o);
  for (const auto& child : o.children()) eachObject(*child, visit);
}

// The sandbox house and the gameplay scene with all 25 levels in it: both
// have the same hands and place the same items.
class ItemModelsTest : public SandboxGame, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SandboxGame::SetUp();
    if (GetParam() == "Sandbox") return;
    ASSERT_TRUE(world().scenes().LoadScene(GetParam()));
    frames(1);
  }
};

TEST_P(ItemModelsTest, EveryHandObjectAndItsWorldCopyShowTheItemsModel) {
  PlayerInteractions& player = component<PlayerInteractions>("Player");
  for (const HeldLook& c : kHeldLooks) {
    SCOPED_TRACE(c.tag);
    GameObject* hand = (player.*c.hand).get();
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(firstPart(*hand), nullptr);
    EXPECT_EQ(hand->GetComponent<MeshRenderer>(), nullptr);
    GameObject* copy = world().instantiate(hand->GetComponent<ThrowEventCall>()->MainPrefabObject,
                                           glm::vec3(0.0f, 50.0f, 0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tag(), c.tag);
    EXPECT_NE(copy->GetComponent<Collider>(), nullptr);
    EXPECT_NE(firstPart(*copy), nullptr);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>(), nullptr);
    world().destroy(*copy);
  }
}

// Items placed in a level or on the shelf, the batteries too, active or not.
TEST_P(ItemModelsTest, EveryItemLyingInTheSceneShowsAModel) {
  std::set<std::string> itemTags = {"Battery"};
  for (const HeldLook& c : kHeldLooks) itemTags.insert(c.tag);
  int items = 0;
  for (const auto& root : world().roots())
    eachObject(*root, [&](const GameObject& o) {
      if (!itemTags.count(o.tag())) return;
      ++items;
      SCOPED_TRACE(o.path());
      EXPECT_NE(o.GetComponent<Collider>(), nullptr);
      EXPECT_NE(firstPart(o), nullptr);
      EXPECT_EQ(o.GetComponent<MeshRenderer>(), nullptr);
    });
  EXPECT_GT(items, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ItemModelsTest, ::testing::Values("Sandbox", "GamePlay"));

// The HUD's swatch takes the held model's main colour, solid also where
// that part is see-through (the water bottle).
using HeldItemSwatch = SandboxGame;

TEST_F(HeldItemSwatch, IsTheHeldModelsMainColour) {
  ASSERT_TRUE(world().scenes().LoadScene("GamePlay"));
  frames(1);
  PlayerInteractions& player = component<PlayerInteractions>("Player");
  const Image& swatch = component<Image>("Canvas/pnGamePlay/HeldItem/Badge/Swatch");
  for (const HeldLook& c : kHeldLooks) {
    SCOPED_TRACE(c.tag);
    GameObject& hand = *(player.*c.hand).get();
    hand.SetActive(true);
    frames(1);
    const glm::vec4 main = firstPart(hand)->color;
    EXPECT_EQ(swatch.color, glm::vec4(glm::vec3(main), 1.0f));
    hand.SetActive(false);
  }
}

}  // namespace
}  // namespace hc::test

/*
 * Feeds JSON values to the particle fields through the type registry, the way a scene file would,
 * and checks either the value that lands in the component or the message of the error thrown. A
 * table holds the cases and one loop runs them. A second test goes the other way, encoding layer
 * masks directly through their codec.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc::test {
namespace {

// How a scene file's values for the particle fields read, and how bad ones fail.
struct FieldCase {
  const char* field;
  const char* json;
  std::function<bool(const ParticleSystem&)> check;  // for values that read
  // Null marks a case that must read; otherwise check stays empty, so each row uses one of the
  // two.
  const char* error;                                 // else a part of the message
};

const FieldCase kCases[] = {
    {"collidesWith", R"(["Default", "Water"])",
     [](const ParticleSystem& s) {
       return s.collidesWith.bits == (Layers::mask(0) | Layers::mask(3));
     },
     nullptr},
    {"collidesWith", R"("Everything")",
     [](const ParticleSystem& s) { return s.collidesWith.bits == ~0u; }, nullptr},
    {"collidesWith", R"([])", [](const ParticleSystem& s) { return s.collidesWith.bits == 0u; },
     nullptr},
    {"collidesWith", R"([3])",
     [](const ParticleSystem& s) { return s.collidesWith.bits == Layers::mask(3); }, nullptr},
    {"collidesWith", R"(["Lava"])", {}, "element 0: no layer \"Lava\""},
    {"collidesWith", R"([32])", {}, "no layer 32"},
    {"collidesWith", R"(5)", {}, "expected \"Everything\" or an array of layer names"},
    {"bursts", R"([{"time": 0.5, "count": 3}, {"count": 10}])",
     [](const ParticleSystem& s) {
       // The second burst leaves out its time and must get 0. Exact comparison works because 0.5
       // has an exact float form.
       return s.bursts.size() == 2 && s.bursts[0].time == 0.5f && s.bursts[0].count == 3 &&
              s.bursts[1].time == 0.0f && s.bursts[1].count == 10;
     },
     nullptr},
    {"bursts", R"([{"time": 0, "count": -1}])", {}, "count cannot be negative"},
    {"bursts", R"([{"time": -1, "count": 1}])", {}, "time cannot be negative"},
    {"bursts", R"([{"time": 1, "cnt": 2}])", {}, "a burst has no field \"cnt\""},
    {"bursts", R"([3])", {}, "element 0: expected an object"},
};

TEST(ParticleFieldsTest, SceneValuesReadOrFailWithTheirFault) {
  TypeRegistry registry;
  registerParticleTypes(registry);
  const TypeInfo* type = registry.find("ParticleSystem");
  ASSERT_NE(type, nullptr);
  World world;
  GameObject& o = world.createObject("Effect");
  for (const FieldCase& c : kCases) {
    // A new component per case, so a value set by an earlier row cannot make a later one pass.
    ParticleSystem& s = o.AddComponent<ParticleSystem>();
    const FieldInfo* field = type->field(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    try {
      field->set(s, nlohmann::json::parse(c.json), NoReferences(registry));
      EXPECT_EQ(c.error, nullptr) << c.json << " read without an error";
      // A row meant to fail has an empty check, and calling that would throw
      // std::bad_function_call.
      if (c.check) {
        EXPECT_TRUE(c.check(s)) << c.json;
      }
    } catch (const FieldError& e) {
      // Must stop here on null, since find() below cannot take a null pointer.
      ASSERT_NE(c.error, nullptr) << c.json << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(ParticleFieldsTest, TheMaskWritesBackAsItReads) {
  const nlohmann::json names = FieldCodec<LayerMask>::encode(
      LayerMask{Layers::mask(Layers::kDefault) | Layers::mask(Layers::kIgnoreRaycast)});
  // JSON arrays compare in order, so "Default" has to come first.
  EXPECT_EQ(names, nlohmann::json::parse(R"(["Default", "Ignore Raycast"])"));
  EXPECT_EQ(FieldCodec<LayerMask>::encode(LayerMask{}), "Everything");
}

}  // namespace
}  // namespace hc::test

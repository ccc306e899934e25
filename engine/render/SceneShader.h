#pragma once

namespace hc {

// The frame's shared values, one uniform block for every scene program;
// laid out as FrameBlock in GlRenderer.cpp (std140: every member 16-byte
// aligned). The version line and float precision are added by GlProgram;
// the same bodies compile as GLSL ES 3.00 and GLSL 3.30.
inline constexpr const char* kFrameBlock = R"(
const int kMaxPointLights = 8;
layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uSunViewProjection;
  vec4 uEye;            // xyz
  vec4 uSkyAmbient;     // linear colours from here on
  vec4 uGroundAmbient;
  vec4 uSunDirection;   // where the light travels
  vec4 uSunColor;
  vec4 uFog;            // rgb colour, a density per metre
  vec4 uPointPosition[kMaxPointLights];   // xyz, w 1 / range squared
  vec4 uPointDirection[kMaxPointLights];  // xyz, w cos of the outer cone
  vec4 uPointColor[kMaxPointLights];      // rgb, w 1 / (cos inner - cos outer)
};
)";

// One instance per item: its placement, normal matrix and colour come as
// per-instance attributes, so a batch of items sharing mesh and material is
// one draw.
inline constexpr const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
)";

// A lamp's light on a surface at `position` facing `n`. Branch-free: a
// software GL would work out both sides of every branch. With spots in the
// frame, a point light's cone is wide open (see GlRenderer.cpp). A constant
// count of slots, so the loop unrolls and each lamp's values are read at a
// fixed place; unused slots are black.
inline constexpr const char* kLampLight = R"(
#ifdef POINT_LIGHTS
vec3 pointLight(int i, vec3 position, vec3 n) {
  vec3 toLight = uPointPosition[i].xyz - position;
  float squared = dot(toLight, toLight);
  vec3 l = toLight * inversesqrt(max(squared, 1e-8));
  float fade = clamp(1.0 - squared * uPointPosition[i].w, 0.0, 1.0);
  float reach = max(dot(n, l), 0.0) * fade * fade;
#ifdef SPOT_LIGHTS
  reach *= clamp((dot(-l, uPointDirection[i].xyz) - uPointDirection[i].w) * uPointColor[i].w, 0.0, 1.0);
#endif
  return uPointColor[i].rgb * reach;
}

vec3 lampLight(vec3 position, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < POINT_LIGHTS; ++i) sum += pointLight(i, position, n);
  return sum;
}
#endif
)";

// The material is laid on each face from the axis its normal points along,
// in metres of the object's own size, so a long wall repeats its bricks
// rather than stretching them. Everything that a triangle can carry
// linearly is worked out here, per vertex, and folded into as few values as
// possible, since a software GL pays for every value it carries to every
// pixel: the ambient and the sun's share times the item's colour, the place
// in the shadow map (the sun's orthographic view keeps it linear), the fog.
// Lamps are lit here too where LAMPS_PER_VERTEX: large boxes are split
// into squares (see MeshKey) so a lamp's pool still shows on a floor.
//
// Light is added up in linear terms: colours are decoded by squaring and
// the result encoded by a square root, close to sRGB and cheap on a
// software GL.
inline constexpr const char* kSceneVertexShader = R"(
#ifdef MATERIAL_TEXTURE
out vec2 vTexCoord;
#endif
out vec4 vLight;     // rgb what lights the item without the sun, times its colour; a its alpha
#ifdef SUN_SHADOW
out vec3 vSunLight;  // the sun's share times the colour, where the map lets it through
out vec3 vShadowCoord;
#endif
#ifdef LAMPS_PER_PIXEL
out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vColour;
#endif
#ifdef FOG
out float vClearness;  // 1 without fog
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
#ifdef MATERIAL_TEXTURE
  vec3 metres = aPosition * vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
  vec3 a = abs(aNormal);
  vTexCoord = a.x > a.y && a.x > a.z ? metres.zy : (a.y > a.z ? metres.xz : metres.xy);
#endif
  vec3 n = normalize(aNormalMatrix * aNormal);
  vec3 colour = aColor.rgb * aColor.rgb;
  vec3 light = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, n.y * 0.5 + 0.5);
  vec3 sun = uSunColor.rgb * max(dot(n, -uSunDirection.xyz), 0.0);
#ifdef SUN_SHADOW
  vSunLight = sun * colour;
  vec4 shadow = uSunViewProjection * vec4(world.xyz + n * 0.03, 1.0);  // lifted off the surface
  vShadowCoord = shadow.xyz * 0.5 + 0.5;
#elif !defined(SUN_HIDDEN)
  light += sun;
#endif
#ifdef LAMPS_PER_VERTEX
  light += lampLight(world.xyz, n);
#endif
#ifdef LAMPS_PER_PIXEL
  vWorldPosition = world.xyz;
  vNormal = n;
  vColour = colour;
#endif
#ifdef FOG
  float distance = uFog.a * length(world.xyz - uEye.xyz);
  vClearness = exp(-distance * distance);
#endif
  vLight = vec4(light * colour, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// The sun through its shadow map, lamps per pixel where a GL can afford
// them, distance fog. A software GL runs both sides of every branch, so
// each is compiled in only where a frame has it (see SceneVariant).
inline constexpr const char* kSceneFragmentShader = R"(
#ifdef MATERIAL_TEXTURE
in vec2 vTexCoord;
#endif
in vec4 vLight;
#ifdef SUN_SHADOW
in vec3 vSunLight;
in vec3 vShadowCoord;
#endif
#ifdef LAMPS_PER_PIXEL
in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vColour;
#endif
#ifdef FOG
in float vClearness;
#endif
#ifdef MATERIAL_TEXTURE
uniform highp sampler2D uMaterial;
#else
uniform vec3 uTint;  // the material's mean colour, linear
#endif
uniform highp sampler2DShadow uShadow;
out vec4 fragColor;

#ifdef SUN_SHADOW
// 1 where the sun reaches, 0 in shadow; lit outside the shadowed region.
float sunlight() {
  vec3 c = vShadowCoord;
  float outside = float(any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0))));
  return max(texture(uShadow, vec3(c.xy, c.z - 0.0015)), outside);
}
#endif

void main() {
  vec3 light = vLight.rgb;
#ifdef SUN_SHADOW
  light += vSunLight * sunlight();
#endif
#ifdef LAMPS_PER_PIXEL
  light += lampLight(vWorldPosition, normalize(vNormal)) * vColour;
#endif
#ifdef MATERIAL_TEXTURE
  vec3 texel = texture(uMaterial, vTexCoord).rgb;
  vec3 colour = texel * texel * light;
#else
  vec3 colour = uTint * light;
#endif
#ifdef FOG
  colour = mix(uFog.rgb, colour, vClearness);
#endif
  fragColor = vec4(sqrt(colour), vLight.a);
}
)";

// The sun's depth pass: only where each caster is.
inline constexpr const char* kShadowVertexShader = R"(
void main() {
  gl_Position = uSunViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragmentShader = R"(
void main() {}
)";

}  // namespace hc

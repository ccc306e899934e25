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

// The material is laid on each face from the axis its normal points along,
// in metres of the object's own size, so a long wall repeats its bricks
// rather than stretching them. The ambient and the sun's share depend only
// on the normal, so they are worked out here, per vertex (the primitives'
// faces are flat or finely divided); so is the place in the shadow map,
// which the sun's orthographic view keeps linear across a triangle.
//
// Light is added up in linear terms: colours are decoded by squaring and
// the result encoded by a square root, close to sRGB and cheap on a
// software GL.
inline constexpr const char* kSceneVertexShader = R"(
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vTexCoord;
out vec4 vColor;
out vec3 vAmbient;
out vec3 vSunLight;
out vec3 vShadowCoord;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 metres = aPosition * vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
  vec3 a = abs(aNormal);
  vec2 uv = a.x > a.y && a.x > a.z ? metres.zy : (a.y > a.z ? metres.xz : metres.xy);
  vTexCoord = uv;
  vec3 n = normalize(aNormalMatrix * aNormal);
  vWorldPosition = world.xyz;
  vNormal = n;
  vColor = vec4(aColor.rgb * aColor.rgb, aColor.a);
  vAmbient = mix(uGroundAmbient.rgb, uSkyAmbient.rgb, n.y * 0.5 + 0.5);
  vSunLight = uSunColor.rgb * max(dot(n, -uSunDirection.xyz), 0.0);
  vec4 shadow = uSunViewProjection * vec4(world.xyz + n * 0.03, 1.0);  // lifted off the surface
  vShadowCoord = shadow.xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// The sun through its shadow map, up to eight point or spot lights,
// distance fog. A software GL runs both sides of every branch, so each of
// the three is compiled in only where a frame has it (SUN_SHADOW,
// POINT_LIGHTS as a count of light slots, SPOT_LIGHTS when any of them has
// a cone, FOG; see SceneVariant).
inline constexpr const char* kSceneFragmentShader = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vTexCoord;
in vec4 vColor;
in vec3 vAmbient;
in vec3 vSunLight;
in vec3 vShadowCoord;
uniform highp sampler2D uMaterial;
uniform highp sampler2DShadow uShadow;
out vec4 fragColor;

// Branch-free: a software GL would work out both sides of every branch for
// every pixel. With spots in the frame, a point light's cone is wide open
// (see GlRenderer.cpp).
vec3 pointLight(int i, vec3 n) {
  vec3 toLight = uPointPosition[i].xyz - vWorldPosition;
  float squared = dot(toLight, toLight);
  vec3 l = toLight * inversesqrt(max(squared, 1e-8));
  float fade = clamp(1.0 - squared * uPointPosition[i].w, 0.0, 1.0);
  float reach = max(dot(n, l), 0.0) * fade * fade;
#ifdef SPOT_LIGHTS
  reach *= clamp((dot(-l, uPointDirection[i].xyz) - uPointDirection[i].w) * uPointColor[i].w, 0.0, 1.0);
#endif
  return uPointColor[i].rgb * reach;
}

// 1 where the sun reaches, 0 in shadow; lit outside the shadowed region.
float sunlight() {
  vec3 c = vShadowCoord;
  float outside = float(any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0))));
  return max(texture(uShadow, vec3(c.xy, c.z - 0.0015)), outside);
}

void main() {
  vec3 light = vAmbient;
#ifdef SUN_SHADOW
  light += vSunLight * sunlight();
#else
  light += vSunLight;
#endif
#ifdef POINT_LIGHTS
  // A constant count, so the loop unrolls and each light's values are read
  // at a fixed place rather than gathered per pixel; unused slots are black.
  vec3 n = normalize(vNormal);
  for (int i = 0; i < POINT_LIGHTS; ++i) light += pointLight(i, n);
#endif
  vec3 texel = texture(uMaterial, vTexCoord).rgb;
  vec3 colour = vColor.rgb * texel * texel * light;
#ifdef FOG
  float distance = uFog.a * length(vWorldPosition - uEye.xyz);
  colour = mix(uFog.rgb, colour, exp(-distance * distance));
#endif
  fragColor = vec4(sqrt(colour), vColor.a);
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

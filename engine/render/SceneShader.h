#pragma once

namespace hc {

// Flat-coloured, lit surfaces: a hemisphere ambient (sky above, floor below),
// one sun and up to eight point or spot lights. The version line is added
// by GlProgram; the same bodies compile as GLSL ES 3.00 and GLSL 3.30.
inline constexpr const char* kSceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSceneFragmentShader = R"(
const int kMaxPointLights = 8;
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec3 uPointPosition[kMaxPointLights];
uniform vec3 uPointDirection[kMaxPointLights];
uniform vec3 uPointColor[kMaxPointLights];
uniform vec3 uPointShape[kMaxPointLights];  // range, cos outer, cos inner
out vec4 fragColor;

vec3 pointLight(int i, vec3 n) {
  vec3 toLight = uPointPosition[i] - vWorldPosition;
  float distance = length(toLight);
  vec3 l = toLight / max(distance, 1e-4);
  float fade = clamp(1.0 - pow(distance / uPointShape[i].x, 2.0), 0.0, 1.0);
  float cone = 1.0;
  if (uPointShape[i].y > -1.0)
    cone = smoothstep(uPointShape[i].y, uPointShape[i].z, dot(-l, uPointDirection[i]));
  return uPointColor[i] * max(dot(n, l), 0.0) * fade * fade * cone;
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  light += uSunColor * max(dot(n, -uSunDirection), 0.0);
  for (int i = 0; i < kMaxPointLights; ++i) {
    if (i >= uPointCount) break;
    light += pointLight(i, n);
  }
  fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

}  // namespace hc

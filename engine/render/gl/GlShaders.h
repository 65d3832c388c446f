#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::gl {

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // xy: tiling, zw: offset
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
const int kMaxPointLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the sunlight travels
uniform vec3 uSunColor;      // colour x intensity
uniform int uPointCount;
uniform vec4 uPointPosition[kMaxPointLights];  // xyz, range
uniform vec3 uPointColor[kMaxPointLights];     // colour x intensity
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
uniform float uSpecular;
out vec4 oColor;
void main() {
  vec4 albedo = uColor * texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float sun = max(dot(n, -uSunDirection), 0.0);
  vec3 light = uAmbient + uSunColor * sun;
  vec3 shine = vec3(0.0);
  if (uSpecular > 0.0 && sun > 0.0)
    shine = uSunColor * pow(max(dot(n, normalize(toEye - uSunDirection)), 0.0), 32.0) * uSpecular;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float dist2 = dot(d, d);
    float range = uPointPosition[i].w;
    float fall = clamp(1.0 - dist2 / (range * range), 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, d * inversesqrt(max(dist2, 1e-6))), 0.0) * fall * fall;
  }
  vec3 c = albedo.rgb * light + shine + uEmission;
  if (uFog.z > 0.5) {
    float f = clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  oColor = vec4(c, albedo.a);
}
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  // One triangle over the whole screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 oColor;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6)) : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
  oColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 oColor;
void main() {
  float a = vColor.a * (1.0 - smoothstep(0.4, 1.0, length(vUv * 2.0 - 1.0)));
  if (a <= 0.004) discard;
  vec3 c = vColor.rgb;
  if (uFog.z > 0.5) {
    float f = clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  oColor = vec4(c, a);
}
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // reference units, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uReferenceSize;
out vec2 vUv;
out vec4 vColor;
out float vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = aKind;
  gl_Position = vec4(aPosition.x / uReferenceSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uReferenceSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vKind;  // 0 colour, 1 picture, 2 glyph
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  if (vKind < 0.5) { oColor = vColor; return; }
  vec4 t = texture(uTexture, vUv);
  oColor = vKind < 1.5 ? vColor * t : vec4(vColor.rgb, vColor.a * t.a);
}
)";

}  // namespace engine::gl

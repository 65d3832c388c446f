#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::gl {

// The mesh program, drawn instanced: one draw per shape and texture. The software
// rasteriser runs every branch of a shader and pays for every pixel, so the costly parts
// are chosen when the program is built and the point lights are summed per vertex:
//   POINT_LIGHTS  how many point lights it adds up (0, 2, 4 or 8)
//   SPECULAR      the sun's highlights (quality 1 and up)
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec3 iEmission;
layout(location = 12) in vec4 iUvTransform;  // xy: tiling, zw: offset
uniform mat4 uViewProj;
uniform vec4 uCameraForward;  // xyz: the camera's forward axis, w: -dot(forward, position)
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];  // xyz, 1 / range^2
uniform vec3 uPointColor[POINT_LIGHTS];     // colour x intensity (black for unused ones)
#endif
out vec3 vNormal;
out vec2 vUv;
out float vDepth;  // distance in front of the camera: linear across a triangle, unlike the radial one
out vec3 vLight;   // ambient and point lights
#ifdef SPECULAR
out vec3 vHalf;    // halfway between the way to the eye and the way to the sun
#endif
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 n = normalize(iNormalMatrix * aNormal);
  vNormal = n;
#ifdef SPECULAR
  vHalf = normalize(uCameraPosition - world.xyz) - uSunDirection;
#endif
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vDepth = dot(uCameraForward.xyz, world.xyz) + uCameraForward.w;
  vec3 light = uAmbient;
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosition[i].xyz - world.xyz;
    float dist2 = dot(d, d);
    float fall = max(1.0 - dist2 * uPointPosition[i].w, 0.0);
    light += uPointColor[i] * (max(dot(n, d), 0.0) * inversesqrt(dist2 + 1e-6) * fall * fall);
  }
#endif
  vLight = light;
  vColor = iColor;
  vEmission = iEmission;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
in vec3 vLight;
#ifdef SPECULAR
in vec3 vHalf;
#endif
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
uniform vec3 uSunDirection;  // the way the sunlight travels
uniform vec3 uSunColor;      // colour x intensity
uniform vec3 uFogColor;
uniform vec2 uFog;  // fog = clamp(depth * x + y, 0, 1)
out vec4 oColor;
void main() {
  vec4 albedo = vColor * texture(uTexture, vUv);
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float sun = max(dot(n, -uSunDirection), 0.0);
  vec3 c = albedo.rgb * (vLight + uSunColor * sun) + vEmission;
#ifdef SPECULAR
  float h = max(dot(n, normalize(vHalf)), 0.0);
  h *= h; h *= h; h *= h; h *= h; h *= h;  // to the 32nd power
  c += uSunColor * (h * 0.35 * step(0.001, sun));
#endif
  oColor = vec4(mix(c, uFogColor, clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0)), albedo.a);
}
)";

// The sky: a grid over the whole screen at the far plane, its colour worked out at the
// grid's corners (the gradient is smooth enough for that) so each pixel only blends.
inline constexpr int kSkyColumns = 16, kSkyRows = 12;
inline constexpr const char* kSkyVertex = R"(#version 330 core
const int kColumns = 16, kRows = 12;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
  // Six corners a cell: (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
  int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
  ivec2 offsets[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
  ivec2 at = ivec2(cell % kColumns, cell / kColumns) + offsets[corner];
  vec2 p = vec2(at) / vec2(kColumns, kRows) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  float up = normalize(far.xyz / far.w - uCameraPosition).y;
  vColor = up >= 0.0 ? mix(uHorizon, uTop, sqrt(up)) : mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uCameraForward;
uniform vec2 uFog;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  vUv = aUv * 2.0 - 1.0;
  vColor = aColor;
  vFog = clamp((dot(uCameraForward.xyz, aPosition) + uCameraForward.w) * uFog.x + uFog.y, 0.0, 1.0);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;  // -1..1 across the sprite
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
  // A soft round spot: full inside half the radius, fading to nothing at the edge.
  float a = vColor.a * clamp(2.0 - 2.0 * dot(vUv, vUv), 0.0, 1.0);
  oColor = vec4(mix(vColor.rgb, uFogColor, vFog), a);
}
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // reference units, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
layout(location = 4) in vec4 aClip;     // the rectangle outside which nothing is painted
uniform vec2 uReferenceSize;
out vec2 vUv;
out vec4 vColor;
out float vKind;
out vec2 vReference;
flat out vec4 vClip;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = aKind;
  vReference = aPosition;
  vClip = aClip;
  gl_Position = vec4(aPosition.x / uReferenceSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uReferenceSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vKind;  // 0 colour, 1 picture, 2 glyph
in vec2 vReference;
flat in vec4 vClip;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  if (vReference.x < vClip.x || vReference.y < vClip.y || vReference.x >= vClip.z || vReference.y >= vClip.w) discard;
  if (vKind < 0.5) { oColor = vColor; return; }
  vec4 t = texture(uTexture, vUv);
  oColor = vKind < 1.5 ? vColor * t : vec4(vColor.rgb, vColor.a * t.a);
}
)";

}  // namespace engine::gl

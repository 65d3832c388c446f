#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::gl {

// The mesh program, drawn instanced: one draw per shape, detail level and texture. The
// software rasteriser pays for every value handed from the vertex to the pixel stage and
// for every operation per pixel, so the light (ambient, sun and point lights) is worked
// out per vertex, folded into the mesh's colour, and the costly parts are chosen when the
// program is built:
//   POINT_LIGHTS  how many point lights it adds up (0, 2, 4 or 8)
//   TEXTURED      samples the material's texture (untextured meshes skip the fetch)
//   HIGHLIGHTS    the sun's highlights: 0 none, 1 per vertex (meshes that look small),
//                 2 per pixel
//   FLAT_FACES    the shape is made of flat faces (box, wedge, plane): a face's normal
//                 is the same at every pixel, so it is handed over unchanged
// A two-sided mesh (a plane, drawn without culling) is lit on the side the camera sees.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec3 iEmission;
#ifdef TEXTURED
layout(location = 2) in vec2 aUv;
layout(location = 12) in vec4 iUvTransform;  // xy: tiling, zw: offset
#endif
uniform mat4 uViewProj;
uniform vec4 uCameraForward;  // xyz: the camera's forward axis, w: -dot(forward, position)
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the sunlight travels
uniform vec3 uSunColor;      // colour x intensity
uniform vec3 uHighlightColor;  // the sun's colour x intensity x the highlight's strength
uniform vec2 uFog;           // fog = clamp(depth * x + y, 0, 1)
uniform bool uTwoSided;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosition[POINT_LIGHTS];  // xyz, 1 / range^2
uniform vec3 uPointColor[POINT_LIGHTS];     // colour x intensity (black for unused ones)
#endif
// Untextured: the finished colour before fog and per-pixel highlights. Textured: what
// the texture is multiplied by; vAdd is added after.
out vec4 vLit;
#ifdef TEXTURED
out vec2 vUv;
out vec3 vAdd;
#endif
out float vFog;  // the fog ramp unclamped: linear across a triangle, so exact per pixel
#if HIGHLIGHTS == 2
#ifdef FLAT_FACES
flat out vec3 vNormal;  // zero on a face the sun does not reach
#else
out vec3 vNormal;
#endif
out vec3 vToEye;  // not normalised, so it stays exact across a large face
#endif
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 n = normalize(iNormalMatrix * aNormal);
  vec3 toEye = uCameraPosition - world.xyz;
  // A plane is flat, so every vertex agrees on which side the camera sees.
  if (uTwoSided && dot(n, toEye) < 0.0) n = -n;
  float sun = max(dot(n, -uSunDirection), 0.0);
  vec3 light = uAmbient + uSunColor * sun;
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosition[i].xyz - world.xyz;
    float dist2 = dot(d, d);
    float fall = max(1.0 - dist2 * uPointPosition[i].w, 0.0);
    light += uPointColor[i] * (max(dot(n, d), 0.0) * inversesqrt(dist2 + 1e-6) * fall * fall);
  }
#endif
  vec3 add = iEmission;
#if HIGHLIGHTS == 1
  float h = max(dot(n, normalize(normalize(toEye) - uSunDirection)), 0.0);
  h *= h; h *= h; h *= h; h *= h; h *= h;  // to the 32nd power
  add += uHighlightColor * (h * step(0.001, sun));
#elif HIGHLIGHTS == 2
#ifdef FLAT_FACES
  vNormal = n * step(0.001, sun);
#else
  vNormal = n;
#endif
  vToEye = toEye;
#endif
#ifdef TEXTURED
  vLit = vec4(iColor.rgb * light, iColor.a);
  vAdd = add;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
#else
  vLit = vec4(iColor.rgb * light + add, iColor.a);
#endif
  vFog = (dot(uCameraForward.xyz, world.xyz) + uCameraForward.w) * uFog.x + uFog.y;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec4 vLit;
#ifdef TEXTURED
in vec2 vUv;
in vec3 vAdd;
uniform sampler2D uTexture;
#endif
in float vFog;
#if HIGHLIGHTS == 2
#ifdef FLAT_FACES
flat in vec3 vNormal;
#else
in vec3 vNormal;
#endif
in vec3 vToEye;
uniform vec3 uSunDirection;
uniform vec3 uHighlightColor;  // the sun's colour x intensity x the highlight's strength
#endif
uniform vec3 uFogColor;
out vec4 oColor;
void main() {
#ifdef TEXTURED
  vec4 t = texture(uTexture, vUv);
  vec3 c = t.rgb * vLit.rgb + vAdd;
  float alpha = t.a * vLit.a;
#else
  vec3 c = vLit.rgb;
  float alpha = vLit.a;
#endif
#if HIGHLIGHTS == 2
#ifdef FLAT_FACES
  vec3 n = vNormal;
  float lit = 1.0;
#else
  vec3 n = normalize(vNormal);
  float lit = step(0.001, dot(n, -uSunDirection));
#endif
  vec3 halfway = normalize(normalize(vToEye) - uSunDirection);  // between the ways to the eye and to the sun
  float h = max(dot(n, halfway), 0.0);
  h *= h; h *= h; h *= h; h *= h; h *= h;  // to the 32nd power
  c += uHighlightColor * (h * lit);
#endif
  oColor = vec4(mix(c, uFogColor, clamp(vFog, 0.0, 1.0)), alpha);
}
)";

// The sky: cells of a grid over the screen at the far plane, their colours worked out at
// the corners.
inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aColor;
out vec3 vColor;
void main() {
  vColor = aColor;
  gl_Position = vec4(aPosition, 1.0, 1.0);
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

// The UI pass's two programs share one vertex layout. Flat quads are most of the screen
// (backdrops, panels, bars), so they get a program of their own that fetches no texture;
// the clip rectangle is the scissor's, so no pixel is tested against it.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // reference units, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uReferenceSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uReferenceSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uReferenceSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiColourVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
uniform vec2 uReferenceSize;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uReferenceSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uReferenceSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiColourFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Pictures are tinted by the colour; a letter takes only the texture's alpha as its
// coverage (uGlyph 1), painted in the colour.
inline constexpr const char* kUiTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uGlyph;
out vec4 oColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  oColor = vColor * mix(t, vec4(1.0, 1.0, 1.0, t.a), uGlyph);
}
)";

}  // namespace engine::gl

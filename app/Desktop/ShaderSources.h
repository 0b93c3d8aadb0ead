#pragma once
// GLSL 330 core sources of the front end's programs.

namespace desktop::shaders {

// Primitive meshes, one instance per renderer. Faces are shaded flat from the screen-space
// slope of the world position, which gives the low-poly look on every primitive.
// The "#version" line comes first, then "#define PER_OBJECT" for the one-draw-per-object
// variant, which takes the placement and colours as uniforms instead of per instance.
inline constexpr const char* kVersion = "#version 330 core\n";
inline constexpr const char* kPerObject = "#define PER_OBJECT\n";
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef PER_OBJECT
uniform mat4 uModel;
uniform vec4 uColor;
uniform vec4 uEmission;
#else
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
#endif
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
#ifdef PER_OBJECT
  vec4 world = uModel * vec4(aPosition, 1.0);
  vColor = uColor;
  vEmission = uEmission.rgb;
#else
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vColor = iColor;
  vEmission = iEmission.rgb;
#endif
  vWorld = world.xyz;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// "#define TEXTURED" before it samples the material's texture; without it the surface is
// its colour alone (the same picture for an untextured material, one fetch a pixel less).
// DIRECTIONAL_LIGHTS and POINT_LIGHTS must be defined before it too: how many lights of
// each kind the program adds up. A count fixed when the program is built lets the loops be
// unrolled with every light's uniforms at a known place, where a count read from a uniform
// makes the software rasteriser step through the loop and look each light up per pixel:
// that cost two thirds of a battle frame's surface shading.
inline constexpr const char* kTextured = "#define TEXTURED\n";
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uAmbient;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirectionalDir[DIRECTIONAL_LIGHTS];
uniform vec3 uDirectionalColor[DIRECTIONAL_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec4 uPointPositionRange[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
out vec4 outColor;
void main() {
#ifdef TEXTURED
  vec4 albedo = vColor * texture(uTexture, vUv);
#else
  vec4 albedo = vColor;
#endif
  vec3 colour = albedo.rgb;
  if (uLit != 0) {
    // World and view space share handedness, so (d/dy × d/dx) faces the viewer.
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 light = uAmbient;
#if DIRECTIONAL_LIGHTS > 0
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i)
      light += uDirectionalColor[i] * max(dot(n, -uDirectionalDir[i]), 0.0);
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
      vec3 toLight = uPointPositionRange[i].xyz - vWorld;
      float d = length(toLight);
      float fall = clamp(1.0 - d / uPointPositionRange[i].w, 0.0, 1.0);
      light += uPointColor[i] * fall * fall * max(dot(n, toLight / max(d, 1e-4)), 0.0);
    }
#endif
    colour *= light;
  }
  colour += vEmission;
  if (uFog != 0) {
    float f = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    colour = mix(colour, uFogColor, f);
  }
  outColor = vec4(colour, albedo.a);
}
)";

// The sky behind everything: a gradient by the height of the view ray. The rays are found
// at the corners and interpolated, which keeps the full-screen pass cheap. It lies on the
// far plane and is drawn after the opaque surfaces with the depth test, so only the pixels
// nothing covers pay for it.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 nearP = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 farP = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = farP.xyz / farP.w - nearP.xyz / nearP.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
  float y = normalize(vRay).y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uTop, sqrt(y)) : mix(uHorizon, uBottom, sqrt(sqrt(-y)));
  outColor = vec4(c, 1.0);
}
)";

// Edge smoothing of the finished 3D picture in two full-screen passes over a copy of it:
// the first finds the pixels where the brightness changes sharply and marks them in the
// stencil; the second, drawn only where marked, finds which way each edge runs and blends
// a few samples along it. Flat areas keep their pixel as it was, and the software
// rasteriser skips the blending for every block of pixels without an edge, which it would
// otherwise work through masked. The pixel and its four diagonal neighbours are read whole
// (texelFetch), without the filtering a sample between pixels needs.
inline constexpr const char* kSmoothVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What both passes read: the pixel, its neighbours' brightness and whether they differ
// enough to be an edge.
inline constexpr const char* kSmoothCommon = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 outColor;
float Brightness(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// A neighbour's brightness; past the picture's edge its nearest pixel stands in.
float Around(ivec2 p, ivec2 offset, ivec2 last) {
  return Brightness(texelFetch(uScene, clamp(p + offset, ivec2(0), last), 0).rgb);
}
vec3 centre;
float bNW, bNE, bSW, bSE, bM, lo, hi;
// False where the pixel and its diagonal neighbours are too alike to be an edge.
bool ReadEdge() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uScene, 0) - 1;
  centre = texelFetch(uScene, p, 0).rgb;
  bNW = Around(p, ivec2(-1, -1), last);
  bNE = Around(p, ivec2(1, -1), last);
  bSW = Around(p, ivec2(-1, 1), last);
  bSE = Around(p, ivec2(1, 1), last);
  bM = Brightness(centre);
  lo = min(bM, min(min(bNW, bNE), min(bSW, bSE)));
  hi = max(bM, max(max(bNW, bNE), max(bSW, bSE)));
  return hi - lo >= max(0.04, hi * 0.125);
}
)";

// The first pass: the stencil keeps the pixels that are not discarded.
inline constexpr const char* kSmoothMarkMain = R"(
void main() {
  if (!ReadEdge()) discard;
  outColor = vec4(0.0);
}
)";

// The second pass, at the marked pixels (and correct on its own at any pixel).
inline constexpr const char* kSmoothBlendMain = R"(
void main() {
  if (!ReadEdge()) {
    outColor = vec4(centre, 1.0);
    return;
  }
  // Across the brightness slope, along the edge.
  vec2 dir = vec2((bSW + bSE) - (bNW + bNE), (bNW + bSW) - (bNE + bSE));
  float damp = max((bNW + bNE + bSW + bSE) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + damp), -8.0, 8.0) * uTexel;
  vec3 inner = 0.5 * (texture(uScene, vUv - dir * (1.0 / 6.0)).rgb + texture(uScene, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 outer = 0.5 * inner + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
  float bOuter = Brightness(outer);
  outColor = vec4(bOuter < lo || bOuter > hi ? inner : outer, 1.0);
}
)";

// Camera-facing particle quads; the corner offset is expanded along the camera's axes.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSize;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vec3 world = aCentre + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aSize;
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 outColor;
void main() {
  // A soft round spot rather than a hard square.
  float r = length(vCorner) * 2.0;
  float a = clamp(1.0 - r, 0.0, 1.0);
  outColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, 0.6, a));
}
)";

// UI quads in pixels, origin at the bottom left of the screen.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  outColor = vColor * texture(uTexture, vUv);
}
)";

// World-canvas UI: the same tinted texture as the screen UI, placed by the camera.
inline constexpr const char* kWorldUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

}  // namespace desktop::shaders

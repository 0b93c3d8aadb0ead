/*
 * Draws one camera's 3D view: meshes, sky and then particles. DrawMeshes culls the renderers,
 * turns the rest into sorted items, uploads their data as one instance buffer, and picks a shader
 * pair built for the camera's light counts. DrawItems then walks the sorted lists and issues one
 * batch for each run of alike neighbours. The sort order, the buffer order and the batch test
 * depend on one another. GL state and the program cached in program_ carry over between these
 * steps, so their order matters.
 */
#include "app/Desktop/ScenePass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "app/Desktop/CameraViewport.h"
#include "app/Desktop/ShaderSources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"

namespace desktop {

namespace {

const engine::Material& DefaultMaterial() {
  // Items hold a plain pointer to this material, so it is a single object that lives until the
  // program ends.
  static const engine::Material m;
  return m;
}

float Determinant3(const engine::Matrix4x4& m) {
  // Only the sign is used here: a scale of (-1, 1, 1) gives -1, a mirrored object, while (-1, -1,
  // 1) gives +1, which is just a rotation.
  return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
         m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
         m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// How far the placement stretches a unit length at most, along any of its axes.
float LargestScale(const engine::Matrix4x4& m) {
  // Compares squared axis lengths and takes one root at the end: a scale of (1, 3, 2) gives 1, 9
  // and 4, so 3.
  float largest = 0;
  for (int c = 0; c < 3; ++c)
    largest = std::max(largest, m.m[c][0] * m.m[c][0] + m.m[c][1] * m.m[c][1] + m.m[c][2] * m.m[c][2]);
  return std::sqrt(largest);
}

// Items that may share one instanced draw.
bool SameBatch(const engine::Material* a, GLuint ta, const engine::Mesh* ma, const engine::Material* b, GLuint tb,
               const engine::Mesh* mb) {
  // Colours and placement may differ, since they travel per instance. Winding is GL state and must
  // match as well; DrawItems checks it separately.
  return ma == mb && ta == tb && (a->Shader == engine::ShaderKind::Lit) == (b->Shader == engine::ShaderKind::Lit) &&
         a->Blend == b->Blend;
}
}  // namespace

ScenePass::~ScenePass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool ScenePass::Init() {
  // The programs for a sun alone are built now, so that sources that do not build show at
  // once; other counts of lights are built when a scene first has them.
  if (!ProgramsFor({.Directional = 1})) return false;
  if (!skyProgram_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment)) return false;
  if (!particles_.Init()) return false;
  glGenBuffers(1, &instanceBuffer_);
  // The sky draw reads no attributes, but a core profile still wants a vertex array bound.
  glGenVertexArrays(1, &emptyVao_);
  meshes_.SetInstanceBuffer(instanceBuffer_);
  return true;
}

ShaderProgram* ScenePass::ProgramsFor(const LightCounts& counts) {
  // Point counts run from 0 to kMaxPoint, so no two combinations share a key. If kMaxPoint were 4,
  // one directional and two point lights with instancing would give (1 * 5 + 2) * 2 + 1 = 15.
  const int key = (counts.Directional * (kMaxPoint + 1) + counts.Point) * 2 + (instancing_ ? 1 : 0);
  auto it = programs_.find(key);
  // A stored null marks a pair that failed to build.
  if (it != programs_.end()) return it->second ? it->second->data() : nullptr;
  // The counts are compiled into the source, which is why each combination of lights needs
  // programs of its own.
  const std::string version = std::string(shaders::kVersion) + "#define DIRECTIONAL_LIGHTS " +
                              std::to_string(counts.Directional) + "\n#define POINT_LIGHTS " +
                              std::to_string(counts.Point) + "\n";
  const std::string vertex = instancing_ ? version + shaders::kMeshVertex
                                         : version + shaders::kPerObject + shaders::kMeshVertex;
  const std::string plain = version + shaders::kMeshFragment;
  const std::string textured = version + shaders::kTextured + shaders::kMeshFragment;
  const std::string name = std::string(instancing_ ? "mesh" : "mesh per object") + " with " +
                           std::to_string(counts.Directional) + " directional and " +
                           std::to_string(counts.Point) + " point lights";
  // Index 0 is the plain program and index 1 the textured one; DrawItems relies on that order.
  auto built = std::make_unique<std::array<ShaderProgram, 2>>();
  if (!(*built)[0].Build(name, vertex.c_str(), plain.c_str()) ||
      !(*built)[1].Build(name + " textured", vertex.c_str(), textured.c_str()))
    built.reset();  // logged; remembered, so it is not tried again every frame
  // Taken before the move below empties built. The array stays at its heap address when the map
  // grows, so callers may keep the pointer.
  ShaderProgram* result = built ? built->data() : nullptr;
  programs_.emplace(key, std::move(built));
  return result;
}

// Leaves its own program in use, with culling, blending and depth writes off; the caller has to
// restore what it needs.
void ScenePass::DrawSky(const engine::Camera& camera, const engine::Matrix4x4& viewProjection) {
  static const engine::Material kDefaultSky = [] {
    engine::Material m;
    m.Shader = engine::ShaderKind::Sky;
    return m;
  }();
  const engine::Material& sky = engine::RenderSettings::Skybox ? *engine::RenderSettings::Skybox : kDefaultSky;
  skyProgram_.Use();
  const engine::Matrix4x4 inv = viewProjection.Inverse();
  glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inv.m[0][0]);
  glUniform3f(skyProgram_.Uniform("uTop"), sky.SkyTop.r, sky.SkyTop.g, sky.SkyTop.b);
  glUniform3f(skyProgram_.Uniform("uHorizon"), sky.SkyHorizon.r, sky.SkyHorizon.g, sky.SkyHorizon.b);
  glUniform3f(skyProgram_.Uniform("uBottom"), sky.SkyBottom.r, sky.SkyBottom.g, sky.SkyBottom.b);
  // On the far plane: it shows only where the depth is still clear.
  glEnable(GL_DEPTH_TEST);
  // The cleared depth equals the far plane, and a plain less-than test would reject the sky
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  // Three vertices without any buffer: the vertex shader has to make their positions itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePass::GatherLights(const engine::Camera& camera, const SceneSnapshot& scene) {
  const engine::Vector3 eye = camera.GetTransform()->Position();
  lights_ = {};
  struct Point {
    float Distance;
    float PositionRange[4];
    float Colour[3];
  };
  std::vector<Point> points;
  for (engine::Light* l : scene.Lights) {
    if (!(camera.CullingMask & (1u << l->GetGameObject()->Layer))) continue;
    const engine::Color c = l->LightColor * l->Intensity;
    const engine::Transform* t = l->GetTransform();
    if (l->Type == engine::LightType::Directional) {
      // Directional lights beyond the limit are dropped in scene order, unlike point lights, which
      // compete by distance.
      if (lights_.Counts.Directional == kMaxDirectional) continue;
      const engine::Vector3 f = t->Forward();
      float* d = lights_.DirectionalDir + lights_.Counts.Directional * 3;
      float* k = lights_.DirectionalColor + lights_.Counts.Directional * 3;
      d[0] = f.x, d[1] = f.y, d[2] = f.z;
      k[0] = c.r, k[1] = c.g, k[2] = c.b;
      ++lights_.Counts.Directional;
    } else {
      const engine::Vector3 p = t->Position();
      // The floor keeps the range above zero even for a light whose Range is zero or negative.
      points.push_back({engine::Vector3::Distance(p, eye), {p.x, p.y, p.z, std::max(l->Range, 1e-3f)}, {c.r, c.g, c.b}});
    }
  }
  // The lights nearest the camera matter most for what is on screen.
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.Distance < b.Distance; });
  // With 6 point lights and a limit of 4, the 4 nearest stay. The choice is made per camera, so
  // all its objects share the same lights.
  lights_.Counts.Point = std::min(static_cast<int>(points.size()), kMaxPoint);
  for (int i = 0; i < lights_.Counts.Point; ++i) {
    std::memcpy(lights_.PointPositionRange + i * 4, points[i].PositionRange, sizeof(float) * 4);
    std::memcpy(lights_.PointColor + i * 3, points[i].Colour, sizeof(float) * 3);
  }
}

// Uniforms are set on the program in use, so Use has to be called on it first.
void ScenePass::SetLights(ShaderProgram& program, const engine::Camera& camera) {
  const engine::Vector3 eye = camera.GetTransform()->Position();
  const engine::Color a = engine::RenderSettings::AmbientLight;
  glUniform3f(program.Uniform("uAmbient"), a.r, a.g, a.b);
  if (lights_.Counts.Directional > 0) {
    glUniform3fv(program.Uniform("uDirectionalDir"), lights_.Counts.Directional, lights_.DirectionalDir);
    glUniform3fv(program.Uniform("uDirectionalColor"), lights_.Counts.Directional, lights_.DirectionalColor);
  }
  if (lights_.Counts.Point > 0) {
    glUniform4fv(program.Uniform("uPointPositionRange"), lights_.Counts.Point, lights_.PointPositionRange);
    glUniform3fv(program.Uniform("uPointColor"), lights_.Counts.Point, lights_.PointColor);
  }
  const engine::Color fog = engine::RenderSettings::FogColor;
  glUniform1i(program.Uniform("uFog"), engine::RenderSettings::Fog ? 1 : 0);
  glUniform3f(program.Uniform("uFogColor"), fog.r, fog.g, fog.b);
  glUniform2f(program.Uniform("uFogRange"), engine::RenderSettings::FogStart, engine::RenderSettings::FogEnd);
  glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
}

void ScenePass::Draw(const engine::Camera& camera, const SceneSnapshot& scene, FrameStats& stats) {
  ApplyCameraViewport(camera);

  const engine::Matrix4x4 view = camera.WorldToCameraMatrix();
  const engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
  // glClear leaves depth untouched while depth writes are off.
  glDepthMask(GL_TRUE);
  switch (camera.ClearFlags) {
    case engine::CameraClear::Skybox:
      // The colour needs no clearing: the sky covers every pixel whose depth is still clear.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case engine::CameraClear::SolidColor: {
      const engine::Color c = camera.BackgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case engine::CameraClear::DepthOnly:
      // The picture so far stays, and this camera draws over it without being hidden by its depth.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case engine::CameraClear::Nothing:
      break;
  }
  DrawMeshes(camera, scene, view, viewProjection, camera.ClearFlags == engine::CameraClear::Skybox, stats);
  // Particles come after the meshes, so that opaque ones hide them and the blended colours lie
  // over a finished picture.
  particles_.Draw(camera, scene, stats);
  // A scissor left on would also cut the clears and framebuffer blits that follow.
  glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawMeshes(const engine::Camera& camera, const SceneSnapshot& scene, const engine::Matrix4x4& view,
                           const engine::Matrix4x4& viewProjection, bool sky, FrameStats& stats) {
  opaque_.clear();
  transparent_.clear();
  const engine::Frustum frustum(viewProjection);
  // Pixels on screen per world unit across, at unit distance (perspective) or anywhere.
  const engine::Matrix4x4 projection = camera.ProjectionMatrix();
  // Clip space spans 2 units over the height, hence the half. A 60 degree vertical view has At(1,
  // 1) of about 1.732, so at 1080 pixels a unit at distance 1 covers about 935.
  const float pixelsPerUnit = projection.At(1, 1) * camera.PixelRect().height * 0.5f;
  const bool perspective = !camera.Orthographic;
  for (engine::MeshRenderer* r : scene.Renderers) {
    const engine::GameObject* go = r->GetGameObject();
    if (!(camera.CullingMask & (1u << go->Layer))) continue;
    const engine::Matrix4x4 model = go->GetTransform()->LocalToWorldMatrix();
    // What lies wholly outside the camera's view is not sent to be drawn at all: most of the
    // arena is off screen at any time.
    const engine::Mesh::Sphere bounds = r->MeshData->BoundingSphere();
    const engine::Vector3 centre = model.MultiplyPoint3x4(bounds.Centre);
    // Scaling by the longest axis keeps the sphere around the mesh under uneven scale too, so
    // nothing visible is culled for it.
    const float radius = bounds.Radius * LargestScale(model);
    if (!frustum.MaySee(centre, radius)) {
      ++stats.Culled;
      continue;
    }
    // A round part far off or small shows a handful of pixels: a simpler build of it draws
    // the same outline with a fraction of the triangles.
    float pixels = radius * pixelsPerUnit;
    if (perspective) {
      const float z = view.MultiplyPoint3x4(centre).z;
      // The root accounts for a sphere's outline being wider than its centre plane: radius 1 at z
      // 10 gives 935 / sqrt(99), about 94 pixels. At or inside the radius the formula has no
      // answer, and the size counts as infinite.
      pixels = z > radius ? pixels / std::sqrt(z * z - radius * radius) : engine::Mathf::Infinity;
    }
    const std::shared_ptr<const engine::Mesh>& mesh = engine::Mesh::ForScreenRadius(r->MeshData, pixels);
    const engine::Material* m = r->SharedMaterial() ? r->SharedMaterial().get() : &DefaultMaterial();
    Item item;
    item.MeshKey = mesh.get();
    // The address of the shared pointer is kept, not a copy, so that pointer must stay alive until
    // DrawItems has run.
    item.Mesh = &mesh;
    item.Material = m;
    item.Texture = textures_.Get(m->MainTexture);
    item.Depth = view.MultiplyPoint3x4(model.GetPosition()).z;
    // Data is laid out as the instance buffer expects: floats 0 to 15 the model matrix, 16 to 19
    // the colour, 20 to 22 the emission and 23 the winding sign.
    std::memcpy(item.Data, &model.m[0][0], sizeof(float) * 16);
    const engine::Color col = m->MainColor, em = m->EmissionColor;
    // The emission's alpha slot carries which way the triangles wind (the shader ignores it).
    const float colour[8] = {col.r, col.g, col.b, col.a, em.r, em.g, em.b, Determinant3(model) < 0 ? -1.0f : 1.0f};
    std::memcpy(item.Data + 16, colour, sizeof colour);
    (m->Blend == engine::BlendMode::Opaque ? opaque_ : transparent_).push_back(item);
  }
  if (opaque_.empty() && transparent_.empty()) {
    if (sky) {
      DrawSky(camera, viewProjection);
      ++stats.DrawCalls;
    }
    return;
  }
  // Brings items that can share a draw next to each other, on the same keys DrawItems compares.
  // Blend is left out because everything in this list is opaque.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    if (a.MeshKey != b.MeshKey) return a.MeshKey < b.MeshKey;
    if (a.Texture != b.Texture) return a.Texture < b.Texture;
    const bool la = a.Material->Shader == engine::ShaderKind::Lit, lb = b.Material->Shader == engine::ShaderKind::Lit;
    if (la != lb) return la;
    return a.Data[23] < b.Data[23];
  });
  // Blending needs far to near, so this list is not grouped; a batch forms only where neighbours
  // happen to match.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Item& a, const Item& b) { return a.Depth > b.Depth; });

  instanceData_.clear();
  // Opaque items go first, so transparent item i sits at instance opaque_.size() + i. Neither list
  // may be reordered after this.
  for (const auto* list : {&opaque_, &transparent_})
    for (const Item& it : *list) instanceData_.insert(instanceData_.end(), it.Data, it.Data + GpuMeshCache::kFloatsPerInstance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
               GL_STREAM_DRAW);

  GatherLights(camera, scene);
  pair_ = ProgramsFor(lights_.Counts);
  if (!pair_) {
    if (sky) {
      DrawSky(camera, viewProjection);
      ++stats.DrawCalls;
    }
    return;
  }
  // Both programs get the camera and lights up front, because DrawItems may switch between them at
  // any batch.
  for (int k = 1; k >= 0; --k) {
    pair_[k].Use();
    glUniformMatrix4fv(pair_[k].Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m[0][0]);
    glUniform1i(pair_[k].Uniform("uTexture"), 0);
    SetLights(pair_[k], camera);
  }
  // Forgets the cached program, which may be left from an earlier camera, so that UseProgram
  // really binds and looks up the locations again.
  program_ = nullptr;
  UseProgram(pair_[0]);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawItems(opaque_, 0, stats);
  // After the opaque items, so hidden sky pixels fail the depth test, and before the transparent
  // ones, which must blend over it.
  if (sky) {
    DrawSky(camera, viewProjection);
    ++stats.DrawCalls;
    // DrawSky put another program in use behind the cache's back and turned culling off.
    program_ = nullptr;
    glEnable(GL_CULL_FACE);
  }
  glEnable(GL_BLEND);
  // Transparent items are still hidden by opaque ones but must not hide each other.
  glDepthMask(GL_FALSE);
  DrawItems(transparent_, opaque_.size(), stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void ScenePass::UseProgram(ShaderProgram& program) {
  if (program_ == &program) return;
  program_ = &program;
  program.Use();
  // Locations belong to one program, so they are looked up again at each switch.
  litLocation_ = program.Uniform("uLit");
  modelLocation_ = program.Uniform("uModel");
  colorLocation_ = program.Uniform("uColor");
  emissionLocation_ = program.Uniform("uEmission");
}

void ScenePass::DrawItems(std::vector<Item>& items, size_t firstInstance, FrameStats& stats) {
  // These starting values match no real item, so the first batch sets the state whatever earlier
  // drawing left behind.
  int lit = -1;
  float winding = 0;
  engine::BlendMode blend = engine::BlendMode::Opaque;
  GLuint texture = 0;
  for (size_t i = 0; i < items.size();) {
    const Item& first = items[i];
    size_t end = i + 1;
    // Extends the run while neighbours match: for meshes A A B the first run is items 0 and 1, and
    // the next starts at 2.
    while (end < items.size() && SameBatch(first.Material, first.Texture, first.MeshKey, items[end].Material,
                                           items[end].Texture, items[end].MeshKey) &&
           items[end].Data[23] == first.Data[23])
      ++end;
    const GpuMesh* gpu = meshes_.Get(*first.Mesh);
    if (!gpu) {
      // Skips the whole run; the later ones keep their place in the instance buffer because it is
      // addressed by item index.
      i = end;
      continue;
    }
    // The white stand-in of an untextured material is not sampled at all.
    ShaderProgram& wanted = pair_[first.Texture == textures_.White() ? 0 : 1];
    if (program_ != &wanted) {
      UseProgram(wanted);
      // uLit is stored per program, so the value sent to the previous one says nothing about this
      // one.
      lit = -1;
    }
    const int wantLit = first.Material->Shader == engine::ShaderKind::Lit ? 1 : 0;
    if (wantLit != lit) glUniform1i(litLocation_, lit = wantLit);
    // Triangles wind clockwise seen from outside; a mirrored object turns them over.
    if (first.Data[23] != winding) glFrontFace((winding = first.Data[23]) > 0 ? GL_CW : GL_CCW);
    // The first item sets the function even when its blend equals the starting value.
    if (first.Material->Blend != blend || i == 0) {
      blend = first.Material->Blend;
      if (blend == engine::BlendMode::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (first.Texture != texture) glBindTexture(GL_TEXTURE_2D, texture = first.Texture);
    const GLsizei count = static_cast<GLsizei>(end - i);
    if (instancing_) {
      // With 3 opaque items, a transparent run starting at i = 2 reads from instance 5.
      meshes_.BindInstances(*gpu, firstInstance + i);
      glDrawElementsInstanced(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr, count);
      ++stats.DrawCalls;
    } else {
      // Without instancing the same floats go out as uniforms, with one draw call per object.
      glBindVertexArray(gpu->SingleVao);
      for (size_t k = i; k < end; ++k) {
        const float* d = items[k].Data;
        glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, d);
        glUniform4fv(colorLocation_, 1, d + 16);
        glUniform4fv(emissionLocation_, 1, d + 20);
        glDrawElements(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.DrawCalls;
      }
    }
    stats.MeshInstances += count;
    // Three indices make a triangle: 36 indices drawn 10 times add 120.
    stats.Triangles += gpu->IndexCount / 3 * count;
    i = end;
  }
}

}  // namespace desktop

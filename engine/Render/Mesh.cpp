#include "engine/Render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"

namespace engine {

namespace {

void AddQuad(Mesh& m, Vector3 c, Vector3 u, Vector3 v, Vector3 n) {
  auto base = static_cast<uint32_t>(m.Vertices.size());
  Vector3 p[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
  Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    m.Vertices.push_back(p[i]);
    m.Normals.push_back(n);
    m.UVs.push_back(uv[i]);
  }
  // Clockwise seen from the normal side in a left-handed world.
  m.Indices.insert(m.Indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A body of revolution about y from a profile of (radius, y) points, bottom to top. A point
// on the axis closes the body there with a fan; a point given twice starts a new ring of
// vertices there (a hard rim, as between a cylinder's side and its caps). Neither leaves a
// triangle of no area, which would cost the rasteriser its setup and draw nothing.
void Lathe(Mesh& m, const std::vector<Vector2>& profile, int segments) {
  auto base = static_cast<uint32_t>(m.Vertices.size());
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * Mathf::PI * s / segments;
      Vector3 p{profile[r].x * std::sin(a), profile[r].y, profile[r].x * std::cos(a)};
      m.Vertices.push_back(p);
      m.Normals.push_back({});
      m.UVs.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / (rings - 1)});
    }
  for (int r = 0; r + 1 < rings; ++r) {
    const Vector2 lower = profile[r], upper = profile[r + 1];
    const bool lowerOnAxis = std::fabs(lower.x) < 1e-6f, upperOnAxis = std::fabs(upper.x) < 1e-6f;
    if ((lower.x == upper.x && lower.y == upper.y) || (lowerOnAxis && upperOnAxis)) continue;
    for (int s = 0; s < segments; ++s) {
      uint32_t a = base + r * (segments + 1) + s, b = a + 1, c = a + (segments + 1), d = c + 1;
      if (!lowerOnAxis) m.Indices.insert(m.Indices.end(), {a, b, c});
      if (!upperOnAxis) m.Indices.insert(m.Indices.end(), {b, d, c});
    }
  }
}

// A round primitive with that many segments around and steps over each quarter turn of its
// profile (the cylinder has none).
std::shared_ptr<Mesh> BuildRound(PrimitiveType type, int segments, int steps) {
  auto m = std::make_shared<Mesh>();
  std::vector<Vector2> prof;
  switch (type) {
    case PrimitiveType::Sphere:
      m->Name = "Sphere";
      for (int i = 0; i <= 2 * steps; ++i) {
        float a = -Mathf::PI / 2 + Mathf::PI * i / (2 * steps);
        prof.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
      }
      break;
    case PrimitiveType::Capsule:
      m->Name = "Capsule";
      for (int i = 0; i <= steps; ++i) {
        float a = -Mathf::PI / 2 + Mathf::PI / 2 * i / steps;
        prof.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
      }
      for (int i = 0; i <= steps; ++i) {
        float a = Mathf::PI / 2 * i / steps;
        prof.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
      }
      break;
    default:
      m->Name = "Cylinder";
      prof = {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}};
      break;
  }
  Lathe(*m, prof, segments);
  m->RecalculateNormals();
  return m;
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
  auto m = std::make_shared<Mesh>();
  switch (type) {
    case PrimitiveType::Cube: {
      m->Name = "Cube";
      const float h = 0.5f;
      AddQuad(*m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
      AddQuad(*m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
      AddQuad(*m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
      AddQuad(*m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
      AddQuad(*m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
      AddQuad(*m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
      return m;
    }
    case PrimitiveType::Plane:
      m->Name = "Plane";
      AddQuad(*m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
      return m;
    case PrimitiveType::Quad:
      m->Name = "Quad";
      AddQuad(*m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
      return m;
    case PrimitiveType::Sphere:
      return BuildRound(type, 16, 6);
    case PrimitiveType::Capsule:
      return BuildRound(type, 16, 6);
    case PrimitiveType::Cylinder:
      return BuildRound(type, 16, 0);
  }
  return m;
}

// A simpler build of a round primitive and the largest radius on screen, in pixels, at
// which it stands in for the full one: a circle of n segments strays R (1 - cos(pi / n))
// inside the round outline at radius R, kept within half a pixel.
struct Simpler {
  std::shared_ptr<const Mesh> Build;
  float MaxPixels;
};
constexpr float kOutlineTolerance = 0.5f;
constexpr int kSimplerSegments[] = {4, 8, 12};  // coarsest first; each a multiple of 4 keeps the bounds

std::shared_ptr<const Mesh> primitives[6];
std::vector<Simpler> simpler[6];

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
  const int k = static_cast<int>(type);
  if (!primitives[k]) {
    primitives[k] = Build(type);
    if (type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder)
      for (int n : kSimplerSegments)
        simpler[k].push_back({BuildRound(type, n, n / 4), kOutlineTolerance / (1.0f - std::cos(Mathf::PI / n))});
  }
  return primitives[k];
}

const std::shared_ptr<const Mesh>& Mesh::ForScreenRadius(const std::shared_ptr<const Mesh>& mesh, float pixels) {
  for (int k = 0; k < 6; ++k) {
    if (!mesh || mesh != primitives[k]) continue;
    for (const Simpler& s : simpler[k])
      if (pixels <= s.MaxPixels) return s.Build;
    break;
  }
  return mesh;
}

void Mesh::RecalculateNormals() {
  Normals.assign(Vertices.size(), Vector3{});
  for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
    Vector3 a = Vertices[Indices[i]], b = Vertices[Indices[i + 1]], c = Vertices[Indices[i + 2]];
    Vector3 n = Vector3::Cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) Normals[Indices[i + k]] += n;
  }
  for (auto& n : Normals) n = n.Normalized();
  ++version_;
}

Vector3 Mesh::BoundsMin() const {
  Vector3 r{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  for (auto& v : Vertices) r = Vector3::Min(r, v);
  return Vertices.empty() ? Vector3{} : r;
}

Vector3 Mesh::BoundsMax() const {
  Vector3 r{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
  for (auto& v : Vertices) r = Vector3::Max(r, v);
  return Vertices.empty() ? Vector3{} : r;
}

Mesh::Sphere Mesh::BoundingSphere() const {
  if (sphereVersion_ == version_) return sphere_;
  Sphere s;
  s.Centre = (BoundsMin() + BoundsMax()) * 0.5f;
  for (const Vector3& v : Vertices) s.Radius = std::max(s.Radius, Vector3::Distance(v, s.Centre));
  sphere_ = s;
  sphereVersion_ = version_;
  return s;
}

}  // namespace engine

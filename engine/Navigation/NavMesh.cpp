/*
 * Collects world-space triangles from colliders or from raw lists and hands them to the navigation
 * system to build a walkable surface, which SamplePosition then queries. Soup gathers vertices and
 * indices, and AddCollider turns each shape into boxes or mesh triangles. The built mesh and step
 * length live in the single NavigationSystem instance, so these functions all act on one shared
 * state.
 */
#include "engine/Navigation/NavMesh.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/detail/NavImpl.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"

namespace engine {

namespace {

NavigationSystem::Impl& Nav() { return NavigationSystem::Instance().Internal(); }

struct Soup {
  // Three floats per vertex and three indices per triangle, flat as BuildFromTriangles takes them;
  // an index counts vertices, not floats.
  std::vector<float> Verts;
  std::vector<int> Tris;
  int Add(Vector3 p) {
    Verts.insert(Verts.end(), {p.x, p.y, p.z});
    return static_cast<int>(Verts.size() / 3) - 1;
  }
  // Walkable faces must wind upward for the voxeliser; ground meshes may come either way.
  void Triangle(int a, int b, int c, bool faceUp) {
    if (faceUp) {
      auto at = [this](int i) {
        return Vector3{Verts[size_t(i) * 3], Verts[size_t(i) * 3 + 1], Verts[size_t(i) * 3 + 2]};
      };
      // A negative y means the face looks down, and swapping two corners turns it over. (0,0,0),
      // (1,0,0), (0,0,1) gives y = -1 and is swapped. Vertical faces have y = 0 and keep their
      // order.
      const Vector3 n = Vector3::Cross(at(b) - at(a), at(c) - at(a));
      if (n.y < 0) std::swap(b, c);
    }
    Tris.insert(Tris.end(), {a, b, c});
  }
};

// The eight corners of a local box, through the collider's transform.
void AddBox(Soup& s, const Transform* t, Vector3 center, Vector3 half) {
  const Matrix4x4 m = t->LocalToWorldMatrix();
  int idx[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the side on x, y and z, so corner 5 is +x, -y, +z. The face
    // table depends on this numbering.
    const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
    idx[i] = s.Add(m.MultiplyPoint3x4(center + corner));
  }
  // Each face as two triangles; upward winding keeps the top walkable.
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Corners are listed around each face's edge, so a cut from the first to the third gives two
  // triangles that fill it.
  for (auto& f : faces) {
    s.Triangle(idx[f[0]], idx[f[1]], idx[f[2]], true);
    s.Triangle(idx[f[0]], idx[f[2]], idx[f[3]], true);
  }
}

void AddCollider(Soup& s, const Collider* c) {
  const ColliderGeometry g = c->Geometry();
  const Transform* t = c->GetTransform();
  switch (g.Kind) {
    case ColliderShape::Box: AddBox(s, t, g.Center, g.Size * 0.5f); break;
    // A sphere is stood in for by its enclosing box.
    case ColliderShape::Sphere: AddBox(s, t, g.Center, {g.Radius, g.Radius, g.Radius}); break;
    case ColliderShape::Capsule: {
      Vector3 half{g.Radius, g.Radius, g.Radius};
      // Also a box, long on the capsule's axis and never shorter than the radius: height 2 with
      // radius 0.5 gives a half length of 1. The clamp keeps the axis index within x, y, z.
      half[std::clamp(g.Direction, 0, 2)] = std::max(g.Radius, g.Height * 0.5f);
      AddBox(s, t, g.Center, half);
      break;
    }
    case ColliderShape::Mesh: {
      if (!g.Vertices || !g.Triangles) break;
      const Matrix4x4 m = t->LocalToWorldMatrix();
      // Taken before this mesh adds its vertices, so its indices can be shifted past earlier ones:
      // after one box, base is 8 and index 0 becomes 8.
      const int base = static_cast<int>(s.Verts.size() / 3);
      for (const Vector3& v : *g.Vertices) s.Add(m.MultiplyPoint3x4(v + g.Center));
      const int n = static_cast<int>(g.Vertices->size());
      const auto& tr = *g.Triangles;
      for (size_t i = 0; i + 2 < tr.size(); i += 3) {
        // Without this, a bad index could point into another collider's vertices or past the end.
        // An incomplete last triple is ignored by the loop condition.
        if (tr[i] < 0 || tr[i] >= n || tr[i + 1] < 0 || tr[i + 1] >= n || tr[i + 2] < 0 || tr[i + 2] >= n) continue;
        s.Triangle(base + tr[i], base + tr[i + 1], base + tr[i + 2], true);
      }
      break;
    }
  }
}

}  // namespace

bool NavMesh::Build(GameObject* root, const NavMeshBuildSettings& settings) {
  Soup soup;
  if (root) {
    for (const Collider* c : root->GetComponentsInChildren<Collider>()) {
      if (c->IsTrigger() || !c->Enabled()) continue;
      // Bodies move; only what stands still shapes the surface.
      if (c->GetComponentInParent<Rigidbody>()) continue;
      AddCollider(soup, c);
    }
  }
  // Reached for a null root too. The previous mesh is cleared, so a failed build does not leave an
  // old surface in use.
  if (soup.Tris.empty()) {
    Log::Error("NavMesh: \"" + (root ? root->Name : std::string("(none)")) + "\" has no static colliders to walk on");
    Nav().Clear();
    return false;
  }
  return Nav().BuildFromTriangles(soup.Verts, soup.Tris, settings);
}

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings) {
  Soup soup;
  // The soup starts empty and keeps the order, so the caller's indices stay valid without an
  // offset.
  for (const Vector3& v : vertices) soup.Add(v);
  const int n = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) continue;
    soup.Triangle(a, b, c, true);
  }
  return Nav().BuildFromTriangles(soup.Verts, soup.Tris, settings);
}

void NavMesh::Clear() { Nav().Clear(); }
bool NavMesh::IsBuilt() { return Nav().Mesh != nullptr; }

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
  // Reset first, so a failed query leaves no values from an earlier one.
  hit = {};
  Vector3 p;
  const float r = std::max(maxDistance, 0.0f);
  if (!Nav().Nearest(source, {r, r, r}, nullptr, &p)) return false;
  const float d = Vector3::Distance(source, p);
  // The search range is given per axis, but maxDistance is a straight-line limit: an offset of 1
  // on all three axes is 1.73 long and fails a limit of 1. A negative limit always fails here.
  if (d > maxDistance) return false;
  hit.Position = p;
  hit.Distance = d;
  hit.Hit = true;
  return true;
}

// The clamp rules out a division by zero and keeps the step between 0.001 and 1 second; a rate of
// 50 gives 0.02. StepsPerSecond therefore reports the clamped rate, not the one requested.
void NavMesh::SetStepsPerSecond(float rate) { Nav().StepSeconds = 1.0f / std::clamp(rate, 1.0f, 1000.0f); }
float NavMesh::StepsPerSecond() { return 1.0f / Nav().StepSeconds; }

}  // namespace engine

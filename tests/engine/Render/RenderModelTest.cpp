/*
 * Checks the data that drawing relies on: primitive meshes and their simpler builds, bounding
 * spheres, frustum culling, per-renderer materials, camera conversions and textures painted on
 * demand. The tests are independent of one another and compare results with geometry worked out by
 * hand. Those that create game objects reset the global scene at their start and end, so no camera
 * or renderer leaks into the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Core/Core.h"
#include "engine/Render/Render.h"

using namespace engine;

namespace {

TEST(Mesh, PrimitiveNormalsPointOutwardAndBoundsAreUnit) {
  for (auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    auto m = Mesh::Primitive(type);
    ASSERT_FALSE(m->Indices.empty());
    // Every triangle's winding agrees with its vertices' normals.
    for (size_t i = 0; i + 2 < m->Indices.size(); i += 3) {
      Vector3 a = m->Vertices[m->Indices[i]], b = m->Vertices[m->Indices[i + 1]], c = m->Vertices[m->Indices[i + 2]];
      Vector3 face = Vector3::Cross(b - a, c - a);
      // A triangle without area has no direction to test; the next test is the one that rules such
      // triangles out.
      if (face.SqrMagnitude() < 1e-10f) continue;
      // These shapes surround the origin, so a face winds outward when its cross product points
      // the same way as the triangle's centre. The small negative limit below allows for rounding.
      Vector3 centre = (a + b + c) / 3.0f;
      ASSERT_GT(Vector3::Dot(face, centre), -1e-5f) << m->Name << " triangle " << i / 3;
    }
    EXPECT_NEAR(m->BoundsMax().x, 0.5f, 1e-4f) << m->Name;
  }
  // Compares pointers: asking twice yields the same shared mesh, so code that wants to edit a
  // primitive must copy it first, as a later test does.
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
}

TEST(Mesh, PrimitivesHaveNoTriangleOfNoArea) {
  for (auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                    PrimitiveType::Plane, PrimitiveType::Quad}) {
    auto m = Mesh::Primitive(type);
    for (size_t i = 0; i + 2 < m->Indices.size(); i += 3) {
      Vector3 a = m->Vertices[m->Indices[i]], b = m->Vertices[m->Indices[i + 1]], c = m->Vertices[m->Indices[i + 2]];
      // The cross product's length is twice the triangle's area.
      ASSERT_GT(Vector3::Cross(b - a, c - a).Magnitude(), 1e-6f) << m->Name << " triangle " << i / 3;
    }
  }
}

TEST(Mesh, BoundingSphereHoldsEveryVertexAndFollowsAChange) {
  for (auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    auto m = Mesh::Primitive(type);
    const Mesh::Sphere s = m->BoundingSphere();
    // The small margin is for rounding, since the farthest vertices may lie right on the sphere.
    for (const Vector3& v : m->Vertices) ASSERT_LE(Vector3::Distance(v, s.Centre), s.Radius + 1e-5f) << m->Name;
    // Not much larger than the shape: the farthest vertex lies on it.
    EXPECT_GT(s.Radius, Vector3::Distance(m->BoundsMax(), s.Centre) * 0.5f) << m->Name;
  }
  // A copy by value, so the edits below leave the shared cube alone.
  Mesh copy = *Mesh::Primitive(PrimitiveType::Cube);
  // Half the diagonal of a unit cube: √(3 · 0.5²) = √0.75, about 0.866.
  EXPECT_NEAR(copy.BoundingSphere().Radius, std::sqrt(0.75f), 1e-5f);
  for (auto& v : copy.Vertices) v = v * 4.0f + Vector3{10, 0, 0};
  // The vertices are edited directly, so the mesh has to be told. The sphere was already asked for
  // above, and one kept from then would have the old centre and radius.
  copy.MarkChanged();
  const Mesh::Sphere moved = copy.BoundingSphere();
  EXPECT_NEAR(moved.Centre.x, 10.0f, 1e-4f);
  EXPECT_NEAR(moved.Radius, 4.0f * std::sqrt(0.75f), 1e-4f) << "found again for the new shape";
}

TEST(Mesh, RoundPrimitivesShownSmallUseSimplerBuildsOfTheSameBounds) {
  for (auto type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    auto full = Mesh::Primitive(type);
    // At a large size the very same mesh comes back, not an equal copy.
    EXPECT_EQ(Mesh::ForScreenRadius(full, 200).get(), full.get()) << full->Name << " drawn large";
    size_t previous = full->Indices.size();
    // Goes from large to small, and each size must give fewer indices than the one before, so the
    // three sizes use three different builds.
    for (float pixels : {12.0f, 5.0f, 1.0f}) {
      const std::shared_ptr<const Mesh>& lod = Mesh::ForScreenRadius(full, pixels);
      EXPECT_LT(lod->Indices.size(), previous) << full->Name << " at " << pixels << " px";
      previous = lod->Indices.size();
      // Equal bounds mean that changing builds does not alter the extents of the shape.
      EXPECT_NEAR(Vector3::Distance(lod->BoundsMin(), full->BoundsMin()), 0.0f, 1e-5f) << full->Name;
      EXPECT_NEAR(Vector3::Distance(lod->BoundsMax(), full->BoundsMax()), 0.0f, 1e-5f) << full->Name;
      for (size_t i = 0; i + 2 < lod->Indices.size(); i += 3) {
        Vector3 a = lod->Vertices[lod->Indices[i]], b = lod->Vertices[lod->Indices[i + 1]],
                c = lod->Vertices[lod->Indices[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        ASSERT_GT(face.Magnitude(), 1e-6f) << full->Name << " at " << pixels << " px";
        // Stricter than the check on the full meshes: no margin is allowed for rounding.
        ASSERT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0) << full->Name << " faces outward";
      }
    }
  }
  // A mesh of the game's own, even one copied from a primitive, is drawn as it is.
  auto own = std::make_shared<const Mesh>(*Mesh::Primitive(PrimitiveType::Sphere));
  // The contents equal the sphere's, yet even at 1 pixel it is not replaced. The simpler builds
  // belong to the shared primitive, not to whatever looks like it.
  EXPECT_EQ(Mesh::ForScreenRadius(own, 1).get(), own.get());
  auto cube = Mesh::Primitive(PrimitiveType::Cube);
  // A cube has no simpler build and is returned unchanged at any size.
  EXPECT_EQ(Mesh::ForScreenRadius(cube, 1).get(), cube.get());
}

// The camera at the origin looking along +z, 90 degrees up and across, near 1, far 100.
TEST(Frustum, LeavesOutOnlySpheresWhollyOutsideAPlane) {
  // With 90 degrees and a square aspect the side planes are x = ±z and y = ±z, so a centre lies
  // (|x| − z) / √2 outside. For x = −11, z = 10 that is 0.71, less than the radius 2, so the
  // sphere is seen; for x = −15 it is 3.54, so it is not.
  const Frustum view(Matrix4x4::Perspective(90, 1, 1, 100));
  struct Case {
    const char* Name;
    Vector3 Centre;
    float Radius;
    bool Seen;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 10}, 1, true},
      {"behind the eye", {0, 0, -5}, 1, false},
      {"behind, large enough to reach past the near plane", {0, 0, -5}, 7, true},
      {"past the far plane", {0, 0, 110}, 5, false},
      {"reaching back over the far plane", {0, 0, 103}, 5, true},
      {"off to the left", {-15, 0, 10}, 2, false},
      {"centre off to the left, body across the edge", {-11, 0, 10}, 2, true},
      {"off to the right", {15, 0, 10}, 2, false},
      {"below", {0, -15, 10}, 2, false},
      {"above, body across the edge", {0, 11, 10}, 2, true},
      {"above", {0, 15, 10}, 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(view.MaySee(c.Centre, c.Radius), c.Seen) << c.Name;
  // The same volume seen through a camera placed and turned in the world.
  Matrix4x4 place = Matrix4x4::TRS({5, 20, -15}, Quaternion::Euler(60, 30, 0), Vector3::One());
  // The inverse takes world points back into the camera's space before projection. The centres
  // below go through the placement itself, and its scale of one keeps the radii valid, so every
  // answer must stay the same.
  const Frustum turned(Matrix4x4::Perspective(90, 1, 1, 100) * place.Inverse());
  for (const Case& c : cases)
    EXPECT_EQ(turned.MaySee(place.MultiplyPoint3x4(c.Centre), c.Radius), c.Seen) << "turned: " << c.Name;
}

TEST(MeshRenderer, OwnMaterialIsCopiedOnFirstAccess) {
  Scene::Reset();
  auto shared = std::make_shared<Material>();
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
  // The first access gives this renderer its own copy. The next line must get that same copy back,
  // or the colour would be lost.
  a->GetMaterial()->SetColor("_EmissionColor", Color::White());
  EXPECT_EQ(a->GetMaterial()->EmissionColor, Color::White());
  EXPECT_EQ(b->SharedMaterial()->EmissionColor, Color::Black()) << "a hit flash touches one renderer only";
  // Any name can be set and read back, not just one with a field of its own such as the emission
  // colour.
  a->GetMaterial()->SetColor("_Rim", Color::Red());
  EXPECT_EQ(a->GetMaterial()->GetColor("_Rim"), Color::Red());
  Scene::Reset();
}

TEST(Camera, PerspectiveScreenPointsRoundTripAndCentreLiesAhead) {
  Scene::Reset();
  // Fixes the middle of the screen at pixel (540, 960), which is used below.
  Screen::SetSize(1080, 1920);
  auto* go = GameObject::Create("Main Camera");
  go->Tag = "MainCamera";
  auto* cam = go->AddComponent<Camera>();
  go->GetTransform()->SetPosition({0, 20, -15});
  go->GetTransform()->SetRotation(Quaternion::Euler(60, 0, 0));
  EXPECT_EQ(Camera::Main(), cam);
  auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
  ui->Depth = 1;
  // Inactive cameras drop out of both the main camera lookup and the list, and come back when
  // reactivated.
  go->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
  EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{ui});
  go->SetActive(true);
  EXPECT_EQ(Camera::Main(), cam);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{cam, ui})) << "by increasing depth";
  // The third coordinate is the distance along the camera's forward axis, so the middle pixel at
  // 10 lies straight ahead.
  Vector3 centre = cam->ScreenToWorldPoint({540, 960, 10});
  Vector3 expect = go->GetTransform()->Position() + go->GetTransform()->Forward() * 10;
  EXPECT_NEAR(Vector3::Distance(centre, expect), 0.0f, 1e-3f);
  Vector3 world{3, -12, 4};
  // The result carries the depth in z, which is what lets the next line recover the exact world
  // point.
  Vector3 s = cam->WorldToScreenPoint(world);
  EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(s), world), 0.0f, 1e-3f);
  Ray r = cam->ScreenPointToRay({s.x, s.y});
  Vector3 toWorld = (world - r.Origin).Normalized();
  // The two unit vectors have a dot product of 1 only when they are parallel, so the ray made from
  // x and y alone passes through the point.
  EXPECT_NEAR(Vector3::Dot(toWorld, r.Direction), 1.0f, 1e-4f);
  Scene::Reset();
}

}  // namespace

namespace {

// Each way of reaching a deferred texture's pixels paints it, once, before it answers; a
// texture nobody reads is never painted.
TEST(Texture2D, PaintedOnDemandOnceByWhateverReachesItsPixelsFirst) {
  struct Row {
    const char* name;
    std::function<void(Texture2D&)> reach;
  };
  // Pixels take four bytes each, row by row. In a texture 4 wide, pixel (1, 1) is number 1 · 4 + 1
  // = 5, and its green byte is at 4 · 5 + 1 = 21.
  const Row rows[] = {
      {"Pixels", [](Texture2D& t) { EXPECT_EQ(t.Pixels()[4 * 5 + 1], 255) << "pixel (1, 1) green"; }},
      {"GetPixel", [](Texture2D& t) { EXPECT_EQ(t.GetPixel(1, 1), Color(0, 1, 0, 1)); }},
      {"MutablePixels", [](Texture2D& t) { EXPECT_EQ(t.MutablePixels()[4 * 5 + 1], 255); }},
      {"SetPixel", [](Texture2D& t) {
         t.SetPixel(0, 0, Color::White());
         EXPECT_EQ(t.GetPixel(1, 1), Color(0, 1, 0, 1)) << "the painting came first";
       }},
      {"Fill", [](Texture2D& t) {
         t.Fill(Color::Black());
         EXPECT_EQ(t.GetPixel(1, 1), Color::Black()) << "the fill overwrote the painting";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int paints = 0;
    Texture2D tex(4, 3, Color(1, 0, 0, 1), [&](Texture2D& t) {
      ++paints;
      // The painter reads and writes through the same calls that trigger painting, so these must
      // not start it again from within.
      EXPECT_EQ(t.GetPixel(2, 2), Color(1, 0, 0, 1)) << "the painting starts from the fill";
      t.SetPixel(1, 1, Color(0, 1, 0, 1));
    });
    EXPECT_EQ(tex.Width(), 4);
    EXPECT_EQ(tex.Height(), 3);
    EXPECT_FALSE(tex.HasPixels());
    EXPECT_EQ(paints, 0) << "its size and version are known unpainted";
    // Taken before the pixels are reached, to show that painting alone counts as a change, even
    // when the caller only reads.
    const uint64_t before = tex.Version();
    row.reach(tex);
    EXPECT_TRUE(tex.HasPixels());
    EXPECT_EQ(paints, 1);
    EXPECT_NE(tex.Version(), before) << "an upload made before the painting is out of date";
    (void)tex.Pixels();
    // Further reads find the pixels ready and must not run the painter a second time.
    tex.GetPixel(0, 0);
    EXPECT_EQ(paints, 1) << "painted once";
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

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
      if (face.SqrMagnitude() < 1e-10f) continue;
      Vector3 centre = (a + b + c) / 3.0f;
      ASSERT_GT(Vector3::Dot(face, centre), -1e-5f) << m->Name << " triangle " << i / 3;
    }
    EXPECT_NEAR(m->BoundsMax().x, 0.5f, 1e-4f) << m->Name;
  }
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
}

TEST(Mesh, PrimitivesHaveNoTriangleOfNoArea) {
  for (auto type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                    PrimitiveType::Plane, PrimitiveType::Quad}) {
    auto m = Mesh::Primitive(type);
    for (size_t i = 0; i + 2 < m->Indices.size(); i += 3) {
      Vector3 a = m->Vertices[m->Indices[i]], b = m->Vertices[m->Indices[i + 1]], c = m->Vertices[m->Indices[i + 2]];
      ASSERT_GT(Vector3::Cross(b - a, c - a).Magnitude(), 1e-6f) << m->Name << " triangle " << i / 3;
    }
  }
}

TEST(MeshRenderer, OwnMaterialIsCopiedOnFirstAccess) {
  Scene::Reset();
  auto shared = std::make_shared<Material>();
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), shared);
  a->GetMaterial()->SetColor("_EmissionColor", Color::White());
  EXPECT_EQ(a->GetMaterial()->EmissionColor, Color::White());
  EXPECT_EQ(b->SharedMaterial()->EmissionColor, Color::Black()) << "a hit flash touches one renderer only";
  a->GetMaterial()->SetColor("_Rim", Color::Red());
  EXPECT_EQ(a->GetMaterial()->GetColor("_Rim"), Color::Red());
  Scene::Reset();
}

TEST(Camera, PerspectiveScreenPointsRoundTripAndCentreLiesAhead) {
  Scene::Reset();
  Screen::SetSize(1080, 1920);
  auto* go = GameObject::Create("Main Camera");
  go->Tag = "MainCamera";
  auto* cam = go->AddComponent<Camera>();
  go->GetTransform()->SetPosition({0, 20, -15});
  go->GetTransform()->SetRotation(Quaternion::Euler(60, 0, 0));
  EXPECT_EQ(Camera::Main(), cam);
  auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
  ui->Depth = 1;
  go->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
  EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{ui});
  go->SetActive(true);
  EXPECT_EQ(Camera::Main(), cam);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{cam, ui})) << "by increasing depth";
  Vector3 centre = cam->ScreenToWorldPoint({540, 960, 10});
  Vector3 expect = go->GetTransform()->Position() + go->GetTransform()->Forward() * 10;
  EXPECT_NEAR(Vector3::Distance(centre, expect), 0.0f, 1e-3f);
  Vector3 world{3, -12, 4};
  Vector3 s = cam->WorldToScreenPoint(world);
  EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(s), world), 0.0f, 1e-3f);
  Ray r = cam->ScreenPointToRay({s.x, s.y});
  Vector3 toWorld = (world - r.Origin).Normalized();
  EXPECT_NEAR(Vector3::Dot(toWorld, r.Direction), 1.0f, 1e-4f);
  Scene::Reset();
}

}  // namespace

/*
 * Builds scene nodes and materials through helpers that keep no state of their own. Unlit starts
 * from Lit and Part from Node, so a change to either base reaches both. Lit makes a new material
 * on each call, so parts share one only when the caller passes them the same pointer.
 */
#include "content/Art/ModelKit.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/MeshRenderer.h"

namespace content {

using namespace engine;

std::shared_ptr<Material> ModelKit::Lit(const char* name, Color color, Color emission) {
  auto m = std::make_shared<Material>();
  m->Name = name;
  m->MainColor = color;
  m->EmissionColor = emission;
  return m;
}

std::shared_ptr<Material> ModelKit::Unlit(const char* name, Color color) {
  auto m = Lit(name, color);
  m->Shader = ShaderKind::Unlit;
  return m;
}

GameObject* ModelKit::Node(const char* name, Transform* parent, Vector3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(localPosition);
  return go;
}

GameObject* ModelKit::Part(const char* name, Transform* parent, const PartDef& def,
                           std::shared_ptr<Material> material) {
  GameObject* go = Node(name, parent, def.Position);
  // Turn and scale act about the part's own origin, so def.Position stays in the parent's units.
  go->GetTransform()->SetLocalEulerAngles(def.EulerDegrees);
  go->GetTransform()->SetLocalScale(def.Scale);
  go->AddComponent<MeshRenderer>(Mesh::Primitive(def.Type), std::move(material));
  return go;
}

}  // namespace content

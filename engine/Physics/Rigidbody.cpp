#include "engine/Physics/Rigidbody.h"

namespace engine {

// Simulation-facing members live with the world (PhysicsWorld.cpp).
Rigidbody::Rigidbody(const RigidbodyDef& def) : def_(def) {}

}  // namespace engine

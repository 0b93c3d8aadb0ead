/*
 * Numbers objects from 1 and marks their lifetime block dead on destruction.
 */
#include "engine/Core/Object.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<Lifetime>()), id_(g_nextId++) {}

Object::~Object() {
  if (life_) life_->Alive = false;
}

}  // namespace engine

/*
 * Looks the path up among the resources first, and on a miss wraps the builder in a template and
 * registers it, without running the builder here.
 */
#include "content/Templates.h"

#include "engine/Resources/Resources.h"

namespace content {

using namespace engine;

std::shared_ptr<Template> Templates::RegisterOnce(const std::string& path, std::function<GameObject*()> build) {
  if (auto registered = Resources::Load<Template>(path)) return registered;
  auto made = std::make_shared<Template>(Template{path, std::move(build)});
  Resources::Register<Template>(path, made);
  return made;
}

}  // namespace content

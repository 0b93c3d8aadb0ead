#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Template.h"

namespace content {

// The one way content registers its templates as resources. Registering is idempotent: a
// path keeps the first template registered there, whether content, a test's stand-in or an
// earlier call put it there, so every builder of the scene can be called again safely.
class Templates {
 public:
  // The template registered at `path`; when there is none, one built by `build` is
  // registered there first.
  static std::shared_ptr<engine::Template> RegisterOnce(const std::string& path,
                                                        std::function<engine::GameObject*()> build);
};

}  // namespace content

#pragma once
#include "engine/Core/Component.h"

namespace game {

class LoadTip;

// The pop-up manager of the UI. The first one stays the singleton; a later one removes
// itself. Stage loads reach the loading cover through it.
class TipManager : public engine::Component {
 public:
  static inline engine::Ref<TipManager> Instance;

  engine::Ref<game::LoadTip> LoadTip;

  void Awake() override;
  void OpenLoadTip();
};

}  // namespace game

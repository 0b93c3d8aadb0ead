#pragma once
#include <memory>

#include "engine/Core/Component.h"

namespace game {

class MonsterData;

// One live monster of the stage.
class MonsterItem : public engine::Component {
 public:
  std::shared_ptr<MonsterData> Data;
  int ComeID = 0;

  // Receives the monster's record and its spawn number.
  void InitAt(std::shared_ptr<MonsterData> data, int comeID);
};

}  // namespace game

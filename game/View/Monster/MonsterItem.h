#pragma once
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace game {

class MonsterData;

// One live monster of the stage.
class MonsterItem : public engine::Component {
 public:
  std::shared_ptr<MonsterData> Data;
  int ComeID = 0;
  bool IsDie = false;

  // Receives the monster's record and its spawn number.
  void InitAt(std::shared_ptr<MonsterData> data, int comeID);
  // Takes `num` damage from a hit travelling along `BombPoint`.
  void Attacked(int num, engine::Vector3 BombPoint);
};

}  // namespace game

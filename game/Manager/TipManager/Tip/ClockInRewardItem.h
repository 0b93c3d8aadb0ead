#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// One day's cell of the check-in: the reward's picture and the mark of the day's state
// (1 locked, 2 claimable, 3 claimed).
class ClockInRewardItem : public engine::Component {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> Ok;
  engine::Ref<engine::GameObject> Wait;
  engine::Ref<engine::GameObject> Lock;
  // The amount under the picture: the gold, or the item's level; optional.
  engine::Ref<engine::Text> NumText;

  // Equipment (type 1) shows the weapon's picture; gold keeps the cell's own picture.
  void InitAt(int type, int id, int state);
  // The mark alone; states other than 1 to 3 leave the marks as they are.
  void RefreshAt(int state);
  // Fills NumText: "+num" for gold, the item's level for equipment.
  void ShowAmount(int type, int num);

 private:
  int equipLevel_ = 0;
};

}  // namespace game

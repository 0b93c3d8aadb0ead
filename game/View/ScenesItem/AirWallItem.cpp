/*
 * Applies Size once, on creation; changing Size later does not rescale the wall.
 */
#include "game/View/ScenesItem/AirWallItem.h"

#include "engine/Core/Transform.h"

namespace game {

void AirWallItem::Awake() { GetTransform()->SetLocalScale(Size); }

}  // namespace game

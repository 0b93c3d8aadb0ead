#pragma once

namespace content {

// Registers "Prefab/Monster/{art id}" for every art id of the monster table (1 to 10), each
// its own creature: size, colour and silhouette, with the parts the monster component finds
// ("InfoUI", "InfoUI/HP", "Model", "Model/FirePoint"), an agent, a body, the tag "Monster",
// an attack sound and a death effect. Paths already registered are left as they are.
void RegisterMonsterTemplates();

}  // namespace content

#pragma once

namespace engine {
class Transform;
}

namespace content {

// The small screens, each on the view of its canvas child: start, settings, achievements,
// rules and the second game. The game opens none of them by itself.
void BuildStartScreen(engine::Transform* view);
void BuildSetUpScreen(engine::Transform* view);
void BuildAchievScreen(engine::Transform* view);
void BuildRuleScreen(engine::Transform* view);
void BuildSecondGameScreen(engine::Transform* view);

}  // namespace content

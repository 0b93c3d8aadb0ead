#pragma once
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class Transform;
struct Template;
}  // namespace engine

namespace content {

// The robot's four legs, each a thigh and a shin bent by a two-bone rig toward an IK target
// that the leg stepping moves: the targets hang under a walker node beside the model, the
// stepping, step sounds and step dust sit on that node, and the model rides over its feet.
// `model` is the robot's scaled model node ("alien robot"), under its "Model" node, which
// nothing turns.
void BuildRobotLegs(engine::Transform* robot, engine::Transform* model);

// Four heavy metal footfalls, a little different from each other.
const std::vector<std::shared_ptr<engine::AudioClip>>& RobotStepSounds();
// A puff of dust kicked up where a foot lands; it removes itself.
std::shared_ptr<engine::Template> StepDust();

}  // namespace content

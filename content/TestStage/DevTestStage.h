#pragma once

namespace engine {
class GameObject;
}

namespace content {

// A small stage for trying out the developer components and the leg animation, apart from the
// game's own stage: a floor and a ramp on the "Ground" layer, a wreck of crates that falls
// apart at the Space key ("Wreck"), a destructible tower rebuilt every five seconds
// ("Tower"), a marked spawn spot ("Marker") with a motion recorder's settings, a crate that
// stands upright on the ramp ("RampCrate"), and a four-legged strider walking a circle on
// procedurally stepping feet ("Strider"), its body riding and tilting over them. Building it
// puts the game in a run, so that the strider steps.
class DevTestStage {
 public:
  // Builds the stage into the current (empty) engine scene, with its camera and light.
  static void Build();
};

}  // namespace content

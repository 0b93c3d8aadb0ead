#pragma once

namespace content {

// A small lit arena that shows everything the front end draws: ground with tiles, boxes
// and spheres under the sun, a point light, an emissive flash, the sky, particles and a UI
// panel with text, a partly filled image and a button. The front end's tests render it.
class DemoScene {
 public:
  // Builds the scene into the current (empty) engine scene.
  static void Build();
};

}  // namespace content

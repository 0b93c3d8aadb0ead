#pragma once

namespace desktop {

// What the last frame cost the GPU in calls; benchmarks and tests read it.
struct FrameStats {
  int DrawCalls = 0;
  int MeshInstances = 0;
  int Triangles = 0;  // of the mesh instances drawn
  int Culled = 0;  // mesh renderers left out as wholly outside a camera's view
  int Particles = 0;
  int UiQuads = 0;
};

}  // namespace desktop

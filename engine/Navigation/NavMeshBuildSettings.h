#pragma once

namespace engine {

// How a walkable surface is voxelised and which agents it is made for.
struct NavMeshBuildSettings {
  // The surface keeps this far from walls and obstacles.
  float AgentRadius = 0.5f;
  float AgentHeight = 2.0f;
  // Highest step an agent walks up.
  float AgentClimb = 0.4f;
  float MaxSlopeDegrees = 45.0f;
  float CellSize = 0.3f;
  float CellHeight = 0.2f;
  // Crowd capacity and the largest agent radius it handles.
  int MaxAgents = 256;
  float MaxAgentRadius = 2.0f;
};

}  // namespace engine

#pragma once

namespace hc {

// How the walkable surface is carved out of the level geometry. The agent
// values describe the largest character that must fit everywhere the mesh
// goes; the defaults fit a human-size character in a house.
struct NavMeshSettings {
  float agentRadius = 0.3f;     // metres kept clear of walls; 0.9 m doors stay open
  float agentHeight = 1.8f;     // head room needed under tables and shelves
  float agentMaxClimb = 0.35f;  // highest step walked up without a link
  float agentMaxSlope = 45.0f;  // degrees
  // Horizontal voxel size, metres. The tile cache keeps only passages at
  // least three cells wide once walls are eroded by the radius: 0.1 m keeps
  // 0.9 m doors open.
  float cellSize = 0.1f;
  float cellHeight = 0.05f;             // vertical voxel size, metres
  int tileSize = 48;                    // cells along a tile's side; an obstacle rebuilds its tiles
  int maxGridCells = 2048;              // cells along any side of the whole grid; more is clamped
  float maxEdgeLength = 12.0f;          // metres
  float maxSimplificationError = 1.3f;  // cells
  int maxObstacles = 1024;              // doors and furniture switched at run time
  float maxCrowdAgentRadius = 0.6f;     // widest agent the crowd places and avoids
  int initialCrowdCapacity = 16;        // at least this; more when the scene has more agents
  float destinationSearchDistance = 2.0f;  // how far off the mesh a destination may lie
};

}  // namespace hc

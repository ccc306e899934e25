#pragma once

namespace hc {

// How the walkable surface is carved out of the level geometry. The agent
// values describe the largest character that must fit everywhere the mesh
// goes; the defaults fit a human-size character in a house.
struct NavMeshSettings {
  float agentRadius = 0.3f;             // metres kept clear of walls; 0.9 m doors stay open
  float agentHeight = 1.8f;             // head room needed under tables and shelves
  float agentMaxClimb = 0.35f;          // highest step walked up without a link
  float agentMaxSlope = 45.0f;          // degrees
  float cellSize = 0.15f;               // horizontal voxel size, metres
  float cellHeight = 0.05f;             // vertical voxel size, metres
  float minRegionSize = 8.0f;           // cells: smaller islands (table tops) are dropped
  float mergeRegionSize = 20.0f;        // cells: regions below this merge into neighbours
  float maxEdgeLength = 12.0f;          // metres
  float maxSimplificationError = 1.3f;  // cells
  float detailSampleDistance = 6.0f;    // cells
  float detailSampleMaxError = 1.0f;    // cell heights
  float maxCrowdAgentRadius = 0.6f;     // widest agent the crowd places and avoids
  int maxCrowdAgents = 64;
  float destinationSearchDistance = 2.0f;  // how far off the mesh a destination may lie
};

}  // namespace hc

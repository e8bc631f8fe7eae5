#pragma once
// The two ends of the path and its end marker, shared by the whole game and begun
// afresh at every start-up of the engine.

class Path;

struct PathState {
  Path *head = nullptr; // the first node, where enemies enter
  Path *tail = nullptr; // the last real node
  Path *end = nullptr;  // the end marker, one step beyond the tail
};

PathState &getPathState();

#pragma once
// One node of the enemies' road. Nodes sit on a lattice 5 cells across and 4 down; each
// knows the next one and its own shape, which is also the frame drawn for it.

#include <zv/Object.h>

struct PathState;

enum PathKind : int {
  UNDEFINED_PATH = -1,
  UP_TO_RIGHT = 0,
  UP_TO_UP,
  UP_TO_LEFT,
  LEFT_TO_DOWN,
  LEFT_TO_LEFT,
  LEFT_TO_UP,
  DOWN_TO_RIGHT,
  DOWN_TO_DOWN,
  DOWN_TO_LEFT,
  RIGHT_TO_UP,
  RIGHT_TO_RIGHT,
  RIGHT_TO_DOWN,
  PATH_END,
};

// The direction the path travels in: right is +x, down is +y.
enum TravelDirection : int {
  NO_DIRECTION = -1,
  TRAVEL_LEFT = 0,
  TRAVEL_DOWN,
  TRAVEL_RIGHT,
  TRAVEL_UP,
};

const float PATH_STEP_X = 5;
const float PATH_STEP_Y = 4;
const zv::Vector PATH_START(0, 40);
const int INITIAL_PATH_NODES = 30;

class Path : public zv::Object {
public:
  Path();

  void draw() override;

  Path *getNext() const { return next; }
  void setNext(Path *node) { next = node; }
  int getKind() const { return kind; }
  void setKind(int newKind) { kind = newKind; }

private:
  Path *next = nullptr;
  int kind = UNDEFINED_PATH;
};

// The direction in which a node of this kind leaves; none for the marker and the rest.
TravelDirection exitDirection(int kind);
// The offset from one node to the next when travelling in this direction.
zv::Vector stepOf(TravelDirection direction);

// Adds one node at the tail; 0 when the path grew, -1 when it did not.
int extendPath(PathState &state);
// The kind for a new node at place, reached travelling in direction; -1 when none fits.
int chooseKind(TravelDirection direction, Path *node, zv::Vector place);
bool isPathSpotFree(Path *node, zv::Vector place);
bool isInPathBounds(zv::Vector place);

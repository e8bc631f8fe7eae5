#pragma once
// Events are plain values told apart by a type string; every object is offered every
// event and ignores the types it does not handle.

#include <string>

namespace zv {

const std::string STEP_EVENT = "zv::step";
const std::string OUT_EVENT = "zv::out";
const std::string COLLISION_EVENT = "zv::collision";
const std::string VIEW_EVENT = "zv::view";
const std::string KEYBOARD_EVENT = "zv::keyboard";
const std::string MOUSE_EVENT = "zv::mouse";
const std::string UNDEFINED_EVENT = "zv::undefined";

class Event {
public:
  Event() = default;
  virtual ~Event() = default;

  void setType(const std::string &newType) { type = newType; }
  const std::string &getType() const { return type; }

private:
  std::string type = "EVENT";
};

} // namespace zv

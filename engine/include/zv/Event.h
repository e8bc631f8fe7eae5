#pragma once
/// \file
/// Events are plain values told apart by a type string; every object is offered every
/// event and ignores the types it does not handle.

#include <initializer_list>
#include <string>

namespace zv {

inline const std::string STEP_EVENT = "zv::step";           ///< The type of EventStep.
inline const std::string OUT_EVENT = "zv::out";             ///< The type of EventOut.
inline const std::string COLLISION_EVENT = "zv::collision"; ///< The type of EventCollision.
inline const std::string VIEW_EVENT = "zv::view";           ///< The type of EventView.
inline const std::string TEXT_EVENT = "zv::text";           ///< The type of EventText.
inline const std::string KEYBOARD_EVENT = "zv::keyboard";   ///< The type of EventKeyboard.
inline const std::string MOUSE_EVENT = "zv::mouse";         ///< The type of EventMouse.
inline const std::string UNDEFINED_EVENT = "zv::undefined"; ///< A type that no engine event has.

/// The base of every event: a value with a type string that handlers test.
class Event {
public:
  /// An event of type "EVENT", until it is given another.
  Event() = default;
  /// Virtual, so that an event of a game's own class is destroyed whole through a pointer
  /// to its base.
  virtual ~Event() = default;

  /// Sets the type string that handlers tell the event by.
  void setType(const std::string &newType) {
    type = newType;
    typeName = nullptr;
  }
  /// The type string that handlers tell the event by.
  const std::string &getType() const { return type; }
  /// Whether the event is of the type, as getType() == type finds; an engine event asked
  /// with its own type name above answers without comparing the strings.
  bool isType(const std::string &otherType) const {
    return typeName == &otherType || type == otherType;
  }

protected:
  /// An event of the type: the engine's events are made at every pass, so they take their
  /// type once instead of replacing "EVENT".
  explicit Event(const std::string &newType) : type(newType) {
    for (const std::string *name : {&STEP_EVENT, &OUT_EVENT, &COLLISION_EVENT, &VIEW_EVENT,
                                    &TEXT_EVENT, &KEYBOARD_EVENT, &MOUSE_EVENT, &UNDEFINED_EVENT})
      if (name == &newType)
        typeName = name;
  }

private:
  std::string type = "EVENT";
  // The engine's type name the event was made with, the one above; none for another type.
  const std::string *typeName = nullptr;
};

} // namespace zv

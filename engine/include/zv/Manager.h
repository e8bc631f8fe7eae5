#pragma once
/// \file
/// The base of every engine manager: a name, a started flag and the event broadcast.

#include <string>

namespace zv {

class Event;

/// The base of every engine manager: a name, a started flag and the event broadcast.
class Manager {
public:
  /// A manager named "Manager", not started.
  Manager() = default;
  /// Each manager is one of a kind, reached through its getInstance(): none is copied.
  Manager(const Manager &) = delete;
  /// Each manager is one of a kind: none is assigned.
  Manager &operator=(const Manager &) = delete;
  /// Nothing to release here; the managers release what they hold in their own.
  virtual ~Manager() = default;

  /// Marks the manager started; 0 on success (the base never fails).
  virtual int startUp();
  /// Marks the manager no longer started.
  virtual void shutDown();

  /// True between a successful start-up and the shut-down.
  bool isStarted() const { return started; }
  /// Names the kind of manager ("Manager" until a manager names itself).
  void setType(const std::string &newType) { type = newType; }
  /// The kind of manager.
  const std::string &getType() const { return type; }

  /// Offers the event to every object in the world, in list order, and returns how many
  /// objects it was offered to. Objects made by a handler do not see this event.
  int onEvent(const Event &event) const;

private:
  std::string type = "Manager";
  bool started = false;
};

} // namespace zv

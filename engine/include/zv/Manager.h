#pragma once
// The base of every engine manager: a name, a started flag and the event broadcast.

#include <string>

namespace zv {

class Event;

class Manager {
public:
  Manager() = default;
  Manager(const Manager &) = delete;
  Manager &operator=(const Manager &) = delete;
  virtual ~Manager() = default;

  virtual int startUp();
  virtual void shutDown();

  bool isStarted() const { return started; }
  void setType(const std::string &newType) { type = newType; }
  const std::string &getType() const { return type; }

  // Offers the event to every object in the world, in list order, and returns how many
  // objects it was offered to. Objects made by a handler do not see this event.
  int onEvent(const Event &event) const;

private:
  std::string type = "Manager";
  bool started = false;
};

} // namespace zv

#pragma once
// A short text shown at a place in the world for a number of steps: a tower's shot,
// a reward, the price still needed, "Game Over".

#include <zv/Object.h>

#include <string>

class ScreenText : public zv::Object {
public:
  // A lifetime of -1 keeps the text until the world shuts down.
  ScreenText(const std::string &text, int lifetime, zv::Vector where, zv::Color color);

  int eventHandler(const zv::Event &event) override;
  void draw() override;

  const std::string &getText() const { return text; }
  int getLifetime() const { return lifetime; }
  zv::Color getColor() const { return color; }

private:
  std::string text;
  int lifetime;
  zv::Color color;
};

#pragma once
// A short text shown at a place in the world for a number of steps: a tower's shot,
// a reward, the price still needed, "Game Over".

#include <zv/Object.h>

#include <string>

// The text that ends the game; it is shown in a frame, with the game's summary under it.
const char GAME_OVER_TEXT[] = "Game Over";

class ScreenText : public zv::Object {
public:
  // A lifetime of -1 keeps the text until the world shuts down.
  ScreenText(const std::string &text, int lifetime, zv::Vector where, zv::Color color);

  int eventHandler(const zv::Event &event) override;
  // Centred on the position, moved as little as it takes to stand wholly inside the
  // window and clear of the HUD, on a cleared background. "Game Over" draws its frame
  // with the summary's lines in it; the summary's own text then draws nothing.
  void draw() override;

  // A refused upgrade's price ("Need: " and the money): it goes at the player's next
  // action, drawn no more though it keeps its place in the world until its time is up.
  bool isRefusal() const { return text.rfind("Need: ", 0) == 0; }
  void dismiss() { dismissed = true; }
  bool isDismissed() const { return dismissed; }

  const std::string &getText() const { return text; }
  int getLifetime() const { return lifetime; }
  zv::Color getColor() const { return color; }

private:
  enum Shape { PLAIN, GAME_OVER_FRAME, IN_GAME_OVER_FRAME };

  void drawGameOverFrame() const;

  std::string text;
  int lifetime;
  zv::Color color;
  Shape shape = PLAIN;
  bool dismissed = false;
};

#pragma once
// The real window: one rectangle and one text drawn per character.

#include "Surface.h"

#include <SFML/Graphics.hpp>

#include <optional>

namespace zv {

sf::Color toSfmlColor(Color color);

class SfmlSurface : public Surface {
public:
  bool open(int widthPixels, int heightPixels, const std::string &title) override;
  bool isOpen() const override;
  void close() override;
  bool loadFont(const std::string &fileName) override;
  void drawCell(float x, float y, float cellWidth, float cellHeight, unsigned characterSize,
                char character, Color color, bool noBackground) override;
  void display() override;
  void clear() override;
  void setKeyRepeatEnabled(bool enabled) override;
  std::unique_ptr<InputSource> makeInput() override;

private:
  sf::Font font;
  std::unique_ptr<sf::RenderWindow> window;
  // Made on the first character and reused for every one after it.
  std::optional<sf::Text> text;
  std::optional<sf::RectangleShape> rectangle;
};

} // namespace zv

#pragma once
// The real window: borderless the size of the desktop, or a decorated window of a
// given size. It alone knows the cells' pixels; its
// frames go through the batched renderer, or cell by cell when built with
// ZV_PER_CELL_SURFACE.

#include "CellGeometry.h"
#include "CellRenderer.h"
#include <zv/Surface.h>

#include <SFML/Graphics.hpp>

#include <memory>

namespace zv {

class SfmlSurface : public Surface {
public:
  // Nothing of the windowing library is asked until the window opens; it covers the
  // desktop the display manager measured, divided into the cells it is given.
  bool open(int columns, int rows, const std::string &title) override;
  // A window with the desktop's decorations and the cursor showing; on a desktop too
  // small for it, shown smaller, its picture scaled.
  bool openWindowed(int columns, int rows, int widthPixels, int heightPixels,
                    const std::string &title) override;
  bool isOpen() const override;
  void close() override;
  bool loadFont(const std::string &fileName) override;
  void present(const CellFrame &frame) override;
  void setKeyRepeatEnabled(bool enabled) override;
  std::unique_ptr<InputSource> makeInput() override;

  // The renderer that this build draws with.
  static std::unique_ptr<CellRenderer> makeRenderer(const sf::Font &font, CellGeometry geometry);

private:
  bool openWindow(int columns, int rows, int widthPixels, int heightPixels,
                  const std::string &title, bool borderless);
  static bool refuseWindow(const std::string &reason);

  CellGeometry geometry;
  sf::Font font;
  std::unique_ptr<sf::RenderWindow> window;
  std::unique_ptr<CellRenderer> renderer;
};

} // namespace zv

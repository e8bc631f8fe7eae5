#pragma once
// The real window: borderless the size of the desktop, or a decorated window of a
// given size. It alone knows the cells' pixels; its
// frames go through the batched renderer, or cell by cell when built with
// ZV_PER_CELL_SURFACE.

#include "CellGeometry.h"
#include "CellRenderer.h"
#include "LogLine.h"
#include <zv/Surface.h>

#include <SFML/Graphics.hpp>

#include <functional>
#include <memory>

namespace zv {

// What the window needs of the engine, handed to it when it is made.
struct WindowNeeds {
  // Whether a display answered, and its desktop's size in pixels, as the engine measured.
  bool desktopFound = false;
  int desktopWidth = 0;
  int desktopHeight = 0;
  // Puts the lines logged so far on disk, in case the windowing library crashes.
  std::function<void()> flushLog;
  // The input's line when the window is lost.
  LogLine log;
  // Ends the run when the display refuses the window being made, and does not return;
  // without one, Xlib's own handler ends the process.
  void (*windowRefused)() = nullptr;
};

class SfmlSurface : public Surface {
public:
  // Made with no needs, it knows no desktop and opens no borderless window: enough to
  // load a font.
  explicit SfmlSurface(WindowNeeds given = WindowNeeds());

  // Nothing of the windowing library is asked until the window opens; it covers the
  // desktop it was handed, divided into the cells it is given.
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

  WindowNeeds needs;
  CellGeometry geometry;
  sf::Font font;
  std::unique_ptr<sf::RenderWindow> window;
  std::unique_ptr<CellRenderer> renderer;
};

} // namespace zv

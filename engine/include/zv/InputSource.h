#pragma once
/// \file
/// Where the input manager reads the player's actions: the window's pending events and
/// the keys and buttons held down now, in the engine's own keys and buttons.

#include <zv/EventKeyboard.h>
#include <zv/EventMouse.h>

#include <string>

namespace zv {

struct RecordedEvent;

/// One event of the window, in the engine's terms.
struct WindowEvent {
  /// What happened.
  enum Kind {
    CLOSED,         ///< The window was asked to close.
    KEY_PRESS,      ///< A key went down.
    KEY_RELEASE,    ///< A key went up.
    POINTER_MOVED,  ///< The pointer moved to x, y.
    BUTTON_PRESSED, ///< A mouse button went down at x, y.
    OTHER           ///< Anything else, which the engine ignores.
  };
  Kind kind = OTHER;                           ///< What happened.
  Key key = UNDEFINED_KEY;                     ///< The key, for KEY_PRESS and KEY_RELEASE.
  MouseButton button = UNDEFINED_MOUSE_BUTTON; ///< The button, for BUTTON_PRESSED.
  int x = 0;                                   ///< The pointer's position in pixels, across.
  int y = 0;                                   ///< The pointer's position in pixels, down.
};

/// The player's keyboard and mouse as the input manager reads them: the SFML window's
/// own, a test's scripted input, or a recording played back (replayRecording()).
class InputSource {
public:
  /// Nothing to release here.
  virtual ~InputSource() = default;

  /// Called once at the start of every pass, before anything is read.
  virtual void beginPass() {}
  /// The oldest pending window event; false when none is left.
  virtual bool pollEvent(WindowEvent &event) = 0;
  /// Whether the key is held down now.
  virtual bool isKeyPressed(Key key) = 0;
  /// Whether the mouse button is held down now.
  virtual bool isButtonPressed(MouseButton button) = 0;
  /// The pointer relative to the window's top-left corner, in the pixels the window is
  /// drawn in (for the borderless window, the desktop's corner and pixels).
  virtual void getPointerPosition(int &x, int &y) = 0;
  /// The next of this pass's events that the input manager delivered once before and
  /// delivers again as they were, in the engine's terms: a recording's, played back. They
  /// come first in the pass, before any window event; false when none is left, as always
  /// for input read now.
  virtual bool pollReplayed(RecordedEvent &) { return false; }
  /// Whether this pass is the input's last, as a recording's last pass is: the input
  /// manager then ends the run once the pass has taken all its steps.
  virtual bool isLastPass() const { return false; }
  /// The version of the engine whose input rules made this input: empty for input read
  /// now, under this engine's own; a replay gives its recording's.
  virtual std::string getEngineVersion() const { return {}; }
};

} // namespace zv

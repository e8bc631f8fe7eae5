#pragma once
// Where on the screen the game's own texts and panels may stand: wholly inside the
// window, off the window's last row (which shows only the top of its characters) and
// clear of the HUD's boxes.

#include <zv/DisplayManager.h>
#include <zv/ValueTypes.h>

#include <string>
#include <vector>

// One line of a panel, in its own colour; a centred line stands centred on the middle
// column of the place the panel was wanted at, as far as the panel's inside allows.
struct PanelLine {
  std::string text;
  zv::Color color;
  bool centred = false;
};

// The boxes the HUD takes on the screen (view cells, as zv::ViewObject::getScreenBox
// gives them): every view object's, and the overview map's while it shows.
std::vector<zv::Box> hudBoxes();
// The rows from the top whose characters show whole: every row of the view but the last.
float wholeRows();

// The boxes (view cells) that texts drawn so far in a frame took, for the next to keep
// clear of; none when the texts may fall on one another.
using Taken = std::vector<zv::Box>;

// The top-left cell (view cells) of a block of so many columns and rows, as near to
// wanted as the window allows: inside the window, off its last row, and moved up or down
// (else sideways) the least that clears the HUD and what is taken. Pulled inside the
// window only when no place clears them. The block's box joins what is taken.
zv::Vector fitBlock(zv::Vector wanted, int columns, int rows, Taken *taken = nullptr);

// The text justified on where (world cells) as drawString places it, moved as fitBlock
// moves a block, on a cleared background.
void drawTextInside(zv::Vector where, const std::string &text, zv::Justification justification,
                    zv::Color color, Taken *taken = nullptr);

// The lines as a panel shows them in the view: a line too wide for it goes on in the next,
// broken where the summary's parts meet, after a comma or at a blank.
std::vector<PanelLine> fitted(const std::vector<PanelLine> &lines);
// The lines in a frame of '+', '-' and '|' in frameColor, its top-left cell as near to
// wanted (view cells) as fitBlock allows, on a cleared background, each line fitted to
// the view. Returns the box it took (view cells).
zv::Box drawPanel(zv::Vector wanted, const std::vector<PanelLine> &lines, zv::Color frameColor,
                  Taken *taken = nullptr);
// The size in cells of the panel of these lines, fitted: columns and rows, frame included.
zv::Vector panelSize(const std::vector<PanelLine> &lines);

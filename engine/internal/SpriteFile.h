#pragma once
/// \file
/// The reader of sprite files: four header lines (frames, width, height, color), an
/// optional "background" line, the frames row by row each closed by "end", and a closing
/// "eof" line. A colour is one of the eight colour words or "#rrggbb", any 24-bit colour
/// in hexadecimal. Every problem is logged with the line it was found on, and the sprite
/// is not made.

#include <zv/Frame.h>
#include <zv/Sprite.h>
#include <zv/ValueTypes.h>

#include <istream>
#include <memory>
#include <string>

namespace zv {

const char FRAMES_TAG[] = "frames"; ///< The header line with the number of frames.
const char WIDTH_TAG[] = "width";   ///< The header line with a frame's width.
const char HEIGHT_TAG[] = "height"; ///< The header line with a frame's height.
const char COLOR_TAG[] = "color";   ///< The header line with the sprite's colour.
/// The optional header line, after the colour's, with the colour of the cells under it.
const char BACKGROUND_TAG[] = "background";
const char END_FRAME_TAG[] = "end";  ///< The line that closes a frame.
const char END_SPRITE_TAG[] = "eof"; ///< The line that closes the file.

/// The value of the next line when it is a header line with this tag, else "". Adds 1 to
/// lineCount only for a header line it accepts.
std::string readLine(std::istream &file, int &lineCount, const std::string &tag);

/// The next frame with its closing "end" line, or the empty frame on any problem. Adds 1
/// to lineCount for every line it reads, so its messages give the line's own number.
Frame readFrame(std::istream &file, int &lineCount, int width, int height);

/// One of the eight colour words, compared exactly; anything else is WHITE.
Color colorFromName(const std::string &name);

/// The colour written "#rrggbb", two hexadecimal digits (of either case) a component;
/// false, with the colour as it was, for anything else.
bool colorFromHex(const std::string &value, CellColor &color);

/// A whole sprite from a stream, labelled with label, or none after logging why.
std::unique_ptr<Sprite> readSprite(std::istream &file, const std::string &label);

/// A whole sprite from the named file (opened as given, relative to the working
/// directory), or none after logging why.
std::unique_ptr<Sprite> readSpriteFile(const std::string &fileName, const std::string &label);

} // namespace zv

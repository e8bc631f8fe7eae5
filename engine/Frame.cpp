/*
 * Builds a frame from its size and its characters, which are moved in.
 */
#include <zv/Frame.h>

#include <utility>

namespace zv {

Frame::Frame(int width_, int height_, std::string string_)
    : width(width_), height(height_), string(std::move(string_)) {}

} // namespace zv

#pragma once
#include <string>

namespace ui {

// Breaks the lines of a text that would not fit a width at a font size, so that a long line is
// set on several lines instead of at a smaller size. Widths are estimated: a Chinese character
// or a full-width sign takes the font size, any other character a little over half of it.
// Latin text breaks at a space; Chinese between any two characters, but never before a
// closing sign (，。、；：！？）) so that such a sign stays on the line it ends. The text's own
// line breaks stay; spaces where a line breaks give way to the break.
class TextWrap {
  public:
    static std::string Wrap(const std::string& text, int fontSize, float width);
};

}  // namespace ui

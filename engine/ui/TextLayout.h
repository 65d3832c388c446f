#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace engine {

class FontAtlas;
class UiPainter;

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Text broken into lines and placed in a box: lines end at line breaks and, with a wrap
// width, between words where the line would grow wider (a word wider than the box
// keeps a line of its own). Units are UI units (or a text mesh's), y up; the letters
// are `fontSize` tall.
class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0, end = 0;  // bytes of the text
    std::size_t firstChar = 0, chars = 0;
    float width = 0.f;
    glm::vec2 topLeft{0.f};  // where `place` put it
  };

  TextLayout(const FontAtlas& font, std::string_view text, float fontSize, float wrapWidth, float lineSpacing = 1.f);

  // Places the lines in the box [boxMin, boxMax] (a point, for text hung from one).
  void place(TextAlignment alignment, glm::vec2 boxMin, glm::vec2 boxMax);

  const std::vector<Line>& lines() const { return lines_; }
  float lineHeight() const { return lineHeight_; }
  float height() const { return lineHeight_ * float(lines_.size()); }
  float width() const;

  // Where the caret before character `index` stands: the bottom of its line's left.
  glm::vec2 caretPoint(std::size_t index) const;
  // The character index whose caret place is nearest to a point.
  std::size_t indexAt(glm::vec2 point) const;

  void paint(UiPainter& painter, glm::vec4 color) const;

 private:
  void addLine(std::size_t begin, std::size_t end);

  const FontAtlas& font_;
  std::string_view text_;
  float fontSize_, lineHeight_;
  std::vector<Line> lines_;
};

}  // namespace engine

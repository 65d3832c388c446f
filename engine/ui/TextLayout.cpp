/*
 * Breaks a text into lines once, in the constructor, then answers placing, caret, pointer and
 * painting requests from those lines. Lines hold byte ranges for cutting the text and character
 * counts for caret indices. The font and the text's bytes are only referenced and must outlive the
 * layout. Call place before caretPoint, indexAt or paint, since they read each line's topLeft.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/UiPainter.h"

namespace engine {

TextLayout::TextLayout(const FontAtlas& font, std::string_view text, float fontSize, float wrapWidth,
                       float lineSpacing)
    : font_(font), text_(text), fontSize_(fontSize), lineHeight_(font.lineHeight(fontSize) * lineSpacing) {
  // Runs at least once, so even an empty text yields one empty line, and a trailing newline adds
  // another; caretPoint and indexAt rely on lines_ never being empty.
  for (std::size_t paragraph = 0;;) {
    const std::size_t newline = text.find('\n', paragraph);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    std::size_t lineBegin = paragraph;
    if (wrapWidth > 0.f) {
      std::size_t lastSpace = std::string_view::npos;
      for (std::size_t pos = paragraph; pos < end;) {
        // The search may find a space in a later paragraph, or none, hence the clamp to end.
        const std::size_t wordEnd = std::min(text.find(' ', pos), end);
        // With "aa bb cc" and room for "aa bb", the third word overflows: bytes 0 to 5 become a
        // line and the next begins at 6. Without a space to break at, an overlong word stays
        // whole.
        if (lastSpace != std::string_view::npos &&
            font.measure(text.substr(lineBegin, wordEnd - lineBegin), fontSize) > wrapWidth) {
          addLine(lineBegin, lastSpace);
          lineBegin = lastSpace + 1;  // the space the line broke at is not shown
          lastSpace = std::string_view::npos;
          continue;  // the same word starts the next line
        }
        if (wordEnd >= end) break;
        lastSpace = wordEnd;
        pos = wordEnd + 1;
      }
    }
    addLine(lineBegin, end);
    if (newline == std::string_view::npos) break;
    paragraph = newline + 1;
  }
}

void TextLayout::addLine(std::size_t begin, std::size_t end) {
  Line line;
  line.begin = begin;
  line.end = end;
  // Counted from the start of the text, so the newline or space dropped at a break still takes an
  // index: in "ab\ncd" the second line starts at character 3.
  line.firstChar = utf8::length(text_.substr(0, begin));
  line.chars = utf8::length(text_.substr(begin, end - begin));
  line.width = font_.measure(text_.substr(begin, end - begin), fontSize_);
  lines_.push_back(line);
}

float TextLayout::width() const {
  float w = 0.f;
  for (const Line& l : lines_) w = std::max(w, l.width);
  return w;
}

void TextLayout::place(TextAlignment alignment, glm::vec2 boxMin, glm::vec2 boxMax) {
  const int a = int(alignment);
  // Relies on the enum's order, three columns to a row: MiddleRight is 5, giving column 2, row 1.
  const int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
  // For a box from 0 to 100 and a height of 60, middle gives a top of 80, leaving 20 on both
  // sides.
  const float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y + height()) * 0.5f : boxMin.y + height();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& l = lines_[i];
    const float x = column == 0 ? boxMin.x : column == 1 ? (boxMin.x + boxMax.x - l.width) * 0.5f : boxMax.x - l.width;
    l.topLeft = {x, top - lineHeight_ * float(i)};
  }
}

glm::vec2 TextLayout::caretPoint(std::size_t index) const {
  const Line* line = &lines_.front();
  for (const Line& l : lines_)
    if (l.firstChar <= index) line = &l;
  // An index past the line's last character lands at its end.
  const std::size_t within = std::min(index - line->firstChar, line->chars);
  const std::string_view text = text_.substr(line->begin, line->end - line->begin);
  const float x = font_.measure(text.substr(0, utf8::offsetOf(text, within)), fontSize_);
  return {line->topLeft.x + x, line->topLeft.y - lineHeight_};
}

std::size_t TextLayout::indexAt(glm::vec2 point) const {
  const float fromTop = lines_.front().topLeft.y - point.y;
  // Points above the first line or below the last count as on that line.
  const auto row = std::size_t(std::clamp(std::floor(fromTop / lineHeight_), 0.f, float(lines_.size() - 1)));
  const Line& line = lines_[row];
  const std::string_view text = text_.substr(line.begin, line.end - line.begin);
  // The boundary nearest the point: past a letter once the point is beyond its middle.
  float x = line.topLeft.x;
  std::size_t index = line.firstChar;
  for (std::size_t i = 0; i < text.size(); ++index) {
    const std::size_t at = i;
    utf8::next(text, i);
    const float w = font_.measure(text.substr(at, i - at), fontSize_);
    if (point.x < x + w * 0.5f) return index;
    x += w;
  }
  return index;
}

void TextLayout::paint(UiPainter& painter, glm::vec4 color) const {
  thread_local std::vector<UiQuad> glyphs;  // kept from one label to the next
  for (const Line& l : lines_) {
    glyphs.clear();
    font_.layout(text_.substr(l.begin, l.end - l.begin), glm::vec2(0.f), fontSize_, color, glyphs);
    // The atlas lays letters out downwards from the line's top; the local frame runs up.
    for (const UiQuad& g : glyphs)
      painter.rect({l.topLeft.x + g.min.x, l.topLeft.y - g.max.y}, {l.topLeft.x + g.max.x, l.topLeft.y - g.min.y},
                   color, UiQuad::Kind::Glyph, g.texture, g.uvMin, g.uvMax);
  }
}

}  // namespace engine

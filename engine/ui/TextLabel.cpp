/*
 * Keeps a label's text as valid UTF-8 and paints it through a cached TextLayout. The layout is
 * built on the first paint or query after a change and reused until then, with the caret drawn
 * over the letters. It views text_ rather than copying it, so the two must change together.
 */
#include "engine/ui/TextLabel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void TextLabel::setText(std::string_view text) {
  if (text == text_) return;
  layout_.reset();  // it points into the old text
  if (utf8::valid(text)) {
    text_ = text;
    return;
  }
  text_ = utf8::repaired(text);
  Log::report(LogLevel::Warning, "the label \"" + object().name() + "\" was given text that is not UTF-8: shown as \"" +
                                     text_ + "\"");
}

const TextLayout* TextLabel::layout(const RectFrame& frame) const {
  const FontAtlas* font = bold ? UiFont::bold() : UiFont::standard();
  if (!font) return nullptr;
  // The text is not in the key because setText drops the layout itself; colours are absent because
  // they matter only when painting.
  const LayoutKey key{fontSize, lineSpacing, alignment, wrap, bold, frame.size, frame.pivot};
  if (!layout_ || !(key == laidOutFor_)) {
    layout_.emplace(*font, text_, fontSize, wrap ? frame.size.x : 0.f, lineSpacing);
    layout_->place(alignment, frame.min(), frame.max());
    laidOutFor_ = key;
  }
  return &*layout_;
}

const TextLayout* TextLabel::layout() const { return layout(RectLayout::frameOf(object())); }

void TextLabel::paint(UiPainter& painter, const RectFrame& frame) const {
  const TextLayout* l = layout(frame);
  if (!l) return;
  l->paint(painter, paintedColor());
  if (caret) {
    const glm::vec2 p = l->caretPoint(*caret);
    // At size 30 the caret is 2.1 units wide; below roughly 28.6 the floor of 2 takes over.
    const float w = std::max(2.f, fontSize * 0.07f);
    painter.rect({p.x - w * 0.5f, p.y}, {p.x + w * 0.5f, p.y + l->lineHeight()}, caretColor);
  }
}

}  // namespace engine

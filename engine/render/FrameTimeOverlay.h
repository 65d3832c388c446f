#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/FontAtlas.h"
#include "engine/render/FrameTimeStats.h"
#include "engine/render/UiLayer.h"

namespace engine {

// The frame-time overlay that F3 switches on and off: the last frame's time, the
// median and 99th percentile of recent frames, the draw calls, and a bar per recent
// frame against the 60 fps line. Its font is loaded the first time it is shown, so a run
// that never shows it never pays for it; without a font it shows the bars only.
class FrameTimeOverlay : public UiLayer {
 public:
  using FontLoader = std::function<std::shared_ptr<FontAtlas>()>;
  explicit FrameTimeOverlay(FontLoader loadFont);

  bool shown = false;

  void record(double frameSeconds, int drawCalls);
  const FrameTimeStats& stats() const { return stats_; }
  // The text line it shows.
  std::string summary() const;

  int uiOrder() const override { return 1 << 20; }  // over every other layer
  void drawUi(UiCanvas& canvas) override;

 private:
  FontLoader loadFont_;  // emptied once called
  std::shared_ptr<FontAtlas> font_;
  FrameTimeStats stats_{120};
  int drawCalls_ = 0;
};

}  // namespace engine

/*
 * Keeps recent frame times and draws them as a panel with a text line and a bar graph. record()
 * feeds the statistics whether or not the overlay is shown, so the graph already has history when
 * it is switched on. drawUi() submits the panel first, then text, bars and the 60 fps line over
 * it.
 */
#include "engine/render/FrameTimeOverlay.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
constexpr double kTargetSeconds = 1.0 / 60.0;
// About 18.3 ms, leaving room for jitter around 16.7 ms.
constexpr double kLateSeconds = kTargetSeconds * 1.1;  // a frame paced by the display is not late
constexpr glm::vec2 kPanelMin{8.f, 8.f};
constexpr glm::vec2 kPanelSize{560.f, 92.f};
constexpr float kTextHeight = 18.f;
constexpr float kGraphHeight = 48.f;
}  // namespace

FrameTimeOverlay::FrameTimeOverlay(FontLoader loadFont) : loadFont_(std::move(loadFont)) {}

void FrameTimeOverlay::record(double frameSeconds, int drawCalls) {
  stats_.add(frameSeconds);
  drawCalls_ = drawCalls;
}

std::string FrameTimeOverlay::summary() const {
  char line[128];
  // Zero before the first recorded frame, hence the guard on the division for fps.
  const double last = stats_.last();
  std::snprintf(line, sizeof line, "%.1f ms  %.0f fps  median %.1f  p99 %.1f  draws %d", last * 1e3,
                last > 0 ? 1.0 / last : 0.0, stats_.median() * 1e3, stats_.p99() * 1e3, drawCalls_);
  return line;
}

void FrameTimeOverlay::drawUi(UiCanvas& canvas) {
  if (!shown) return;
  if (loadFont_) {
    font_ = loadFont_();
    // Cleared even when no font came back, so a failed load is not tried again every frame.
    loadFont_ = nullptr;
  }
  UiQuad panel;
  panel.min = kPanelMin;
  panel.max = kPanelMin + kPanelSize;
  panel.color = {0.f, 0.f, 0.f, 0.6f};
  canvas.drawQuad(panel);

  if (font_) {
    std::vector<UiQuad> glyphs;
    font_->layout(summary(), kPanelMin + glm::vec2(8.f, 6.f), kTextHeight, {1.f, 1.f, 1.f, 1.f}, glyphs);
    for (const auto& g : glyphs) canvas.drawQuad(g);
  }

  // Bars: full graph height is two frames at 60 fps; the line marks one.
  const glm::vec2 graphMin = kPanelMin + glm::vec2(8.f, 34.f);
  const float graphWidth = kPanelSize.x - 16.f;
  const auto samples = stats_.samples();
  // 120 is the capacity given to stats_, so a full history exactly fills the width: 544 / 120 is
  // about 4.5 units a bar. The two must change together.
  const float barWidth = graphWidth / 120.f;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A frame of 8.3 ms is a quarter of the range and gives 12 of 48 units; anything over 33.3 ms
    // is cut off at full height.
    const float h = float(std::min(samples[i] / (2 * kTargetSeconds), 1.0)) * kGraphHeight;
    UiQuad bar;
    bar.min = {graphMin.x + float(i) * barWidth, graphMin.y + kGraphHeight - h};
    bar.max = {bar.min.x + barWidth * 0.8f, graphMin.y + kGraphHeight};
    bar.color = samples[i] > kLateSeconds ? glm::vec4(1.f, 0.35f, 0.2f, 1.f) : glm::vec4(0.3f, 0.9f, 0.4f, 1.f);
    canvas.drawQuad(bar);
  }
  UiQuad line;
  line.min = {graphMin.x, graphMin.y + kGraphHeight * 0.5f - 0.5f};
  line.max = {graphMin.x + graphWidth, graphMin.y + kGraphHeight * 0.5f + 0.5f};
  line.color = {1.f, 1.f, 1.f, 0.7f};
  canvas.drawQuad(line);
}

}  // namespace engine

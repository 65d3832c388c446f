/*
 * Builds the continue page and hands its changing parts to the run controller. Nothing here counts
 * down: the ring and the number keep their first state until they are changed through the pointers
 * stored in UIcontrols at the end of build(). The watch button calls back into the same
 * controller.
 */
#include "game/level/ResumeOffer.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/UiKit.h"
#include "game/level/UIcontrols.h"

namespace game {

ResumeOffer& ResumeOffer::build(engine::SceneObject& screen, UIcontrols& level) {
  auto& page = ui::page<ResumeOffer>(screen);
  ui::dimmer(page.object());
  engine::SceneObject& panel = ui::panel(page.object(), {.size = {560.f, 480.f}});
  ui::title(panel, "CONTINUE?");
  ui::text(panel, "Offer", "Watch a video and carry on\nfrom your last save point.",
           {.anchorMin = {0.f, 1.f},
            .anchorMax = {1.f, 1.f},
            .pivot = {0.5f, 1.f},
            .position = {0.f, -86.f},
            .size = {-80.f, 60.f}},
           look::kBodySize, engine::TextAlignment::MiddleCenter);
  // The countdown: a ring that empties as the seconds in its middle count down.
  engine::SceneObject& clock = ui::box(panel, "Countdown", {.position = {0.f, -6.f}, .size = {170.f, 170.f}});
  // A faint full dial in the same box as the ring, so the emptied part still shows as a track.
  ui::icon(clock, Icon::Dial, ui::kFill, look::rgb(0xFFFFFF, 0.18f));
  engine::UiImage& ring = ui::box(clock, "Resumefillimg", ui::kFill).add<engine::UiImage>();
  ring.picture = IconImage::picture(Icon::Dial);
  ring.color = look::kOrange;
  // The fill runs anticlockwise from the top, so as it shrinks the gap opens clockwise from
  // twelve: at 0.75 the quarter from twelve to three is empty.
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = engine::FillOrigin::Top;
  ring.fillClockwise = false;
  ring.raycastTarget = false;
  engine::TextLabel& seconds =
      ui::text(clock, "Resumetimertext", "7", ui::kFill, 72.f, engine::TextAlignment::MiddleCenter, look::kWhite);
  seconds.bold = true;
  seconds.wrap = false;
  ui::primaryButton(panel, "WatchBtn", "WATCH VIDEO",
                    {.anchorMin = {0.5f, 0.f},
                     .anchorMax = {0.5f, 0.f},
                     .pivot = {0.5f, 0.f},
                     .position = {0.f, 30.f},
                     .size = {360.f, 0.f}},
                    STUNT_OPERATION(&level, UIcontrols, Watchvideonow), {}, Icon::Video);
  level.Resumepage = &page.object();
  level.Resumefillimg = &ring;
  level.Resumetimertext = &seconds;
  return page;
}

}  // namespace game

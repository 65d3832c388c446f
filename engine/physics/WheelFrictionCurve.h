#pragma once

namespace engine {

// How much grip a tyre has as it slips (one curve along its rolling direction, one
// sideways). The curve gives a friction factor; times `stiffness` and the tyre's load it
// is the most force the tyre can pass to the ground:
//
//   factor
//   extremumValue  ████████████████╮
//                  █               ╰─╮           (smoothstep fall)
//   asymptoteValue █                 ╰───────────────────
//                  0         extremumSlip   asymptoteSlip     |slip|
//
// Up to the extremum slip the tyre grips: it gives whatever force stops the slip, up to
// the extremum value. Past it the grip falls smoothly to the asymptote value at the
// asymptote slip and stays there: a tyre pushed that far slides.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  // The friction factor at this slip (its sign is ignored), stiffness included.
  float limit(float slip) const;
};

}  // namespace engine

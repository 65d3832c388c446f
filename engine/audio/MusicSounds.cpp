/*
 * Synthesises two looping tunes and an outdoor ambience sample by sample. A tune keeps its notes
 * in beats; a Song turns those into sample positions, and the instrument functions add each note
 * into a layer of its part. Some layers are then filtered whole, and the layers are mixed into one
 * clip. Drum hits are rendered once as short clips and mixed in on the beat grid. The ambience
 * uses no Song: it shapes two noise layers with slow sines and scatters bird chirps over them.
 */
#include "engine/audio/MusicSounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/ClipBuilder.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// MIDI note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz and 81 gives 880
// Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A tune being written: bars of 4/4 at a tempo, on the circle of a loop, so a note
// still sounding at the end carries on into the beginning, as when the tune repeats.
class Song {
 public:
  // Keeps seconds per beat: 100 bpm gives 0.6 s, so 8 bars of four beats last 19.2 s.
  Song(double bpm, int bars) : beat_(60.0 / bpm), bars_(bars) {}

  double beatSeconds() const { return beat_; }
  int bars() const { return bars_; }
  double seconds() const { return beat_ * 4 * bars_; }
  ClipBuilder layer() const { return ClipBuilder(seconds(), SoundClip::Use::Loop); }
  // `beat` counts from the start of the tune, not of the bar: at 100 bpm, beat 16 lies at 9.6 s.
  std::int64_t at(const ClipBuilder& clip, double beat) const { return clip.sampleAt(beat * beat_); }

 private:
  double beat_;
  int bars_;
};

// Attack, hold for the note's length, then a linear release.
double envelope(double t, double attack, double length, double release) {
  if (t < attack) return t / attack;
  if (t < length) return 1.0;
  // The release begins at `length`, so a caller must render `length + release` seconds to reach
  // zero. The clamp keeps later times silent instead of negative.
  return std::max(0.0, 1.0 - (t - length) / release);
}

// Instruments: each writes one note into a layer from sample `at`.

void padNote(ClipBuilder& layer, std::int64_t at, double seconds, int midi, float level) {
  const int rate = layer.sampleRate();
  constexpr double kAttack = 0.25, kRelease = 0.5;
  const double hz = noteHz(midi);
  // The second saw starts 0.37 of a cycle in, so the two do not begin in step.
  Oscillator a(Oscillator::Wave::Saw, rate), b(Oscillator::Wave::Saw, rate, 0.37f);
  const auto n = std::int64_t((seconds + kRelease) * rate);
  ClipBuilder::Cursor out = layer.cursor(at);
  for (std::int64_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    // One saw is slightly sharp and the other equally flat, which makes them beat slowly: at 440
    // Hz they run at about 441.1 and 438.9 Hz, beating some 2.2 times a second.
    const double v = a.next(hz * 1.0025) + b.next(hz / 1.0025);
    out.add(level * float(0.5 * v * envelope(t, kAttack, seconds, kRelease)));
  }
}

void bassNote(ClipBuilder& layer, std::int64_t at, double seconds, int midi, float level) {
  const int rate = layer.sampleRate();
  constexpr double kAttack = 0.006, kRelease = 0.05;
  const double hz = noteHz(midi);
  Oscillator body(Oscillator::Wave::Sine, rate), edge(Oscillator::Wave::Triangle, rate), octave(Oscillator::Wave::Sine, rate);
  const auto n = std::int64_t((seconds + kRelease) * rate);
  ClipBuilder::Cursor out = layer.cursor(at);
  for (std::int64_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    const double v = body.next(hz) + 0.35 * edge.next(hz) + 0.2 * octave.next(2 * hz);
    // Falls from 1 towards 0.75, reaching about 0.84 after 0.2 s.
    const double fade = 0.75 + 0.25 * std::exp(-5.0 * t);  // a little pluck on each note
    out.add(level * float(v * fade * envelope(t, kAttack, seconds, kRelease)));
  }
}

void pluckNote(ClipBuilder& layer, std::int64_t at, int midi, float level, double decayPerSecond) {
  const int rate = layer.sampleRate();
  const double hz = noteHz(midi);
  Oscillator tone(Oscillator::Wave::Square, rate), shine(Oscillator::Wave::Sine, rate);
  // A pluck has no length of its own; it ends when the decay has reached e^-5, under 1% of its
  // level. A decay of 7 lasts about 0.71 s, one of 3 about 1.67 s.
  const auto n = std::int64_t(5.0 / decayPerSecond * rate);
  // Multiplying the gain by this constant every sample gives the exponential decay without calling
  // exp in the loop.
  const double fall = std::exp(-decayPerSecond / rate);  // per sample
  double gain = level;
  ClipBuilder::Cursor out = layer.cursor(at);
  for (std::int64_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    const double v = 0.5 * tone.next(hz) + 0.5 * shine.next(2 * hz);
    // The 3 ms ramp softens the start, where the square wave jumps to full height almost at once.
    out.add(float(v * gain * std::min(1.0, t / 0.003)));
    gain *= fall;
  }
}

void leadNote(ClipBuilder& layer, std::int64_t at, double seconds, int midi, float level) {
  const int rate = layer.sampleRate();
  constexpr double kAttack = 0.01, kRelease = 0.12;
  const double hz = noteHz(midi);
  Oscillator tone(Oscillator::Wave::Saw, rate);
  const auto n = std::int64_t((seconds + kRelease) * rate);
  ClipBuilder::Cursor out = layer.cursor(at);
  for (std::int64_t i = 0; i < n; ++i) {
    const double t = double(i) / rate;
    // The pitch holds steady for 0.15 s, then swings 0.6% either way 5.5 times a second: 440 Hz
    // moves between about 437.4 and 442.6 Hz. The oscillator accumulates phase, so the changing
    // frequency leaves no breaks in the wave.
    const double vibrato = t > 0.15 ? 0.006 * std::sin(kTwoPi * 5.5 * t) : 0.0;
    out.add(level * tone.next(hz * (1.0 + vibrato)) * float(envelope(t, kAttack, seconds, kRelease)));
  }
}

// Drums are rendered once and mixed in wherever they are hit.

ClipBuilder kickDrum() {
  ClipBuilder hit(0.4, SoundClip::Use::OneShot);
  const int rate = hit.sampleRate();
  Oscillator tone(Oscillator::Wave::Sine, rate);
  auto s = hit.samples();
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / rate;
    // The pitch drops from 140 Hz towards 45 Hz, already near 48 Hz after 0.1 s, which gives the
    // thump. The loudness falls more slowly and is below 3% when the clip ends at 0.4 s.
    s[i] = float(std::exp(-9.0 * t)) * tone.next(45.0 + 95.0 * std::exp(-35.0 * t));
  }
  return hit;
}

ClipBuilder snareDrum() {
  const int rate = ClipBuilder::kRate;
  ClipBuilder hit = ClipBuilder::filteredNoise(0.25, SoundClip::Use::OneShot, 91, {Biquad::bandPass(rate, 1900, 0.8f)});
  // The noise gets its level after filtering and before the tone is added, so the balance between
  // the two does not depend on how much the filter removed.
  hit.normalize(0.8f);
  Oscillator tone(Oscillator::Wave::Sine, rate);
  auto s = hit.samples();
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / rate;
    // The tone dies faster than the noise: after 0.1 s the noise is at about 14% of its start and
    // the tone at 6%, leaving a rattle as the tail.
    s[i] = float(std::exp(-20.0 * t)) * s[i] + 0.5f * float(std::exp(-28.0 * t)) * tone.next(190.f);
  }
  return hit;
}

ClipBuilder hiHat() {
  ClipBuilder hit =
      ClipBuilder::filteredNoise(0.08, SoundClip::Use::OneShot, 92, {Biquad::highPass(ClipBuilder::kRate, 7000)});
  // Down to a third after 0.02 s and about 1% at the clip's end, so the cut is not heard.
  hit.shape([](double t) { return std::exp(-55.0 * t); });
  return hit;
}

// The harmony of one bar, as MIDI numbers. The tunes index their chords by bar, so a list needs an
// entry for every bar of its song.
struct Chord {
  int root;                // bass note
  std::vector<int> notes;  // pad notes
};

// A note of a tune: `beat` is its start counted from the beginning of the loop, `beats` its
// duration.
struct Melody {
  double beat, beats;
  int midi;
};

}  // namespace

// Easy-going, in C major, for the menus.
std::shared_ptr<const SoundClip> makeMenuMusic() {
  const Song song(100, 8);
  const std::vector<Chord> chords = {
      {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
      {48, {60, 64, 67}}, {45, {57, 60, 64}}, {50, {57, 62, 65}}, {43, {55, 59, 62, 65}},
  };
  // The first note falls on beat 16, so the first four bars are accompaniment alone.
  const std::vector<Melody> tune = {
      {16, 1, 76}, {17, 1, 74}, {18, 2, 72}, {20, 1.5, 72}, {21.5, 0.5, 74}, {22, 2, 76},
      {24, 1, 77}, {25, 1, 76}, {26, 2, 74}, {28, 1, 71}, {29, 1, 72}, {30, 2, 74},
  };
  // Parts stay apart until the end so that a filter can act on one of them without touching the
  // others.
  ClipBuilder pads = song.layer(), bass = song.layer(), plucks = song.layer(), bells = song.layer(), drums = song.layer();
  const double bar = 4 * song.beatSeconds();
  for (int b = 0; b < song.bars(); ++b) {
    const Chord& c = chords[std::size_t(b)];
    const double start = 4.0 * b;
    // Held for the full bar of 2.4 s; the 0.5 s release then overlaps the next chord.
    for (int note : c.notes) padNote(pads, song.at(pads, start), bar, note, 0.22f);
    struct Step {
      double beat, beats;
      int interval;
    };
    // Root, root, fifth, octave: a root of 48 plays 48, 48, 55, 60. The factor 0.9 leaves room for
    // the release, so a 0.9 s step is held for 0.81 s and is silent by 0.86 s.
    for (const Step s : {Step{0, 1.5, 0}, Step{1.5, 0.5, 0}, Step{2, 1.5, 7}, Step{3.5, 0.5, 12}})
      bassNote(bass, song.at(bass, start + s.beat), s.beats * song.beatSeconds() * 0.9, c.root + s.interval, 0.5f);
    const int order[] = {0, 1, 2, 1, 2, 0, 1, 2};
    for (int e = 0; e < 8; ++e) {
      // Plays the chord an octave up: the first bar gives 72, 76, 79, 76, 79, 72, 76, 79. The
      // pattern uses indices 0 to 2, so the fourth note of the last chord goes to the pads only.
      const int note = c.notes[std::size_t(order[e]) % c.notes.size()] + 12;
      pluckNote(plucks, song.at(plucks, start + 0.5 * e), note, e % 2 ? 0.12f : 0.18f, 7.0);
    }
  }
  // The bells ring for about 1.67 s whatever their written duration; `beats` only sets loudness,
  // 0.22 for notes longer than one beat and 0.176 for the rest.
  for (const Melody& m : tune) pluckNote(bells, song.at(bells, m.beat), m.midi + 12, 0.22f * float(m.beats > 1 ? 1 : 0.8), 3.0);
  const ClipBuilder kick = kickDrum(), hat = hiHat();
  for (int beat = 0; beat < 4 * song.bars(); ++beat) {
    // Kick on the first and third beats of the bar, hi-hat halfway between beats.
    if (beat % 2 == 0) drums.mix(kick, song.at(drums, beat), 0.6f);
    drums.mix(hat, song.at(drums, beat + 0.5), 0.12f);
  }
  // Filtered after all the notes are in, so one pass covers the whole layer.
  pads.filter(Biquad::lowPass(pads.sampleRate(), 1600, 0.8f));
  plucks.filter(Biquad::lowPass(plucks.sampleRate(), 3000));

  ClipBuilder music = song.layer();
  for (const ClipBuilder* part : {&pads, &bass, &plucks, &bells, &drums}) music.mix(*part);
  return music.finish("MenuMusic", 0.7f);
}

// Driving, in E minor, for the courses.
std::shared_ptr<const SoundClip> makeLevelMusic() {
  const Song song(140, 8);
  // The last chord and the riff's last note use D sharp (63 and 75), which leads back to the E
  // chord at the start of the loop.
  const std::vector<Chord> chords = {
      {40, {52, 59, 64}}, {36, {48, 55, 60}}, {43, {55, 62, 67}}, {38, {50, 57, 62}},
      {40, {52, 59, 64}}, {36, {48, 55, 60}}, {43, {55, 62, 67}}, {47, {54, 59, 63}},
  };
  const std::vector<Melody> riff = {
      {16, 0.5, 76}, {16.5, 0.5, 79}, {17, 1, 81}, {18, 0.5, 79}, {18.5, 1.5, 76},
      {20, 0.5, 72}, {20.5, 0.5, 74}, {21, 1, 76}, {22, 2, 79},
      {24, 0.5, 74}, {24.5, 0.5, 76}, {25, 1, 79}, {26, 0.5, 81}, {26.5, 1.5, 83},
      {28, 1, 81}, {29, 1, 78}, {30, 2, 75},
  };
  ClipBuilder stabs = song.layer(), bass = song.layer(), lead = song.layer(), drums = song.layer();
  for (int b = 0; b < song.bars(); ++b) {
    const Chord& c = chords[std::size_t(b)];
    const double start = 4.0 * b;
    // Short stabs, two of them off the beat, drive the rhythm where the menu tune holds its pads.
    for (double beat : {0.0, 1.5, 2.5})
      for (int note : c.notes) padNote(stabs, song.at(stabs, start + beat), 0.35 * song.beatSeconds(), note, 0.16f);
    for (int e = 0; e < 8; ++e) {
      // The fourth and eighth notes jump an octave: a root of 40 plays 40, 40, 40, 52 twice per
      // bar.
      const int note = c.root + (e == 3 || e == 7 ? 12 : 0);
      bassNote(bass, song.at(bass, start + 0.5 * e), 0.42 * song.beatSeconds(), note, e % 2 ? 0.38f : 0.5f);
    }
  }
  for (const Melody& m : riff) leadNote(lead, song.at(lead, m.beat), m.beats * song.beatSeconds() * 0.92, m.midi, 0.2f);
  const ClipBuilder kick = kickDrum(), snare = snareDrum(), hat = hiHat();
  for (int beat = 0; beat < 4 * song.bars(); ++beat) {
    drums.mix(kick, song.at(drums, beat), 0.75f);
    // The kick marks every beat and the snare joins on the second and fourth; the hi-hat is louder
    // between beats than on them.
    if (beat % 2 == 1) drums.mix(snare, song.at(drums, beat), 0.5f);
    drums.mix(hat, song.at(drums, beat), 0.08f);
    drums.mix(hat, song.at(drums, beat + 0.5), 0.16f);
  }
  stabs.filter(Biquad::lowPass(stabs.sampleRate(), 2200, 0.9f));
  lead.filter(Biquad::lowPass(lead.sampleRate(), 3000, 0.8f));

  ClipBuilder music = song.layer();
  for (const ClipBuilder* part : {&stabs, &bass, &lead, &drums}) music.mix(*part);
  return music.finish("LevelMusic", 0.7f);
}

// Outdoors: wind rising and falling, gusts, and a few birds.
std::shared_ptr<const SoundClip> makeAmbienceLoop() {
  constexpr double kSeconds = 8.0;
  const int rate = ClipBuilder::kRate;
  constexpr auto kLoop = SoundClip::Use::Loop;
  ClipBuilder wind = ClipBuilder::filteredNoise(kSeconds, kLoop, 101, {Biquad::lowPass(rate, 380, 0.8f)});
  ClipBuilder gusts = ClipBuilder::filteredNoise(kSeconds, kLoop, 102, {Biquad::bandPass(rate, 850, 1.2f)});
  ClipBuilder birds(kSeconds, kLoop);
  // Swells of whole cycles per loop, so the loop joins up.
  wind.shape([&](double t) {
    // The two sines take away at most 0.45, so the wind's gain stays between 0.1 and 1 and never
    // drops out.
    return 0.55 + 0.3 * std::sin(kTwoPi * t / kSeconds) + 0.15 * std::sin(kTwoPi * 3 * t / kSeconds + 1.0);
  });
  gusts.shape([&](double t) {
    const double s = 0.5 + 0.5 * std::sin(kTwoPi * 2 * t / kSeconds + 2.0);
    // Squaring keeps the gusts low for longer and makes their peaks stand out: a half-way 0.5
    // becomes 0.25. There are two swells per loop, one every 4 s.
    return s * s;
  });
  // One generator feeds all the calls in turn, so an added or removed draw changes the birds after
  // it.
  Random random(103);
  for (double at : {1.3, 1.55, 4.7, 6.1, 6.3}) {
    const int chirps = random.range(2, 5);
    const double base = random.range(2600.f, 3400.f);
    for (int c = 0; c < chirps; ++c) {
      Oscillator tone(Oscillator::Wave::Sine, rate);
      // Chirps start 0.09 s apart and last 0.06 s, leaving 0.03 s of silence between them.
      const std::int64_t start = birds.sampleAt(at + 0.09 * c);
      const auto n = std::int64_t(0.06 * rate);
      ClipBuilder::Cursor out = birds.cursor(start);
      for (std::int64_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // Each chirp glides up by 35%, for instance from 3000 to 4050 Hz.
        const double hz = base * (1.0 + 0.35 * t / 0.06);
        // Half a sine as envelope: zero at both ends, so a chirp starts and stops without a click.
        out.add(float(std::sin(std::numbers::pi * t / 0.06)) * tone.next(hz));
      }
    }
  }
  ClipBuilder air(kSeconds, SoundClip::Use::Loop);
  air.mix(wind, 0, 0.7f);
  air.mix(gusts, 0, 0.25f);
  air.mix(birds, 0, 0.12f);
  return air.finish("Ambience", 0.5f);
}

}  // namespace engine

#include "tools/soundgen/HouseSounds.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/SoundSynth.h"

namespace hc::soundgen {
namespace {

using Tone = Track::Tone;
using Hiss = Track::Hiss;

constexpr float kPeak = 0.7f;  // headroom for a few sounds at once

float noteHz(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SampleBuffer finished(Track& track, float peak = kPeak) {
  track.normalize(peak);
  return track.finish();
}

// A soft knock of a shoe on floorboards: a low body and a dull scuff.
SampleBuffer stepWood() {
  Track t(0.22, false);
  Noise n(11);
  t.tone({.length = 0.2, .fromHz = 130, .toHz = 80, .level = 0.9f, .decay = 0.04});
  t.tone({.length = 0.2, .fromHz = 310, .toHz = 240, .level = 0.3f, .decay = 0.025});
  t.hiss({.length = 0.2, .level = 0.7f, .decay = 0.03, .cutoffHz = 900}, n);
  return finished(t, 0.5f);
}

// A hard heel on tiles: a bright tick that rings briefly.
SampleBuffer stepTile() {
  Track t(0.2, false);
  Noise n(12);
  t.hiss({.length = 0.1, .level = 0.8f, .decay = 0.01, .cutoffHz = 9000, .lowestHz = 2000}, n);
  t.tone({.length = 0.15, .fromHz = 2350, .toHz = 2300, .level = 0.25f, .decay = 0.03});
  t.tone({.length = 0.15, .fromHz = 3720, .toHz = 3700, .level = 0.12f, .decay = 0.02});
  t.tone({.length = 0.1, .fromHz = 190, .toHz = 150, .level = 0.4f, .decay = 0.02});
  return finished(t, 0.5f);
}

// A hinge that creaks as the door swings: a buzzing tone whose pitch
// wanders, through a hollow wooden band.
SampleBuffer doorOpen() {
  Track t(0.9, false);
  Noise n(13);
  OnePole body(1800.0f), rumble(350.0f), wobble(6.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < t.frames(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double pitch = 150.0 + 70.0 * std::sin(2.0 * std::numbers::pi * 1.3 * time) + 40.0 * time;
    phase += pitch / kRate;
    const float grain = 0.6f + 0.4f * wobble.lowPass(n.next() * 8.0f);
    const auto swing = static_cast<float>(std::pow(std::sin(std::numbers::pi * time / 0.9), 0.6));
    const float saw = waveAt(Wave::Saw, phase);
    t.add(i, swing * grain * rumble.highPass(body.lowPass(saw)));
  }
  t.hiss({.length = 0.03, .level = 0.5f, .decay = 0.006, .cutoffHz = 6000, .lowestHz = 1500},
         n);  // the latch letting go
  return finished(t);
}

// The door meeting its frame, then the latch.
SampleBuffer doorClose() {
  Track t(0.6, false);
  Noise n(14);
  t.tone({.length = 0.5, .fromHz = 95, .toHz = 48, .level = 1.0f, .decay = 0.08});
  t.hiss({.length = 0.3, .level = 0.6f, .decay = 0.05, .cutoffHz = 700}, n);
  t.hiss({.start = 0.09,
          .length = 0.05,
          .level = 0.35f,
          .decay = 0.006,
          .cutoffHz = 8000,
          .lowestHz = 3000},
         n);
  t.tone({.start = 0.09,
          .length = 0.06,
          .fromHz = 1800,
          .toHz = 1750,
          .level = 0.15f,
          .decay = 0.012});
  return finished(t);
}

// A bright rising blip: something is in hand.
SampleBuffer pickUp() {
  Track t(0.2, false);
  t.tone(
      {.length = 0.18, .fromHz = 520, .toHz = 1050, .level = 0.8f, .decay = 0.08, .attack = 0.005});
  t.tone({.length = 0.18,
          .fromHz = 1040,
          .toHz = 2100,
          .level = 0.25f,
          .decay = 0.05,
          .attack = 0.005});
  return finished(t, 0.55f);
}

// Air rushing past a thrown thing: noise that brightens and swells.
SampleBuffer throwWhoosh() {
  Track t(0.4, false);
  Noise n(15);
  OnePole band(400.0f), floor(200.0f);
  for (std::size_t i = 0; i < t.frames(); ++i) {
    const double time = static_cast<double>(i) / kRate / t.seconds();
    band.setCutoff(static_cast<float>(400.0 + 2600.0 * time));
    const auto swell = static_cast<float>(std::pow(std::sin(std::numbers::pi * time), 2.0));
    t.add(i, swell * floor.highPass(band.lowPass(n.next())));
  }
  return finished(t, 0.55f);
}

// Something landing on the neighbour or the floor: a thud with a crack.
SampleBuffer hit() {
  Track t(0.35, false);
  Noise n(16);
  t.tone({.length = 0.33, .fromHz = 150, .toHz = 55, .level = 1.0f, .decay = 0.07});
  t.hiss({.length = 0.2, .level = 0.7f, .decay = 0.04, .cutoffHz = 1500}, n);
  t.hiss({.length = 0.05, .level = 0.3f, .decay = 0.008, .cutoffHz = 9000, .lowestHz = 2500}, n);
  return finished(t);
}

// Water hitting the floor: a wash of noise and a scatter of droplets.
SampleBuffer splash() {
  Track t(0.8, false);
  Noise n(17);
  t.hiss({.length = 0.78,
          .level = 0.8f,
          .decay = 0.22,
          .cutoffHz = 3200,
          .lowestHz = 150,
          .attack = 0.01},
         n);
  for (int drop = 0; drop < 14; ++drop) {
    const float from = n.between(700.0f, 1500.0f);
    t.tone({.start = n.between(0.04f, 0.62f),
            .length = 0.05,
            .fromHz = from,
            .toHz = from * 1.8f,
            .level = 0.22f,
            .decay = 0.012});
  }
  return finished(t);
}

// A soap bubble bursting: a tiny upward chirp.
SampleBuffer bubblePop() {
  Track t(0.12, false);
  Noise n(18);
  t.tone({.length = 0.08,
          .fromHz = 380,
          .toHz = 1500,
          .level = 0.9f,
          .decay = 0.025,
          .attack = 0.001});
  t.hiss({.length = 0.01, .level = 0.3f, .decay = 0.002, .cutoffHz = 9000, .lowestHz = 2000}, n);
  return finished(t, 0.6f);
}

// The fire alarm: two tones taking turns. Each quarter second holds whole
// cycles of its tone, so the loop has no seam.
SampleBuffer alarm() {
  Track t(1.0, true);
  for (int half = 0; half < 4; ++half) {
    const float hz = half % 2 == 0 ? 880.0f : 660.0f;
    t.tone({.start = 0.25 * half,
            .length = 0.25,
            .fromHz = hz,
            .toHz = hz,
            .level = 0.6f,
            .wave = Wave::Square,
            .attack = 0.004});
  }
  return finished(t, 0.3f);  // a square tone is loud for its peak
}

// An electric school bell: a hammer beating on a bell twenty times a second,
// then the ring dying away.
SampleBuffer schoolBell() {
  Track t(2.6, false);
  const float partials[] = {1.0f, 2.76f, 5.4f, 8.93f};
  const float levels[] = {1.0f, 0.6f, 0.35f, 0.2f};
  constexpr double kRinging = 1.9, kStrike = 1.0 / 20.0;
  for (std::size_t i = 0; i < t.frames(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double sinceStrike = time < kRinging ? std::fmod(time, kStrike) : time - kRinging;
    const double strength =
        time < kRinging ? std::exp(-sinceStrike / 0.03) * 0.6 + 0.4 : std::exp(-sinceStrike / 0.35);
    float ring = 0.0f;
    for (int p = 0; p < 4; ++p) ring += levels[p] * waveAt(Wave::Sine, 1150.0 * partials[p] * time);
    t.add(i, static_cast<float>(strength * std::min(1.0, time / 0.005)) * ring);
  }
  return finished(t, 0.6f);
}

// The television left on: a hiss of static with a mains hum, flickering.
SampleBuffer tvNoise() {
  Track t(2.0, true);
  Noise n(19);
  OnePole top(6000.0f), bottom(300.0f), flicker(3.0f);
  for (std::size_t i = 0; i < t.frames(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const float hum = 0.15f * waveAt(Wave::Sine, 50.0 * time) +
                      0.05f * waveAt(Wave::Sine, 150.0 * time);  // whole cycles in the loop
    const float level = 0.75f + 0.25f * flicker.lowPass(n.next() * 6.0f);
    t.add(i, level * bottom.highPass(top.lowPass(n.next())) + hum);
  }
  return finished(t, 0.45f);
}

// The neighbour has seen you: a low boom under a dark brassy chord.
SampleBuffer alertSting() {
  Track t(1.3, false);
  Noise n(20);
  for (int midi : {45, 57, 60, 63, 69})  // A, A, C, E flat, A: the tense diminished sound
    t.tone({.length = 1.25,
            .fromHz = noteHz(midi) * 0.97f,
            .toHz = noteHz(midi),
            .level = 0.35f,
            .decay = 0.45,
            .wave = Wave::Saw,
            .attack = 0.01});
  t.tone({.length = 1.2, .fromHz = 70, .toHz = 40, .level = 1.0f, .decay = 0.3});
  t.hiss({.length = 0.25, .level = 0.4f, .decay = 0.06, .cutoffHz = 2500}, n);
  return finished(t, 0.75f);
}

// The menus' button click.
SampleBuffer click() {
  Track t(0.06, false);
  Noise n(21);
  t.tone({.length = 0.05,
          .fromHz = 1900,
          .toHz = 1700,
          .level = 0.7f,
          .decay = 0.007,
          .attack = 0.0005});
  t.hiss({.length = 0.01, .level = 0.4f, .decay = 0.002, .cutoffHz = 9000, .lowestHz = 3000}, n);
  return finished(t, 0.5f);
}

// A checkpoint reached: two notes going up.
SampleBuffer checkpoint() {
  Track t(0.6, false);
  t.tone({.length = 0.3, .fromHz = noteHz(88), .toHz = noteHz(88), .level = 0.6f, .decay = 0.12});
  t.tone({.start = 0.09,
          .length = 0.5,
          .fromHz = noteHz(93),
          .toHz = noteHz(93),
          .level = 0.7f,
          .decay = 0.15});
  t.tone({.start = 0.09,
          .length = 0.4,
          .fromHz = noteHz(105),
          .toHz = noteHz(105),
          .level = 0.15f,
          .decay = 0.08});
  return finished(t, 0.5f);
}

// The ground shaking: a deep rumble with crackles, as long as level 7's
// shake, dying away as the house settles.
SampleBuffer earthquake() {
  Track t(10.0, false);
  Noise n(22);
  OnePole deep(110.0f), crackle(500.0f);
  for (std::size_t i = 0; i < t.frames(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    const auto swell =
        static_cast<float>(std::min(1.0, time / 0.4) * std::min(1.0, (t.seconds() - time) / 1.5));
    t.add(i, swell * (4.0f * deep.lowPass(n.next()) + 0.3f * crackle.lowPass(n.next())));
  }
  return finished(t, 0.8f);
}

// The menu tune: four bars at 120 beats a minute (C, A minor, F, G), a
// plucked melody in eighths over a walking bass and a light hi-hat. The loop
// wraps the last notes' tails onto the start.
SampleBuffer menuTune() {
  constexpr double kBeat = 0.5, kEighth = kBeat / 2;
  Track t(16 * kBeat, true);
  Noise n(23);
  const int melody[4][8] = {{76, 79, 84, 79, 76, 79, 81, 79},
                            {84, 83, 81, 76, 81, 83, 84, 88},
                            {77, 81, 84, 81, 77, 81, 84, 86},
                            {83, 79, 86, 83, 79, 77, 76, 74}};
  const int roots[4] = {48, 45, 41, 43};
  for (int bar = 0; bar < 4; ++bar) {
    for (int e = 0; e < 8; ++e) {
      const double at = (bar * 8 + e) * kEighth;
      const float hz = noteHz(melody[bar][e]);
      t.tone({.start = at,
              .length = 0.4,
              .fromHz = hz,
              .toHz = hz,
              .level = 0.3f,
              .decay = 0.12,
              .wave = Wave::Triangle,
              .attack = 0.004});
      t.hiss({.start = at,
              .length = 0.04,
              .level = e % 2 ? 0.05f : 0.08f,
              .decay = 0.01,
              .cutoffHz = 10000,
              .lowestHz = 6000},
             n);
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float hz = noteHz(roots[bar] + (beat % 2 ? 12 : 0));
      t.tone({.start = (bar * 4 + beat) * kBeat,
              .length = 0.45,
              .fromHz = hz,
              .toHz = hz,
              .level = 0.45f,
              .decay = 0.2,
              .wave = Wave::Square,
              .attack = 0.006});
    }
  }
  return finished(t, 0.6f);
}

}  // namespace

std::vector<NamedSound> houseSounds() {
  return {{"stepWood", stepWood()},
          {"stepTile", stepTile()},
          {"doorOpen", doorOpen()},
          {"doorClose", doorClose()},
          {"pickUp", pickUp()},
          {"throw", throwWhoosh()},
          {"hit", hit()},
          {"splash", splash()},
          {"bubblePop", bubblePop()},
          {"alarm", alarm()},
          {"schoolBell", schoolBell()},
          {"tvNoise", tvNoise()},
          {"alertSting", alertSting()},
          {"click", click()},
          {"checkpoint", checkpoint()},
          {"earthquake", earthquake()},
          {"menuTune", menuTune()}};
}

}  // namespace hc::soundgen

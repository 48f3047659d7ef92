/*
 * Renders PLAY digits to samples without a sound card and measures the result. The digits become a
 * note string, the car's sound port turns that into a stream, and the renderer turns the stream
 * into interleaved stereo samples. The tests then check pitch, loudness over time or exact length.
 * One tick is 441 frames, or 10 ms at 44100 Hz, and the time windows are chosen to fall inside
 * particular notes, so changing the digits means moving the windows.
 */
#include "sound/offline_render.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sound/car_sound_port.h"
#include "sound/play_digits.h"

namespace varnock {
namespace {

// The fundamental of a stretch of mono sound, Hz: the first lag whose
// normalised autocorrelation comes close to the best one (so that a peak at
// twice the period does not win), refined by a parabola.
double Fundamental(const std::vector<double>& x, int rate) {
  const int min_lag = rate / 4500;
  const int max_lag = rate / 50;
  const int n = static_cast<int>(x.size()) - max_lag;
  std::vector<double> r(static_cast<std::size_t>(max_lag + 2), 0.0);
  for (int lag = min_lag; lag <= max_lag + 1; ++lag) {
    double sum = 0, e0 = 0, e1 = 0;
    for (int i = 0; i < n; ++i) {
      sum += x[i] * x[i + lag];
      e0 += x[i] * x[i];
      e1 += x[i + lag] * x[i + lag];
    }
    // The small constant keeps the division defined for silence, where both energies are 0.
    r[lag] = sum / std::sqrt(e0 * e1 + 1e-12);
  }
  double best = 0;
  for (int lag = min_lag + 1; lag <= max_lag; ++lag)
    best = std::max(best, r[lag]);
  for (int lag = min_lag + 1; lag <= max_lag; ++lag) {
    // Taking the first lag within 90% of the best, and not the best itself, keeps a multiple of
    // the period from being reported as a lower pitch.
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double denominator = a - 2 * b + c;
      // The shift is the offset of the parabola's top from the middle point: 0.90, 0.98, 0.96
      // gives 0.5 * -0.06 / -0.10 = 0.3 lags. High notes need it, since lags 21 and 22 are 2100
      // and 2004.5 Hz, further apart than the 3% allowed for C7. Three equal values would divide
      // by zero, so they give no shift.
      const double shift = denominator == 0 ? 0 : 0.5 * (a - c) / denominator;
      return rate / (lag + shift);
    }
  }
  return 0;
}

// Mono samples from from_s to to_s seconds of a stereo rendering.
std::vector<double> Mono(const Rendering& r, double from_s, double to_s) {
  std::vector<double> mono;
  const auto first = static_cast<std::size_t>(from_s * r.sample_rate);
  const auto last = static_cast<std::size_t>(to_s * r.sample_rate);
  for (std::size_t f = first; f < last && 2 * f + 1 < r.samples.size(); ++f) {
    mono.push_back((r.samples[2 * f] + r.samples[2 * f + 1]) / 2.0);
  }
  return mono;
}

// The stream the car plays for PLAY digits after KEY key.
std::vector<StreamEvent> PlayStream(std::string_view digits, int key) {
  CarSoundOptions car;
  car.sound_card = false;
  return MakeCarSoundPort(std::move(car))
      ->midi_generator()
      .StringStream(PlayDigitsNoteString(
          digits, static_cast<int>(digits.size() / 2), key));
}

TEST(OfflineRenderTest, Play1414SoundsMiddleC) {
  const std::optional<Rendering> r = RenderStream(PlayStream("1414", 0));
  ASSERT_TRUE(r.has_value());
  // 96 ticks of melody and half a second of tail.
  EXPECT_EQ(r->samples.size(), 2u * (96 * 441 + 22050));
  // The window lies within the first note, which lasts 0.48 s. A semitone is about 6%, so a 3%
  // tolerance rejects the neighbouring keys.
  EXPECT_NEAR(Fundamental(Mono(*r, 0.1, 0.4), 44100), 261.63, 261.63 * 0.03);
}

TEST(OfflineRenderTest, Key7PlayF1SoundsC7) {
  const std::optional<Rendering> r = RenderStream(PlayStream("F1", 7));
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(Fundamental(Mono(*r, 0.02, 0.11), 44100), 2093.0, 2093.0 * 0.03);
}

TEST(OfflineRenderTest, ResetAtTheEndLetsTheSustainedNotesFade) {
  RenderOptions options;
  // The melody ends at 0.96 s, so a tail of 2 s is needed to reach the window from 2.5 to 2.9 s;
  // past the end of the samples the peak would be 0 and prove nothing.
  options.tail_seconds = 2.0;
  const std::optional<Rendering> r =
      RenderStream(PlayStream("1414", 0), options);
  ASSERT_TRUE(r.has_value());
  const auto peak = [&](double from_s, double to_s) {
    double p = 0;
    for (double v : Mono(*r, from_s, to_s)) p = std::max(p, std::abs(v));
    return p;
  };
  // The lower bound shows that the notes did sound, so an entirely silent rendering cannot pass.
  EXPECT_GT(peak(0.5, 0.9), 1000);
  EXPECT_LT(peak(2.5, 2.9), 50);
}

TEST(OfflineRenderTest, PassesRepeatAndLongMelodiesAreCut) {
  RenderOptions options;
  options.passes = 3;
  options.tail_seconds = 0;
  std::optional<Rendering> r = RenderStream(PlayStream("11", 0), options);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->samples.size(), 2u * 3 * 12 * 441);
  EXPECT_FALSE(r->truncated);

  options.passes = 1;
  options.max_seconds = 1.0;
  // The tail is still 0 from above, so it is the melody itself that exceeds the limit of one
  // second.
  r = RenderStream(PlayStream("1F1F1F1F", 0), options);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->truncated);
  EXPECT_EQ(r->samples.size(), 2u * 44100);
}

TEST(OfflineRenderWithoutSoundFontTest, GivesNothing) {
  RenderOptions options;
  options.soundfont = "/nonexistent/gm.sf2";
  EXPECT_FALSE(RenderStream(PlayStream("11", 0), options).has_value());
}

}  // namespace
}  // namespace varnock

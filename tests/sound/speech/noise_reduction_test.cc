#include "sound/speech/noise_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace varnock {
namespace {

constexpr int kRate = 16000;

// Mean power of samples[from, to).
double Power(const std::vector<int16_t>& samples, int from, int to) {
  double sum = 0.0;
  for (int i = from; i < to; ++i)
    sum += static_cast<double>(samples[i]) * samples[i];
  return sum / (to - from);
}

// Power of the frequency hz within samples[from, to), by correlation.
double TonePower(const std::vector<int16_t>& samples, int from, int to,
                 double hz) {
  double re = 0.0;
  double im = 0.0;
  for (int i = from; i < to; ++i) {
    const double phase = 2.0 * std::numbers::pi * hz * i / kRate;
    re += samples[i] * std::cos(phase);
    im += samples[i] * std::sin(phase);
  }
  const double n = to - from;
  return 2.0 * (re * re + im * im) / (n * n);
}

// Two seconds: a 1 kHz tone of amplitude tone_amplitude from 0.75 s to
// 1.25 s over white noise of the given standard deviation.
std::vector<int16_t> ToneInNoise(double tone_amplitude, double noise_sigma) {
  std::vector<int16_t> samples(2 * kRate);
  std::minstd_rand random(7);
  std::normal_distribution<double> noise(0.0, noise_sigma);
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    double v = noise_sigma > 0.0 ? noise(random) : 0.0;
    if (i >= 3 * kRate / 4 && i < 5 * kRate / 4) {
      v += tone_amplitude *
           std::sin(2.0 * std::numbers::pi * 1000.0 * i / kRate);
    }
    samples[i] = static_cast<int16_t>(std::lround(v));
  }
  return samples;
}

TEST(NoiseReductionTest, SteadyNoiseFallsAndTheToneStays) {
  // The tone 20 dB above the noise's whole band.
  const std::vector<int16_t> noisy = ToneInNoise(3000.0, 212.0);
  const std::vector<int16_t> cleaned = ReduceSteadyNoise(noisy);
  ASSERT_EQ(cleaned.size(), noisy.size());
  const double noise_before = Power(noisy, kRate / 10, kRate / 2);
  const double noise_after = Power(cleaned, kRate / 10, kRate / 2);
  EXPECT_LT(10.0 * std::log10(noise_after / noise_before), -10.0);
  const int from = 3 * kRate / 4 + 800;
  const int to = 5 * kRate / 4 - 800;
  const double tone_before = TonePower(noisy, from, to, 1000.0);
  const double tone_after = TonePower(cleaned, from, to, 1000.0);
  EXPECT_NEAR(10.0 * std::log10(tone_after / tone_before), 0.0, 1.0);
}

TEST(NoiseReductionTest, WithoutNoiseFaintNoiseOrTooShortNothingChanges) {
  const std::vector<int16_t> clean = ToneInNoise(3000.0, 0.0);
  EXPECT_EQ(ReduceSteadyNoise(clean), clean);
  // 35 dB down: the filter would do more harm than good.
  const std::vector<int16_t> faint = ToneInNoise(3000.0, 38.0);
  EXPECT_EQ(ReduceSteadyNoise(faint), faint);
  const std::vector<int16_t> noisy = ToneInNoise(3000.0, 212.0);
  const std::vector<int16_t> short_piece(noisy.begin(), noisy.begin() + 900);
  EXPECT_EQ(ReduceSteadyNoise(short_piece), short_piece);
  EXPECT_TRUE(ReduceSteadyNoise({}).empty());
}

}  // namespace
}  // namespace varnock

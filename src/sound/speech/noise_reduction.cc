#include "sound/speech/noise_reduction.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <mutex>
#include <numbers>

namespace varnock {
namespace {

// 32 ms windows at 16 kHz, half overlapping.
constexpr std::size_t kWindow = 512;
constexpr std::size_t kHop = kWindow / 2;
constexpr std::size_t kBins = kWindow / 2 + 1;
// Share of the quietest windows that measure the noise.
constexpr double kNoiseShare = 0.1;
// Weight of the last window's estimate in the speech-to-noise ratio; the
// rest follows the current window (decision-directed estimation).
constexpr double kSmoothing = 0.98;
// Least weight of a frequency: taking noise out completely leaves gaps the
// model never heard in training.
constexpr double kMinGain = 0.1;
// Mean power per frequency bin of the quiet windows below which they are
// digital silence, nothing to take out (white noise of a sixteenth of the
// smallest sample step gives this).
constexpr double kSilentBinPower = 1.0;
// Noise this many dB below the loudest quarter of the windows is left
// alone: there the filter's own traces cost the recogniser more than the
// noise does (measured on synthetic voices: 30 dB down it lost a tenth of
// the phrases, 20 dB down and below it won).
constexpr double kLeaveAboveDb = 27.0;

// FFTW's planner is not thread-safe; executing a plan is.
std::mutex planner_mutex;

struct PlanDeleter {
  void operator()(fftw_plan_s* plan) const {
    std::lock_guard lock(planner_mutex);
    fftw_destroy_plan(plan);
  }
};
using PlanPtr = std::unique_ptr<fftw_plan_s, PlanDeleter>;

struct FftwFree {
  void operator()(void* p) const { fftw_free(p); }
};

}  // namespace

std::vector<int16_t> ReduceSteadyNoise(std::span<const int16_t> samples) {
  std::vector<int16_t> out(samples.begin(), samples.end());
  if (samples.size() < 2 * kWindow) return out;
  // Padded by a window each side so that every sample lies in two windows.
  std::vector<double> padded(samples.size() + 2 * kWindow, 0.0);
  std::copy(samples.begin(), samples.end(), padded.begin() + kWindow);
  const std::size_t windows = (padded.size() - kWindow) / kHop + 1;

  // sqrt of a periodic Hann window, used to analyse and to rebuild: the
  // squares of half-overlapping windows add up to one.
  std::vector<double> shape(kWindow);
  for (std::size_t i = 0; i < kWindow; ++i) {
    shape[i] =
        std::sqrt(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi *
                                       static_cast<double>(i) / kWindow));
  }

  std::unique_ptr<double, FftwFree> time(
      static_cast<double*>(fftw_malloc(sizeof(double) * kWindow)));
  std::unique_ptr<fftw_complex, FftwFree> spectrum(
      static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * kBins)));
  PlanPtr forward;
  PlanPtr backward;
  {
    std::lock_guard lock(planner_mutex);
    if (time != nullptr && spectrum != nullptr) {
      forward.reset(fftw_plan_dft_r2c_1d(static_cast<int>(kWindow), time.get(),
                                         spectrum.get(), FFTW_ESTIMATE));
      backward.reset(fftw_plan_dft_c2r_1d(static_cast<int>(kWindow),
                                          spectrum.get(), time.get(),
                                          FFTW_ESTIMATE));
    }
  }
  if (forward == nullptr || backward == nullptr) return out;

  std::vector<std::vector<std::complex<double>>> spectra(
      windows, std::vector<std::complex<double>>(kBins));
  std::vector<double> window_power(windows, 0.0);
  for (std::size_t w = 0; w < windows; ++w) {
    for (std::size_t i = 0; i < kWindow; ++i) {
      time.get()[i] = padded[w * kHop + i] * shape[i];
    }
    fftw_execute(forward.get());
    for (std::size_t k = 0; k < kBins; ++k) {
      spectra[w][k] = {spectrum.get()[k][0], spectrum.get()[k][1]};
      window_power[w] += std::norm(spectra[w][k]);
    }
  }

  // The padding is digital silence, not the room's noise.
  std::vector<std::size_t> order;
  for (std::size_t w = 2; w + 2 < windows; ++w) order.push_back(w);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return window_power[a] < window_power[b];
  });
  const std::size_t quiet = std::max<std::size_t>(
      1, static_cast<std::size_t>(kNoiseShare *
                                  static_cast<double>(order.size())));
  std::vector<double> noise(kBins, 0.0);
  double noise_mean = 0.0;
  for (std::size_t q = 0; q < quiet; ++q) {
    for (std::size_t k = 0; k < kBins; ++k) {
      noise[k] += std::norm(spectra[order[q]][k]) / static_cast<double>(quiet);
    }
  }
  for (double n : noise) noise_mean += n / kBins;
  if (noise_mean < kSilentBinPower) return out;
  const std::size_t loud = std::max<std::size_t>(1, order.size() / 4);
  double loud_power = 0.0;
  for (std::size_t i = order.size() - loud; i < order.size(); ++i) {
    loud_power += window_power[order[i]] / static_cast<double>(loud);
  }
  if (10.0 * std::log10(loud_power / (noise_mean * kBins)) > kLeaveAboveDb) {
    return out;
  }

  std::vector<double> rebuilt(padded.size(), 0.0);
  std::vector<double> last_clean(kBins, 0.0);
  for (std::size_t w = 0; w < windows; ++w) {
    for (std::size_t k = 0; k < kBins; ++k) {
      const double power = std::norm(spectra[w][k]);
      const double n = std::max(noise[k], 1e-9);
      const double posterior = power / n;
      const double prior = kSmoothing * last_clean[k] / n +
                           (1.0 - kSmoothing) * std::max(posterior - 1.0, 0.0);
      const double gain = std::max(prior / (1.0 + prior), kMinGain);
      last_clean[k] = gain * gain * power;
      spectrum.get()[k][0] = spectra[w][k].real() * gain;
      spectrum.get()[k][1] = spectra[w][k].imag() * gain;
    }
    fftw_execute(backward.get());
    for (std::size_t i = 0; i < kWindow; ++i) {
      // FFTW's inverse is not normalised.
      rebuilt[w * kHop + i] += time.get()[i] * shape[i] / kWindow;
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(
        std::clamp(std::round(rebuilt[i + kWindow]), -32768.0, 32767.0));
  }
  return out;
}

}  // namespace varnock

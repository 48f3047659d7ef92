#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace varnock {

/// The samples with steady background noise (a fan, a hiss) taken out: the
/// noise's spectrum is measured on the quietest tenth of the recording and
/// each frequency is weighted by its estimated share of speech (a Wiener
/// filter with decision-directed signal-to-noise estimates). A recording
/// without noise, or with noise more than 27 dB below its loudest quarter,
/// comes back unchanged. Same length as samples.
std::vector<int16_t> ReduceSteadyNoise(std::span<const int16_t> samples);

}  // namespace varnock

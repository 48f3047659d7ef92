#include "sound/offline_render.h"

#include <algorithm>
#include <optional>

#include "sound/stream_player.h"
#include "sound/synthesizer.h"

namespace varnock {

std::optional<Rendering> RenderStream(std::span<const StreamEvent> stream,
                                      const RenderOptions& options) {
  const std::unique_ptr<Synthesizer> synth = Synthesizer::Create(
      options.soundfont.empty() ? DefaultSoundFont() : options.soundfont,
      options.sample_rate);
  if (!synth) return std::nullopt;

  Rendering rendering;
  rendering.sample_rate = options.sample_rate;
  const auto max_frames = static_cast<int64_t>(
      std::max(options.max_seconds, 0.0) * options.sample_rate);
  int64_t frames_done = 0;
  const double expected_seconds =
      static_cast<double>(StreamLength(stream)) / 100.0 * options.passes +
      options.tail_seconds;
  rendering.samples.reserve(static_cast<std::size_t>(
      2 * std::clamp(expected_seconds * options.sample_rate, 0.0,
                     static_cast<double>(max_frames))));
  const auto render = [&](int64_t frames) {
    frames = std::min(frames, max_frames - frames_done);
    if (frames <= 0) return;
    const std::size_t at = rendering.samples.size();
    rendering.samples.resize(at + static_cast<std::size_t>(frames) * 2);
    synth->Render(rendering.samples.data() + at, static_cast<int>(frames));
    frames_done += frames;
  };

  StreamPlayer player(options.sample_rate);
  const StreamPlayer::Targets targets{
      [&](uint32_t message) { synth->Send(message); }, nullptr, nullptr};
  for (uint32_t pass = 0; pass < options.passes; ++pass) {
    player.Queue(stream);
    player.Start();
    while (player.queued()) {
      const int64_t frames = player.FramesUntilNext();
      if (frames_done + frames > max_frames) {
        rendering.truncated = true;
        render(frames);
        player.Drop();
        break;
      }
      // Rendered in slices so that one long rest needs no huge call.
      for (int64_t left = frames; left > 0;) {
        const int64_t slice = std::min<int64_t>(left, 4096);
        render(slice);
        left -= slice;
      }
      player.Advance(frames);
      player.PlayDue(targets);
    }
    if (rendering.truncated) break;
  }
  synth->Silence();
  const auto tail = static_cast<int64_t>(std::max(options.tail_seconds, 0.0) *
                                         options.sample_rate);
  for (int64_t left = tail; left > 0;) {
    const int64_t slice = std::min<int64_t>(left, 4096);
    render(slice);
    left -= slice;
  }
  return rendering;
}

}  // namespace varnock

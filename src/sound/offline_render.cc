/*
 * Plays an event stream into a sample buffer instead of a device, with the player's event times as
 * the clock. The loop renders up to the next event, advances the player by the same frames, then
 * sends the due messages to the synthesizer. A tail follows the last event, and one frame limit
 * covers both.
 */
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
  // A negative limit counts as zero, which leaves the rendering empty.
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
    // The limit is enforced here for events and tail alike; once it is reached, later calls add
    // nothing.
    frames = std::min(frames, max_frames - frames_done);
    // In slices, so that one long rest needs no huge call.
    while (frames > 0) {
      const int slice = static_cast<int>(std::min<int64_t>(frames, 4096));
      const std::size_t at = rendering.samples.size();
      // Two samples per frame. The pointer is taken after the resize, which may move the buffer.
      rendering.samples.resize(at + static_cast<std::size_t>(slice) * 2);
      synth->Render(rendering.samples.data() + at, slice);
      frames_done += slice;
      frames -= slice;
    }
  };

  StreamPlayer player(options.sample_rate);
  const StreamPlayer::Targets targets{
      [&](uint32_t message) { synth->Send(message); }, nullptr};
  if (options.passes > 0) player.Play(stream, options.passes);
  while (player.playing()) {
    const int64_t frames = player.FramesUntilNext();
    // With a limit of 44100, 40000 frames done and 10000 to the next event, 4100 are rendered and
    // the result is marked truncated.
    if (frames_done + frames > max_frames) {
      rendering.truncated = true;
      render(frames);
      break;
    }
    // Rendering comes before PlayDue so that new messages don't affect the frames preceding them.
    render(frames);
    player.Advance(frames);
    player.PlayDue(targets);
  }
  synth->Silence();
  // A tail cut by the limit does not set truncated.
  render(static_cast<int64_t>(std::max(options.tail_seconds, 0.0) *
                              options.sample_rate));
  return rendering;
}

}  // namespace varnock

#include "sound/live_sound_port.h"

#include <chrono>
#include <thread>
#include <vector>

#include "base/files.h"
#include "sound/clip_store.h"
#include "sound/play_digits.h"

namespace varnock {
namespace {

// A user's wave file larger than this is not played.
constexpr std::size_t kMaxUserClipBytes = 64u << 20;
// How long closing waits for the clock's thread to notice it is cancelled.
constexpr std::chrono::seconds kClockStopLimit{3};

// Empty when the file cannot be read or is too large.
std::vector<uint8_t> ReadUserClip(const std::string& path) {
  try {
    const std::string bytes = ReadFileBytes(path, kMaxUserClipBytes);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace

LiveSoundPort::LiveSoundPort(Options options)
    : options_(std::move(options)),
      engine_(AudioEngine::Open(options_.audio)),
      midi_generator_(engine_ ? static_cast<MelodyOutput&>(*engine_)
                              : no_sound_card_),
      clock_([this](const std::string& name) { SpeakClip(name); },
             options_.local_time) {}

LiveSoundPort::~LiveSoundPort() {
  clock_.Cancel();
  if (!engine_) return;
  // The clock may be just starting a clip as the first one is cut off, so
  // cut off until it has stopped (a clip at most).
  const auto give_up = std::chrono::steady_clock::now() + kClockStopLimit;
  for (;;) {
    engine_->StopClip();
    if (!clock_.IsRunning() || std::chrono::steady_clock::now() >= give_up) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LiveSoundPort::PlayVoiceClip(int16_t number) {
  if (!engine_) return;
  const VoiceClip clip = ChooseVoiceClip(number, options_.program_folder);
  switch (clip.kind) {
    case VoiceClip::Kind::kStored:
      if (const auto wave = FindClip(clip.name)) engine_->PlayClip(*wave);
      break;
    case VoiceClip::Kind::kFile:
      engine_->PlayClip(ReadUserClip(clip.name));
      break;
    case VoiceClip::Kind::kNone:
      break;
  }
}

void LiveSoundPort::PlayDigits(std::string_view digits, int pairs,
                               int16_t key) {
  midi_generator_.PlayString(PlayDigitsNoteString(digits, pairs, key));
}

bool LiveSoundPort::IsMelodyPlaying() { return midi_generator_.IsPlaying(); }

void LiveSoundPort::StartClock() { clock_.Start(); }

bool LiveSoundPort::IsClockRunning() { return clock_.IsRunning(); }

bool LiveSoundPort::IsSounding() {
  return IsMelodyPlaying() || IsClockRunning() ||
         (engine_ && engine_->IsClipPlaying());
}

void LiveSoundPort::SpeakClip(const std::string& name) {
  if (!engine_) return;
  if (const auto wave = FindClip(name)) engine_->PlayClipAndWait(*wave);
}

}  // namespace varnock

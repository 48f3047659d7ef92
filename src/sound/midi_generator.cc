#include "sound/midi_generator.h"

#include <algorithm>

namespace varnock {
namespace {

// How long a request waits for its output to open or close a stream. The
// outputs answer within the call, so this only bounds a broken one.
constexpr std::chrono::milliseconds kStreamWaitLimit{2000};
// Bounds the notifications handled in one call, so that an output that
// finishes a repeated empty melody at once cannot keep the caller forever.
constexpr int kMaxNotificationsPerCall = 64;

int32_t Clamp(int32_t value, int32_t lo, int32_t hi) {
  return std::clamp(value, lo, hi);
}

template <typename Enum>
Enum ClampEnum(Enum value, int hi) {
  return static_cast<Enum>(std::min(static_cast<int>(value), hi));
}

}  // namespace

MidiGenerator::MidiGenerator(MidiStreamOutput& output) : output_(output) {}

MidiGenerator::~MidiGenerator() {
  // Ends the stream whatever state it is in, even one still starting.
  ProcessNotifications();
  repeat_allowed_ = false;
  output_.Stop();
  output_.Reset();
  output_.Close();
  ProcessNotifications();
}

void MidiGenerator::SetVolume(int32_t value) { volume_ = Clamp(value, 0, 100); }
void MidiGenerator::SetPan(int32_t value) { pan_ = Clamp(value, -100, 100); }
void MidiGenerator::SetReverb(int32_t value) { reverb_ = Clamp(value, 0, 100); }
void MidiGenerator::SetChorus(int32_t value) { chorus_ = Clamp(value, 0, 100); }
void MidiGenerator::SetModulation(int32_t value) {
  modulation_ = Clamp(value, 0, 100);
}
void MidiGenerator::SetPitchBend(int32_t value) {
  pitch_bend_ = Clamp(value, -120, 120);
}
void MidiGenerator::SetPitchBendDelay(int32_t value) {
  pitch_bend_delay_ = Clamp(value, 0, 100);
}
void MidiGenerator::SetPitchBendDuration(int32_t value) {
  pitch_bend_duration_ = Clamp(value, 0, 100);
}
void MidiGenerator::SetNote(MelodyNote value) { note_ = ClampEnum(value, 11); }
void MidiGenerator::SetOctave(int32_t value) { octave_ = Clamp(value, 0, 10); }
void MidiGenerator::SetInstrument(MidiInstrument value) {
  instrument_ = ClampEnum(value, kLastInstrument);
}
void MidiGenerator::SetChannel(MidiChannel value) {
  channel_ = ClampEnum(value, 15);
}

bool MidiGenerator::IsPlaying() {
  ProcessNotifications();
  return is_playing_;
}

bool MidiGenerator::PlayString(std::string_view s) {
  return StartRequest(true, s, 0);
}

bool MidiGenerator::PlayNote(int32_t key) {
  return StartRequest(false, {}, key);
}

bool MidiGenerator::Play() {
  return PlayNote(static_cast<int32_t>(note_) + 12 * octave_);
}

void MidiGenerator::Stop() {
  ProcessNotifications();
  repeat_allowed_ = false;
  if (stream_open_ && ready_) output_.Stop();
  ProcessNotifications();
}

bool MidiGenerator::MidiAvailable() {
  ProcessNotifications();
  if (stream_open_) return true;
  return output_.Probe(device_id_);
}

bool MidiGenerator::SetDevice(int32_t id) {
  device_id_ = id;
  const int count = output_.DeviceCount();
  return count > 0 && id < count;
}

void MidiGenerator::Notify(MidiNotification notification) {
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    queue_.push_back(notification);
  }
  queue_changed_.notify_all();
}

void MidiGenerator::ProcessNotifications() {
  for (int i = 0; i < kMaxNotificationsPerCall; ++i) {
    MidiNotification notification;
    {
      std::lock_guard<std::mutex> lock(queue_mutex_);
      if (queue_.empty()) return;
      notification = queue_.front();
      queue_.pop_front();
    }
    Handle(notification);
  }
}

std::vector<StreamEvent> MidiGenerator::StringStream(std::string_view s) const {
  const ParsedMelody melody = ParseNoteString(s, ParserDefaults());
  if (melody.events.empty()) return {};
  return BuildStream(melody.events, BuilderSettings(), melody.single_chord);
}

std::vector<StreamEvent> MidiGenerator::NoteStream(int32_t key) const {
  return BuildStream(NoteEvents(key), BuilderSettings(), true);
}

NoteStringDefaults MidiGenerator::ParserDefaults() const {
  return {duration_, octave_, static_cast<int>(instrument_),
          static_cast<int>(channel_)};
}

StreamSettings MidiGenerator::BuilderSettings() const {
  StreamSettings settings;
  settings.channel = static_cast<int>(channel_);
  settings.instrument = static_cast<int>(instrument_);
  settings.volume = volume_;
  settings.pan = pan_;
  settings.reverb = reverb_;
  settings.chorus = chorus_;
  settings.sustain = sustain_;
  settings.modulation = modulation_;
  settings.pitch_bend = pitch_bend_;
  settings.pitch_bend_delay = pitch_bend_delay_;
  settings.pitch_bend_duration = pitch_bend_duration_;
  return settings;
}

std::vector<MelodyEvent> MidiGenerator::NoteEvents(int32_t key) const {
  key = Clamp(key, 0, 127);
  const int instrument = static_cast<int>(instrument_);
  const int channel = static_cast<int>(channel_);
  const bool drum = instrument >= kFirstDrumInstrument;
  std::vector<MelodyEvent> events;
  if (channel != kDrumChannel) {
    events.push_back({0, MelodyEvent::Kind::kProgramChange, instrument,
                      static_cast<uint8_t>(drum ? kDrumChannel : channel)});
  }
  const auto note_channel = static_cast<uint8_t>(
      drum || channel == kDrumChannel ? kDrumChannel : channel);
  const int32_t value = drum && channel != kDrumChannel ? instrument : key;
  events.push_back({0, MelodyEvent::Kind::kNoteOn, value, note_channel});
  events.push_back({static_cast<int64_t>(duration_),
                    MelodyEvent::Kind::kNoteOff, value, note_channel});
  return events;
}

bool MidiGenerator::StartRequest(bool from_string, std::string_view s,
                                 int32_t key) {
  ProcessNotifications();
  if (!ready_ || !MidiAvailable()) return false;
  ready_ = false;
  repeat_allowed_ = false;
  if (stream_open_) {
    output_.Stop();
    if (!PumpUntil([this] { return !stream_open_; }, kStreamWaitLimit)) {
      AbandonStream();
    }
  }
  passes_left_ = loops_;
  melody_channel_ = static_cast<int>(channel_);
  buffer_ = from_string ? StringStream(s) : NoteStream(key);
  if (buffer_.empty() || !StartPlayback()) {
    buffer_.clear();
    ready_ = true;
    return false;
  }
  return true;
}

bool MidiGenerator::StartPlayback() {
  if (!output_.Open(device_id_, this)) return false;
  if (!PumpUntil([this] { return stream_open_; }, kStreamWaitLimit)) {
    AbandonStream();
    return false;
  }
  output_.Reset();
  if (!output_.Out(buffer_) || !output_.Restart()) {
    AbandonStream();
    return false;
  }
  return true;
}

void MidiGenerator::AbandonStream() {
  repeat_allowed_ = false;
  output_.Stop();
  output_.Reset();
  output_.Close();
  ProcessNotifications();
  stream_open_ = false;
  is_playing_ = false;
}

void MidiGenerator::Handle(MidiNotification notification) {
  switch (notification) {
    case MidiNotification::kOpen:
      stream_open_ = true;
      is_playing_ = true;
      repeat_allowed_ = true;
      passes_left_ = loops_;
      break;
    case MidiNotification::kPositionCallback:
      ready_ = true;
      break;
    case MidiNotification::kDone:
      if (!stream_open_) break;
      if (repeat_allowed_ && (passes_left_ > 1 || loops_ == 0) &&
          output_.Out(buffer_) && output_.Restart()) {
        if (passes_left_ > 1) --passes_left_;
        break;
      }
      output_.Stop();
      output_.Reset();
      buffer_.clear();
      output_.Close();
      break;
    case MidiNotification::kClose:
      stream_open_ = false;
      is_playing_ = false;
      repeat_allowed_ = false;
      // A stream that closes before its first event played cannot be
      // starting any more; without this no later request would be taken.
      ready_ = true;
      break;
  }
}

template <typename Done>
bool MidiGenerator::PumpUntil(Done done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ProcessNotifications();
    if (done()) return true;
    std::unique_lock<std::mutex> lock(queue_mutex_);
    if (!queue_changed_.wait_until(lock, deadline,
                                   [this] { return !queue_.empty(); })) {
      lock.unlock();
      ProcessNotifications();
      return done();
    }
  }
}

}  // namespace varnock

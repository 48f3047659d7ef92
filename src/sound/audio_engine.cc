#include "sound/audio_engine.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "sound/pcm_convert.h"

namespace varnock {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// About 12 ms a callback: short enough for the 10 ms melody tick.
constexpr int kFramesPerCallback = 512;
// A clip waited for ends at the latest this long after its own length, in
// case the audio thread stalls.
constexpr std::chrono::seconds kClipWaitMargin{2};

int16_t Saturate(int32_t value) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                          std::numeric_limits<int16_t>::max()));
}

// While it lives, ALSA's own error printing is turned off: opening the
// output on a machine without a sound card makes ALSA fill stderr, and a
// missing card is no error here. SDL loads ALSA itself, so it is reached the
// same way, and nothing happens where it is not installed.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY);
    if (library_ == nullptr) return;
    set_handler_ = reinterpret_cast<SetHandler>(
        dlsym(library_, "snd_lib_error_set_handler"));
    if (set_handler_ != nullptr) set_handler_(&Ignore);
  }
  ~QuietAlsa() {
    // A null handler brings back ALSA's default one.
    if (set_handler_ != nullptr) set_handler_(nullptr);
    if (library_ != nullptr) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*,
                           ...);
  using SetHandler = int (*)(Handler);
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler set_handler_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioEngine> AudioEngine::OpenDevice(const Options& options) {
  // SDL would otherwise turn Ctrl+C into a quit event nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (options.driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  }
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // From here on the engine's destructor balances the initialisation.
  std::unique_ptr<AudioEngine> engine(new AudioEngine());

  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kFramesPerCallback;
  wanted.callback = &AudioEngine::Callback;
  wanted.userdata = engine.get();
  SDL_AudioSpec obtained{};
  // No format changes allowed: SDL converts to the card's format itself.
  engine->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (engine->device_ == 0) return nullptr;
  return engine;
}

std::unique_ptr<AudioEngine> AudioEngine::Open(const Options& options) {
  std::unique_ptr<AudioEngine> engine;
  if (options.pulled) {
    engine.reset(new AudioEngine());
    engine->pulled_ = true;
  } else {
    engine = OpenDevice(options);
    if (!engine) return nullptr;
  }
  // A device starts paused, so the synthesizer can be set up unlocked.
  engine->synth_ = Synthesizer::Create(
      options.soundfont.empty() ? DefaultSoundFont() : options.soundfont,
      kRate);
  if (!engine->pulled_) SDL_PauseAudioDevice(engine->device_, 0);
  return engine;
}

AudioEngine::AudioEngine() : sample_rate_(kRate), player_(kRate) {}

AudioEngine::~AudioEngine() {
  // Closing waits for a callback under way, after which none comes.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  StopClip();
  if (!pulled_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::Pull(int frames) {
  std::vector<int16_t> out(static_cast<std::size_t>(frames) * kChannels);
  Fill(out.data(), frames);
}

void AudioEngine::Callback(void* engine, uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(kChannels * sizeof(int16_t));
  static_cast<AudioEngine*>(engine)->Fill(reinterpret_cast<int16_t*>(stream),
                                          frames);
}

void AudioEngine::Fill(int16_t* out, int frames) {
  bool clip_ended = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const StreamPlayer::Targets targets{
        [this](uint32_t message) { synth_->Send(message); },
        [this] { synth_->Silence(); },
    };
    // The synthesizer renders up to each event that falls due, so melodies
    // keep their 10 ms tick whatever the callback's size.
    int done = 0;
    while (done < frames) {
      if (synth_) player_.PlayDue(targets);
      const int64_t until_event = player_.FramesUntilNext();
      const int slice =
          until_event > 0
              ? static_cast<int>(std::min<int64_t>(until_event, frames - done))
              : frames - done;
      if (synth_) {
        synth_->Render(out + done * kChannels, slice);
      } else {
        std::fill(out + done * kChannels, out + (done + slice) * kChannels,
                  int16_t{0});
      }
      player_.Advance(slice);
      done += slice;
    }
    if (synth_) player_.PlayDue(targets);

    if (clip_active_) {
      const std::size_t wanted = static_cast<std::size_t>(frames) * kChannels;
      const std::size_t n = std::min(wanted, clip_.size() - clip_position_);
      for (std::size_t i = 0; i < n; ++i) {
        out[i] = Saturate(out[i] + clip_[clip_position_ + i]);
      }
      clip_position_ += n;
      if (clip_position_ >= clip_.size()) {
        clip_active_ = false;
        clip_ended = true;
      }
    }
  }
  if (clip_ended) clip_changed_.notify_all();
}

uint64_t AudioEngine::StartClip(std::span<const uint8_t> wave) {
  // Decoding and resampling happen here, not on the audio thread.
  std::vector<int16_t> pcm = DecodeWave(wave, kChannels, sample_rate_)
                                 .value_or(std::vector<int16_t>{});
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    clip_ = std::move(pcm);
    clip_position_ = 0;
    clip_active_ = !clip_.empty();
    generation = ++clip_generation_;
  }
  clip_changed_.notify_all();
  return generation;
}

void AudioEngine::PlayClip(std::span<const uint8_t> wave) { StartClip(wave); }

void AudioEngine::PlayClipAndWait(std::span<const uint8_t> wave) {
  const uint64_t generation = StartClip(wave);
  std::unique_lock<std::mutex> lock(mutex_);
  const auto length = std::chrono::milliseconds(
      static_cast<int64_t>(clip_.size() / kChannels * 1000 / sample_rate_));
  clip_changed_.wait_for(lock, length + kClipWaitMargin, [&] {
    return clip_generation_ != generation || !clip_active_;
  });
}

void AudioEngine::StopClip() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    clip_active_ = false;
    ++clip_generation_;
  }
  clip_changed_.notify_all();
}

bool AudioEngine::IsClipPlaying() {
  std::lock_guard<std::mutex> lock(mutex_);
  return clip_active_;
}

bool AudioEngine::CanPlayMelodies() {
  std::lock_guard<std::mutex> lock(mutex_);
  return synth_ != nullptr;
}

void AudioEngine::PlayMelody(std::span<const StreamEvent> stream,
                             uint32_t passes) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!synth_) return;
  synth_->Silence();
  player_.Play(stream, passes);
}

void AudioEngine::StopMelody() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (player_.Stop() && synth_) synth_->Silence();
}

bool AudioEngine::IsMelodyPlaying() {
  std::lock_guard<std::mutex> lock(mutex_);
  return player_.playing();
}

}  // namespace varnock

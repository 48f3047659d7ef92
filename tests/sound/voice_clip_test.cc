/*
 * Checks how a number picks a voice clip: one stored in the program, a WAV file from a folder, or
 * none. The fixture gives each test its own empty folder, AddFile puts files there, and
 * ChooseVoiceClip is then asked for a number with that folder as its root. Stored names are also
 * looked up in the clip store. The last test covers ExecutableFolder, which needs no fixture.
 */
#include "sound/voice_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sound/clip_store.h"

namespace varnock {
namespace {

// A program folder of its own for each test, removed afterwards.
class VoiceClipTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests apart when several run at once.
    folder_ = std::filesystem::temp_directory_path() /
              ("varnock_voice_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path AddFile(const std::string& dir,
                                const std::string& name) {
    std::filesystem::create_directories(folder_ / dir);
    const std::filesystem::path path = folder_ / dir / name;
    // Four bytes are no playable sound, but these tests look at the choice of a file and do not
    // decode it.
    std::ofstream(path) << "RIFF";
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(VoiceClipTest, NumbersChooseTheirClips) {
  const std::filesystem::path file_300 = AddFile("WAV", "300.WAV");
  const std::filesystem::path file_393 = AddFile("WAV", "393.WAV");
  // Decoys: 0 must still give the stored clip, and 394 lies just past the last number that may
  // name a file.
  AddFile("WAV", "0.WAV");
  AddFile("WAV", "394.WAV");
  struct Case {
    int16_t number;
    VoiceClip::Kind kind;
    std::string name;
  };
  const Case cases[] = {
      {0, VoiceClip::Kind::kStored, "EN_M_00WAV"},
      {7, VoiceClip::Kind::kStored, "EN_M_07WAV"},
      {93, VoiceClip::Kind::kStored, "EN_M_93WAV"},
      {94, VoiceClip::Kind::kNone, ""},
      {99, VoiceClip::Kind::kNone, ""},
      {100, VoiceClip::Kind::kStored, "EN_F_00WAV"},
      {105, VoiceClip::Kind::kStored, "EN_F_05WAV"},
      {193, VoiceClip::Kind::kStored, "EN_F_93WAV"},
      {194, VoiceClip::Kind::kNone, ""},
      {299, VoiceClip::Kind::kNone, ""},
      // The file is named by the number itself, not by number - 300.
      {300, VoiceClip::Kind::kFile, file_300.string()},
      {301, VoiceClip::Kind::kNone, ""},
      {393, VoiceClip::Kind::kFile, file_393.string()},
      {394, VoiceClip::Kind::kNone, ""},
      {-1, VoiceClip::Kind::kNone, ""},
      {32767, VoiceClip::Kind::kNone, ""},
  };
  for (const Case& c : cases) {
    const VoiceClip clip = ChooseVoiceClip(c.number, folder_);
    EXPECT_EQ(clip.kind, c.kind) << c.number;
    EXPECT_EQ(clip.name, c.name) << c.number;
    // A well-formed name is not enough; the store must really hold that clip.
    if (c.kind == VoiceClip::Kind::kStored) {
      EXPECT_TRUE(FindClip(c.name).has_value()) << c.name;
    }
  }
}

TEST_F(VoiceClipTest, UserFilesAreFoundInAnyCase) {
  const std::filesystem::path file = AddFile("wav", "310.wav");
  EXPECT_EQ(ChooseVoiceClip(310, folder_).name, file.string());
}

TEST_F(VoiceClipTest, WithoutTheFolderUserNumbersAreSilent) {
  EXPECT_EQ(ChooseVoiceClip(300, folder_).kind, VoiceClip::Kind::kNone);
  EXPECT_EQ(ChooseVoiceClip(300, "").kind, VoiceClip::Kind::kNone);
  // A folder where the file should be is not a clip.
  std::filesystem::create_directories(folder_ / "WAV" / "320.WAV");
  EXPECT_EQ(ChooseVoiceClip(320, folder_).kind, VoiceClip::Kind::kNone);
}

TEST(ExecutableFolderTest, IsTheTestProgramsFolder) {
  const std::filesystem::path folder = ExecutableFolder();
  // Stops here on an empty path, since the next line would then look for sound_tests in the
  // working directory.
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::exists(folder / "sound_tests"));
}

}  // namespace
}  // namespace varnock

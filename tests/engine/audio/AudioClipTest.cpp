/*
 * Checks that WAV and Ogg bytes decode to interleaved float samples, that clips hand those samples
 * out, and that clips arrive intact from a resource folder or a bundle. Most inputs are built in
 * memory from a known wave, so the expected value at a frame can be worked out again from its
 * index. The decoder tests come first, since clips made from encoded bytes rest on the same
 * decoding. The resource tests change the shared resource root, which their fixture puts back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/bundles/AssetBundle.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioDataLoadState;
using engine::AudioDecoder;
using test_support::MakeOgg;
using test_support::MakeWav;
using test_support::Pcm16;

// Rises from 0 to 0.99 and starts again every 100 frames, negated on channels other than 0. Frame
// 57 gives 0.57 and -0.57, so swapped channels or a shifted frame change the value. Frame 0 is 0
// on both channels and can't reveal a swap by itself.
float Ramp(int frame, int channel) { return static_cast<float>(frame % 100) / 100.0f * (channel == 0 ? 1.0f : -1.0f); }

TEST(AudioDecoderTest, WavSamplesComeBackExactlyAndInterleaved) {
  auto decoded = AudioDecoder::Decode(MakeWav(300, 2, 22050, Ramp));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->frames, 300);
  EXPECT_EQ(decoded->channels, 2);
  EXPECT_EQ(decoded->frequency, 22050);
  ASSERT_EQ(decoded->samples.size(), 600u);
  // Covers both ends of the data as well as the middle: frame 299 sits at indexes 598 and 599, the
  // last of the 600 values.
  for (int f : {0, 1, 57, 299}) {
    EXPECT_FLOAT_EQ(decoded->samples[static_cast<size_t>(f * 2)], Pcm16(Ramp(f, 0))) << f;
    EXPECT_FLOAT_EQ(decoded->samples[static_cast<size_t>(f * 2 + 1)], Pcm16(Ramp(f, 1))) << f;
  }
}

TEST(AudioDecoderTest, OggKeepsItsShapeAndRoughlyItsSamples) {
  std::string ogg = MakeOgg(8000, 1, 16000, [](int f, int) { return 0.5f * std::sin(f * 0.05f); });
  ASSERT_FALSE(ogg.empty());
  auto decoded = AudioDecoder::Decode(ogg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->channels, 1);
  EXPECT_EQ(decoded->frequency, 16000);
  EXPECT_EQ(decoded->frames, 8000);
  // Lossy, but the wave is still there.
  EXPECT_NEAR(decoded->samples[4000], 0.5f * std::sin(4000 * 0.05f), 0.05f);
}

TEST(AudioDecoderTest, DataShorterThanTheHeaderClaimsReadsWhatIsThere) {
  // The header claims a million frames but only ten follow, so the frame count has to come from
  // the data that is present. Trusting the header would report or allocate far too much.
  auto decoded = AudioDecoder::Decode(MakeWav(10, 1, 8000, Ramp, /*claimedFrames=*/1000000));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->frames, 10);
}

TEST(AudioDecoderTest, RefusesWhatIsNotAReadableWavOrOgg) {
  std::string wav = MakeWav(100, 1, 8000, Ramp);
  std::string zeroChannels = wav;
  // The count is a 16-bit little-endian field, and for one channel its high byte is already 0, so
  // clearing the low byte is enough.
  zeroChannels[22] = 0;  // channel count
  std::string zeroRate = wav;
  // Bytes 24 to 27 of the header hold the sample rate, and all four are cleared to make it 0.
  for (int i = 24; i < 28; ++i) zeroRate[static_cast<size_t>(i)] = 0;
  std::string manyChannels = MakeWav(4, 9, 8000);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"text", "hello, this is no sound"},
      {"a bare RIFF tag", "RIFF"},
      {"RIFF without WAVE", "RIFF\x24\0\0\0AVI LIST"},
      {"a header cut short", wav.substr(0, 30)},
      {"an Ogg page tag only", "OggS"},
      {"an Ogg page with nothing inside", std::string("OggS\0\x02", 6) + std::string(40, '\0')},
      {"no channels", zeroChannels},
      {"no frequency", zeroRate},
      {"more channels than a clip keeps", manyChannels},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a message left by an earlier refusal can't satisfy the
    // check that this one gave a reason.
    std::string error;
    EXPECT_FALSE(AudioDecoder::Decode(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// An Ogg stream whose Vorbis headers the library cannot use once cost memory on every read; the
// leak checker of the test run is what catches it.
TEST(AudioDecoderTest, OggWithUnusableVorbisHeadersIsRefusedUpFront) {
  std::string bytes =
      test_support::ReadAll(std::filesystem::path(GAME_SOURCE_DIR) / "fuzz/corpus/audio_clip/ogg_bad_vorbis_header");
  // Empty input is refused too, so without this check a missing corpus file could pass for a
  // refusal of bad headers.
  ASSERT_FALSE(bytes.empty());
  std::string error;
  EXPECT_FALSE(AudioDecoder::Decode(bytes, &error));
  // The reason must name Vorbis, which shows that the stream got as far as its codec headers and
  // wasn't turned away as unknown data.
  EXPECT_NE(error.find("Vorbis"), std::string::npos) << error;
}

TEST(AudioClipTest, EncodedClipUnloadsAndLoadsItsSamplesAgain) {
  // 50 frames at 1000 Hz last 0.05 seconds. A clip made from encoded bytes can give up its samples
  // and get them back, unlike one filled through SetData.
  auto clip = AudioClip::FromEncoded("beep", MakeWav(50, 1, 1000, Ramp));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Samples(), 50);
  EXPECT_FLOAT_EQ(clip->Length(), 0.05f);
  std::vector<float> before(50), after(50);
  ASSERT_TRUE(clip->GetData(before, 0));
  EXPECT_TRUE(clip->UnloadAudioData());
  EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);
  // Reading an unloaded clip fails and does not load it; LoadAudioData has to be called first.
  EXPECT_FALSE(clip->GetData(after, 0));
  EXPECT_TRUE(clip->LoadAudioData());
  ASSERT_TRUE(clip->GetData(after, 0));
  EXPECT_EQ(before, after);
  EXPECT_FLOAT_EQ(before[7], Pcm16(Ramp(7, 0)));
}

TEST(AudioClipTest, GetDataWrapsAtTheEndAndRefusesOffsetsOutside) {
  // Four frames of two channels hold eight values. Offsets count frames while buffers count
  // values, so offset 3 starts at value index 6.
  auto clip = AudioClip::Create("made", 4, 2, 100);
  ASSERT_TRUE(clip);
  const std::vector<float> values = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(clip->SetData(values, 0));
  std::vector<float> out(6);
  ASSERT_TRUE(clip->GetData(out, 3));
  // Frame 3 gives 7 and 8, then reading goes on from the first frame with 1 to 4.
  EXPECT_EQ(out, (std::vector<float>{7, 8, 1, 2, 3, 4}));
  // From frame 1 there are 6 values to the end, then a full round of 8, then 5 more, 19 in all.
  // The odd length also makes the read stop in the middle of a frame.
  std::vector<float> twice(19);  // longer than the clip: it wraps more than once
  ASSERT_TRUE(clip->GetData(twice, 1));
  EXPECT_EQ(twice, (std::vector<float>{3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5}));
  // Only the reading wraps, not the offset: 4 is one past the last frame and is refused, as a
  // negative one is.
  EXPECT_FALSE(clip->GetData(out, 4));
  EXPECT_FALSE(clip->GetData(out, -1));
  EXPECT_FALSE(clip->SetData(values, 4));
  // Samples made by code could not come back.
  EXPECT_FALSE(clip->UnloadAudioData());
  EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
}

TEST(AudioClipTest, ShapeOnlyClipIsSilent) {
  AudioClip clip("voice", 10, 1, 100);
  // Filled with 9 beforehand, so the zeros must have been written by GetData and can't be left
  // over from the buffer.
  std::vector<float> out(5, 9.0f);
  ASSERT_TRUE(clip.GetData(out, 2));
  EXPECT_EQ(out, std::vector<float>(5, 0.0f));
  // A result that is present but empty means silence, which differs from the missing result given
  // for an offset outside the clip.
  ASSERT_TRUE(clip.PeekData(2, 5));
  EXPECT_TRUE(clip.PeekData(2, 5)->empty()) << "silence holds no values";
}

TEST(AudioClipTest, PeekDataViewsTheHeldValuesUpToTheEnd) {
  auto clip = AudioClip::Create("made", 4, 2, 100);
  const std::vector<float> values = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(clip->SetData(values, 0));
  // The offset counts frames but the length counts values: frame 1 starts at index 2, and four
  // values from there are 3 to 6.
  auto view = clip->PeekData(1, 4);
  ASSERT_TRUE(view);
  EXPECT_EQ(std::vector<float>(view->begin(), view->end()), (std::vector<float>{3, 4, 5, 6}));
  EXPECT_EQ(clip->PeekData(3, 10)->size(), 2U) << "no wrap: the view stops at the end";
  EXPECT_FALSE(clip->PeekData(4, 1));
  EXPECT_FALSE(clip->PeekData(-1, 1));
}

// The root is shared by the whole process. It is saved by the member initializer, which runs
// before the test body can change it, and put back in TearDown even when an assertion ends the
// test early.
class AudioResourcesTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    engine::Resources::SetRoot(saved_);
    EngineTest::TearDown();
  }
  std::string saved_ = engine::Resources::Root();
};

TEST_F(AudioResourcesTest, LoadsWavAndOggByPathAndAFolderInPathOrder) {
  test_support::TempFolder tmp;
  // The b file is written before the a file, so the order checked below can't come from the order
  // of creation.
  test_support::WriteText(tmp.Path() / "Sound/Set/b_one.wav", MakeWav(100, 1, 8000, Ramp));
  test_support::WriteText(tmp.Path() / "Sound/Set/a_two.ogg", MakeOgg(400, 2, 8000));
  test_support::WriteText(tmp.Path() / "Sound/Set/notes.txt", "not a clip");
  test_support::WriteText(tmp.Path() / "Sound/Set/broken.wav", "RIFF....WAVEfmt nonsense");
  engine::Resources::SetRoot(tmp.Path().string());

  auto one = engine::Resources::Load<AudioClip>("Sound/Set/b_one");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->Name(), "b_one");
  EXPECT_EQ(one->Samples(), 100);
  EXPECT_EQ(engine::Resources::Load<AudioClip>("Sound/Set/b_one").Get(), one.Get());  // cached

  engine::Debug::ClearMessages();
  auto all = engine::Resources::LoadAll<AudioClip>("Sound/Set");
  ASSERT_EQ(all.size(), 2u);  // the broken file loads as nothing
  EXPECT_EQ(all[0]->Name(), "a_two");
  EXPECT_EQ(all[0]->Channels(), 2);
  // Loading the folder hands out the object already loaded by path, so both ways share one cache.
  EXPECT_EQ(all[1].Get(), one.Get());
  // A clip file is never a text.
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Sound/Set/b_one"));
}

TEST_F(AudioResourcesTest, BundleKeepsPackedWavAndDescribedClips) {
  test_support::TempFolder tmp;
  auto content = tmp.Path() / "content";
  // The WAV brings real samples, while the JSON gives only a shape: 441000 samples at 44100 Hz
  // make 10 seconds.
  test_support::WriteText(content / "Jingle.wav", MakeWav(80, 1, 8000, Ramp));
  test_support::WriteText(content / "Long.audio.json", R"({"samples": 441000, "channels": 2, "frequency": 44100})");
  auto file = test_support::PackBundle(content, tmp.Path() / "sound.bundle");
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(file.string());
  ASSERT_NE(bundle, nullptr);
  auto* jingle = bundle->LoadAsset<AudioClip>("jingle");
  ASSERT_NE(jingle, nullptr);
  EXPECT_EQ(jingle->Samples(), 80);
  std::vector<float> out(1);
  ASSERT_TRUE(jingle->GetData(out, 3));
  EXPECT_FLOAT_EQ(out[0], Pcm16(Ramp(3, 0)));
  auto* described = bundle->LoadAsset<AudioClip>("long");
  ASSERT_NE(described, nullptr);
  EXPECT_FLOAT_EQ(described->Length(), 10.0f);
}

}  // namespace

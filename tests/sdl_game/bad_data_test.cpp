// Bad data files as a player would meet them, through the game's own loaders
// on the real device: a picture that is missing or cannot be had leaves its
// slot empty and draws nothing, a sound that is missing or cannot be had
// stays mute, one longer than the cap is cut at it, and none crashes or asks
// for a message box. (Lists and data files: GameFileTest, on the fake device.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/display.h"
#include "app/texture_batch.h"
#include "app/winmain.h"
#include "game_on_sdl.h"
#include "ogg_fixture.h"
#include "png_writer.h"
#include "sound/CSound.h"
#include "sound/ogg_prefetch.h"
#include "support/not_a_file.h"

namespace sdlgame {
namespace {

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// Many colours, so that the pixel data is most of the file.
std::vector<std::uint8_t> Picture() {
    return RgbaPng(64, 64, [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 7919 + y * 104729); });
}

// Two seconds of noise: many pages, so that a cut keeps some of them whole.
std::vector<std::uint8_t> Noise() {
    return soundtest::EncodeOgg(1, 22050, 22050 * 2, [](int, int i) {
        const std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
        return static_cast<float>(h >> 8) / 16777216.0f - 0.5f;
    });
}

struct BadFile {
    const char* name;
    bool sound;
    std::function<std::vector<std::uint8_t>()> make;  // empty: no file at all
    bool loads;                                       // a picture in its slot, or a sound that plays
    DWORD cap = 0;                                    // the sound's size cap for this case (0: the game's)
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class BadDataTest : public GameOnSdlTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDataTest, ThePlayerSeesAnEmptySlotOrHearsNothingAndPlaysOn) {
    const BadFile& f = GetParam();
    const std::vector<std::uint8_t> bytes = f.make ? f.make() : std::vector<std::uint8_t>{};
    if (f.make) {
        Write(f.sound ? "Data/bad.ogg" : "Data/bad.png", bytes);
    }

    if (f.sound) {
        sound_detail::SetPcmCapBytes(f.cap ? f.cap : sound_detail::kPcmCapBytes);
        CSound sound;
        ASSERT_EQ(sound.OnCreate(g_hWnd), 1);
        EXPECT_EQ(sound.OpenOgg("Data\\bad.ogg"), f.loads ? 1 : 0);
        EXPECT_EQ(sound.buffer != nullptr, f.loads);
        if (sound.buffer) {
            // What decoded before the cut (or up to the cap) stays, and nothing else.
            const std::size_t decoded = soundtest::DecodeAll(bytes).size();
            ASSERT_GT(decoded, 0u);
            EXPECT_EQ(sound.buffer->bytes(), f.cap ? std::min<std::size_t>(decoded, f.cap) : decoded);
        }
        EXPECT_EQ(sound.PlayOgg(0), f.loads ? 1 : 0);
        sound.StopOgg();
        sound.Release();
        sound_detail::SetPcmCapBytes(sound_detail::kPcmCapBytes);
    } else {
        // Loaded alone, and decoded ahead by a batch as an Init's files are.
        for (bool ahead : {false, true}) {
            SCOPED_TRACE(ahead ? "decoded ahead" : "loaded alone");
            const char* path = "Data\\bad.png";
            CTexturePrefetch prefetch = ahead ? CTexturePrefetch(&path, 1) : CTexturePrefetch();
            IDirect3DTexture9* slot = nullptr;
            CDisplay::LoadTexture(slot, path);
            prefetch.End();
            EXPECT_EQ(slot != nullptr, f.loads);
            // A frame that draws the slot shows the clear colour where it would be.
            CDisplay* display = CDisplay::GetInstance();
            display->device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF204060, 1.0f, 0);
            display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
            display->DrawSprite(slot, nullptr, 0, 0, 1.0f, 1.0f, 0.0f, 255);
            display->sprite->End();
            EXPECT_EQ(Pixel(0, 0) == 0xFF204060u, !f.loads);
            CDisplay::ReleaseTexture(slot);
        }
    }
    EXPECT_EQ(device_->messageBoxes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDataTest,
    ::testing::Values(BadFile{"MissingPng", false, {}, false},
                      BadFile{"PngCutInItsPixels", false, [] { return Cut(Picture(), Picture().size() / 2); }, false},
                      BadFile{"PngCutInItsHeader", false, [] { return Cut(Picture(), 20); }, false},
                      // Its header alone asks for 1.6 GB of pixels: refused unread.
                      BadFile{"PngOf20000By20000", false, [] { return BlackBitPng(20000, 20000); }, false},
                      BadFile{"PngOnePixelWiderThanATexture", false,
                              [] { return BlackBitPng(sdl::kMaxTextureSide + 1, 1); }, false},
                      BadFile{"PngAsWideAsATexture", false, [] { return BlackBitPng(sdl::kMaxTextureSide, 2); },
                              true},
                      BadFile{"EmptyPng", false, [] { return std::vector<std::uint8_t>{}; }, false},
                      BadFile{"OggCutInItsHeaders", true, [] { return Cut(Noise(), 100); }, false},
                      BadFile{"OggCutInItsAudio", true, [] { return Cut(Noise(), Noise().size() * 3 / 4); }, true},
                      BadFile{"EmptyOgg", true, [] { return std::vector<std::uint8_t>{}; }, false},
                      BadFile{"MissingOgg", true, {}, false},
                      // Two seconds of sound against a cap of one: the first second is kept.
                      BadFile{"OggLongerThanTheCap", true, Noise, true, 44100}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// What stands at a picture's or a sound's path and is not a file: a FIFO
// hung the game for good at its load (closing the window did nothing), a link
// to /dev/zero never ended. Each is one line, then an empty slot or a mute
// sound, at once, loaded alone or decoded ahead.
struct NotAFileCase {
    const char* name;
    bool sound;
    testing_support::NotAFile kind;
};

void PrintTo(const NotAFileCase& f, std::ostream* os) { *os << f.name; }

class NotAFileTest : public GameOnSdlTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFileTest, OneLineThenAnEmptySlotOrAMuteSoundAtOnce) {
    testing_support::Watchdog watchdog(30);
    const NotAFileCase& f = GetParam();
    const std::string file = f.sound ? "Data/bad.ogg" : "Data/bad.png";
    ASSERT_TRUE(testing_support::PutNotAFile(file, f.kind));
    const char* path = f.sound ? "Data\\bad.ogg" : "Data\\bad.png";
    // A sound names the file as the game does, a picture as the device opens it.
    const std::string line =
        std::string("QuillMoss: cannot read ") + (f.sound ? path : file.c_str()) + ": " + WhatItIs(f.kind) + "\n";
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "loaded alone");
        testing::internal::CaptureStderr();
        if (f.sound) {
            auto prefetch = ahead ? std::make_unique<COggPrefetch>(&path, 1) : nullptr;
            CSound sound;
            ASSERT_EQ(sound.OnCreate(g_hWnd), 1);
            EXPECT_EQ(sound.OpenOgg(path), 0);
            EXPECT_EQ(sound.PlayOgg(0), 0);
            sound.Release();
        } else {
            CTexturePrefetch prefetch = ahead ? CTexturePrefetch(&path, 1) : CTexturePrefetch();
            IDirect3DTexture9* slot = nullptr;
            CDisplay::LoadTexture(slot, path);
            prefetch.End();
            EXPECT_EQ(slot, nullptr);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    }
    EXPECT_EQ(device_->messageBoxes, 0);
}

using testing_support::NotAFile;

INSTANTIATE_TEST_SUITE_P(Files, NotAFileTest,
                         ::testing::Values(NotAFileCase{"FifoForAPicture", false, NotAFile::Fifo},
                                           NotAFileCase{"DevZeroForAPicture", false, NotAFile::LinkToDevZero},
                                           NotAFileCase{"FifoForASound", true, NotAFile::Fifo},
                                           NotAFileCase{"DevZeroForASound", true, NotAFile::LinkToDevZero}),
                         [](const ::testing::TestParamInfo<NotAFileCase>& i) { return std::string(i.param.name); });

// The hit-box overlay's colours are left out of the Data folder on purpose:
// their absence says nothing, while any other missing picture still says so.
TEST_F(GameOnSdlTest, APictureLeftOutOnPurposeSaysNothingAnyOtherSaysItsLine) {
    Write("Data/there.png", Picture());
    IDirect3DTexture9* leftOut = nullptr;
    IDirect3DTexture9* there = nullptr;
    IDirect3DTexture9* missing = nullptr;
    CTextureBatch pictures;
    pictures.AddIfPresent(leftOut, "Data\\Blue.png");
    pictures.AddIfPresent(there, "Data\\there.png");
    pictures.Add(missing, "Data\\gone.png");
    pictures.Prefetch();
    testing::internal::CaptureStderr();
    pictures.Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "QuillMoss: cannot read Data/gone.png: No such file or directory\n");
    EXPECT_EQ(leftOut, nullptr);
    EXPECT_NE(there, nullptr) << "a picture that may be left out is loaded where it is there";
    EXPECT_EQ(missing, nullptr);
    CDisplay::ReleaseTexture(there);
}

// The cut stream is shorter than the whole: what the player hears stops at
// the cut, it does not repeat or run on.
TEST_F(GameOnSdlTest, ACutSoundIsTheStartOfTheWholeOne) {
    const std::vector<std::uint8_t> whole = Noise();
    Write("Data/cut.ogg", Cut(whole, whole.size() * 3 / 4));
    CSound sound;
    ASSERT_EQ(sound.OnCreate(g_hWnd), 1);
    ASSERT_EQ(sound.OpenOgg("Data\\cut.ogg"), 1);
    const std::vector<std::uint8_t> all = soundtest::DecodeAll(whole);
    ASSERT_LT(sound.buffer->bytes(), all.size());
    void* memory = nullptr;
    DWORD locked = 0;
    ASSERT_EQ(sound.buffer->Lock(0, sound.buffer->bytes(), &memory, &locked, nullptr, nullptr, DSBLOCK_ENTIREBUFFER),
              DS_OK);
    EXPECT_TRUE(std::equal(static_cast<const std::uint8_t*>(memory), static_cast<const std::uint8_t*>(memory) + locked,
                           all.begin()));
    sound.buffer->Unlock(memory, locked, nullptr, 0);
    sound.Release();
}

}  // namespace
}  // namespace sdlgame

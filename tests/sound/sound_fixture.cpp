/*
 * Puts the fake device and the fake audio output in place before each test, and after it checks
 * that no DirectSound object or voice is left before taking them away. In between, the helpers
 * write files into the test's own folder, open sounds on them and read a sound's buffer back.
 * Position, Status and Contents need a sound whose buffer exists.
 */
#include "sound_fixture.h"

#include <dirent.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/device.h"

namespace soundtest {

void SoundTest::SetUp() {
    platform::SetDevice(&device_);
    platform::SetAudioDevice(&audio_);
    sound_detail::ForgetFailureShown();
    char tmpl[] = "/tmp/qm_sound_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
}

void SoundTest::TearDown() {
    EXPECT_EQ(platform::LiveSoundObjects(), 0) << "a DirectSound object or buffer leaked";
    EXPECT_EQ(audio_.liveVoices(), 0);
    // The cap outlives the test that lowered it, so it goes back here for the next one.
    sound_detail::SetPcmCapBytes(sound_detail::kPcmCapBytes);
    platform::SetAudioDevice(nullptr);
    platform::SetDevice(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string SoundTest::WriteOgg(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = Path(name);
    WriteFile(path, bytes);
    return path;
}

int SoundTest::Open(CSound& sound, const std::string& path) {
    sound.OnCreate(window_);
    return sound.OpenOgg(path.c_str());
}

DWORD SoundTest::Position(const CSound& sound) const {
    DWORD play = 0xFFFFFFFFu;
    sound.buffer->GetCurrentPosition(&play, nullptr);
    return play;
}

DWORD SoundTest::Status(const CSound& sound) const {
    DWORD status = 0xFFFFFFFFu;
    sound.buffer->GetStatus(&status);
    return status;
}

std::vector<std::uint8_t> SoundTest::Contents(CSound& sound) const {
    void* p = nullptr;
    DWORD n = 0;
    if (sound.buffer->Lock(0, 0, &p, &n, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) != DS_OK) {
        return {};
    }
    std::vector<std::uint8_t> out(static_cast<std::uint8_t*>(p), static_cast<std::uint8_t*>(p) + n);
    sound.buffer->Unlock(p, n, nullptr, 0);
    return out;
}

int SoundTest::OpenFileDescriptors() {
    int count = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        // Counts ".", ".." and opendir's own descriptor as well: compare two calls, don't read one
        // alone.
        while (readdir(d)) {
            ++count;
        }
        closedir(d);
    }
    return count;
}

}  // namespace soundtest

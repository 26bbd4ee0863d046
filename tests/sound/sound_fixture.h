// Every sound test runs on the fake device and the fake audio output, in a
// temporary folder of its own, and ends with nothing of DirectSound alive.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ogg_fixture.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_device.h"
#include "sound/CSound.h"

namespace soundtest {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the test's folder.
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string WriteOgg(const std::string& name, const std::vector<std::uint8_t>& bytes);
    // A sound with its DirectSound object, opened on path.
    int Open(CSound& sound, const std::string& path);

    DWORD Position(const CSound& sound) const;
    DWORD Status(const CSound& sound) const;
    // The bytes the sound's buffer holds.
    std::vector<std::uint8_t> Contents(CSound& sound) const;
    static int OpenFileDescriptors();

    fake::FakeDevice device_;
    fake::FakeAudio audio_;
    std::string dir_;
    HWND window_ = reinterpret_cast<HWND>(0x1234);
};

// Bytes of one second of PCM.
inline std::size_t SecondBytes(int channels, int rate) { return static_cast<std::size_t>(channels) * 2 * rate; }

}  // namespace soundtest

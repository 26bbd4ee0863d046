// CSound::OpenOgg on arbitrary bytes, then a play, a stop and the release: no
// crash, no leak, no sanitizer report, nothing of DirectSound left behind.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/audio_device.h"
#include "platform/device.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_device.h"
#include "sound/CSound.h"

namespace {

struct Harness {
    Harness() {
        // Installing both fakes comes before any sound call, since the calls under test go through
        // the globally set devices.
        platform::SetDevice(&device);
        platform::SetAudioDevice(&audio);
        fd = memfd_create("ogg", 0);
        if (fd < 0) {
            std::abort();
        }
        // OpenOgg wants a path, and this one names the memory file through its open descriptor, so
        // fd has to stay open for all runs.
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    fake::FakeDevice device;
    fake::FakeAudio audio;
    int fd = -1;
    std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    // Cutting to zero first removes the tail of a longer earlier input; an empty input then needs
    // no write.
    if (ftruncate(h.fd, 0) != 0 || (size && pwrite(h.fd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }
    CSound sound;
    sound.OnCreate(reinterpret_cast<HWND>(0x1));
    if (sound.OpenOgg(h.path.c_str())) {
        if (!sound.buffer || sound.buffer->bytes() == 0) {
            std::abort();
        }
        sound.PlayOgg(0);
        h.device.AdvanceTicks(250);
        sound.PlayOgg(1);
        sound.StopOgg();
    } else if (sound.buffer) {
        std::abort();
    }
    // Released by hand because sound is still in scope when the live objects are counted.
    sound.Release();
    if (platform::LiveSoundObjects() != 0 || h.audio.liveVoices() != 0 || !h.device.messageBoxes().empty()) {
        std::abort();
    }
    h.audio.ClearRecords();
    return 0;
}

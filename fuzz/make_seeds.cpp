// Starts the fuzz corpus with small valid streams of each kind the game meets.
#include <cstdio>
#include <string>

#include "ogg_fixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    soundtest::WriteFile(dir + "/mono22050.ogg", soundtest::EncodeTone(1, 22050, 2205));
    soundtest::WriteFile(dir + "/stereo44100.ogg", soundtest::EncodeTone(2, 44100, 4410));
    soundtest::WriteFile(dir + "/empty.ogg", soundtest::EncodeTone(1, 22050, 0));
    soundtest::WriteFile(dir + "/three_channels.ogg", soundtest::EncodeTone(3, 8000, 800));
    // Noise takes several pages: room for holes and errors mid-stream.
    unsigned seed = 1;
    soundtest::WriteFile(dir + "/noise.ogg", soundtest::EncodeOgg(2, 22050, 11025, [&](int, int) {
                             seed = seed * 1103515245u + 12345u;
                             return static_cast<float>((seed >> 16) & 0x7FFF) / 32768.0f - 0.5f;
                         }));
    return 0;
}

// Prints the levels and spectra of Ogg Vorbis files as a Markdown table:
//   sound_levels Data/Sound/*.ogg
#include <cstdio>
#include <string>

#include "sound_levels.h"

// Exits with 2 when no file is named, 1 when some file could not be decoded and 0 otherwise. A
// failed file gets a message on stderr and no row, and the rest are still measured.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s file.ogg...\n", argv[0]);
        return 2;
    }
    std::printf("| sound | seconds | peak dBFS | RMS dBFS | loudest 100 ms dBFS | the same A-weighted | centroid Hz | "
                "above 2 kHz dB |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        const std::string name = file.substr(file.find_last_of('/') + 1);
        levels::Pcm pcm;
        if (!levels::Decode(file, pcm)) {
            std::fprintf(stderr, "%s: not an Ogg Vorbis file\n", file.c_str());
            status = 1;
            continue;
        }
        const levels::Levels l = levels::Measure(pcm);
        std::printf("| %s | %.2f | %.1f | %.1f | %.1f | %.1f | %.0f | %.1f |\n", name.c_str(), l.seconds, l.peak, l.rms,
                    l.loudest, l.loudestA, l.centroid, l.above2k);
    }
    return status;
}

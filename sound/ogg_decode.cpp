/*
 * Turns an Ogg Vorbis file into 16-bit PCM, both for CSound::OpenOgg directly and for the prefetch
 * threads. A caller opens the source, gets its cap from PcmLimit and a size from StreamPcmBytes,
 * then decodes. The read position lives in the OggVorbis_File, so each decoding call continues
 * where the previous one stopped. The reported size only sizes buffers; decoding decides the real
 * length.
 */
#include "sound/ogg_decode.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <new>

#include "platform/crt.h"
#include "sound/CSound.h"

namespace {
// Sound files are a few kilobytes to a few megabytes; beyond this the file
// is not held in memory whole.
constexpr off_t kWholeFileLimit = 16 * 1024 * 1024;
}  // namespace

bool OggSource::Open(const char* path, OggVorbis_File* ogg, std::string& why) {
    std::FILE* file = crt::fopen(path, "rb", why);
    if (!file) {
        return false;
    }
    struct stat st;
    if (fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kWholeFileLimit) {
        bytes_.reset(new (std::nothrow) char[static_cast<std::size_t>(st.st_size)]);
        const std::size_t got = bytes_ ? std::fread(bytes_.get(), 1, static_cast<std::size_t>(st.st_size), file) : 0;
        // The new FILE reads bytes_ in place, so the buffer must outlive the decoder that uses it.
        if (std::FILE* memory = got > 0 ? fmemopen(bytes_.get(), got, "rb") : nullptr) {
            std::fclose(file);
            file = memory;
        } else {
            std::rewind(file);
        }
    }
    if (ov_open(file, ogg, nullptr, 0) != 0) {
        // ov_open takes over the file only on success; after a failure it is still ours to close.
        std::fclose(file);
        why = "not an Ogg Vorbis stream";
        return false;
    }
    return true;
}

DWORD DecodePcm(OggVorbis_File* ogg, char* out, DWORD room, bool& ended) {
    DWORD got = 0;
    int bitstream = 0;
    ended = false;
    while (got < room) {
        // ov_read takes an int length and may return less than asked, hence the clamp and the
        // loop.
        const DWORD ask = std::min<DWORD>(room - got, INT_MAX);
        const long n = ov_read(ogg, out + got, static_cast<int>(ask), 0, 2, 1, &bitstream);
        if (n <= 0) {
            ended = true;
            break;
        }
        got += static_cast<DWORD>(n);
    }
    return got;
}

void DecodePcmRest(OggVorbis_File* ogg, PcmBlocks& blocks, DWORD room) {
    bool ended = false;
    while (!ended && blocks.size() < room) {
        std::size_t free = 0;
        char* out = blocks.Room(room - blocks.size(), free);
        if (!out) {
            break;  // out of memory: what came before stays
        }
        blocks.Commit(DecodePcm(ogg, out, static_cast<DWORD>(free), ended));
    }
}

DWORD StreamPcmBytes(OggVorbis_File* ogg, DWORD limit) {
    if (!ov_seekable(ogg)) {
        return 0;
    }
    std::uint64_t bytes = 0;
    for (long link = 0; link < ov_streams(ogg); ++link) {
        const ogg_int64_t samples = ov_pcm_total(ogg, static_cast<int>(link));
        const vorbis_info* info = ov_info(ogg, static_cast<int>(link));
        if (samples < 0 || !info || info->channels <= 0) {
            return 0;
        }
        const std::uint64_t frameBytes = static_cast<std::uint64_t>(info->channels) * 2;
        // Dividing avoids an overflow from a huge sample count. With 80 bytes left and 4-byte
        // frames the bound is 21: 20 samples fit exactly, 21 return limit.
        if (static_cast<std::uint64_t>(samples) >= (limit - bytes) / frameBytes + 1) {
            return limit;
        }
        bytes += static_cast<std::uint64_t>(samples) * frameBytes;
    }
    return static_cast<DWORD>(std::min<std::uint64_t>(bytes, limit));
}

DWORD PcmLimit(int channels) {
    const DWORD cap = sound_detail::PcmCapBytes();
    const DWORD frame = static_cast<DWORD>(channels > 0 ? channels * 2 : 1);
    // Stereo has 4-byte frames, so a cap of 1003 gives 1000.
    return cap - cap % frame;
}

// Decoding an open Ogg Vorbis stream the way OpenOgg keeps it: interleaved
// signed 16-bit little-endian PCM at the stream's own rate and channels, the
// whole stream up to the cap, stopping at the first decoding error.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>
#include <string>

#include "platform/win32.h"
#include "sound/pcm_blocks.h"

// A sound file opened for decoding. Only a regular file opens (crt::fopen).
// One of reasonable size is read whole first, in one read, and decoded from
// memory, so that the decoder's many small reads and seeks cost no calls to
// the system; a huge one is decoded from the file as it comes.
class OggSource {
public:
    // The file at path (a game path) onto ogg. False, with nothing left
    // open and why, when it is missing, not a regular file or no Ogg Vorbis
    // stream. ogg is to be cleared (ov_clear) before this goes.
    bool Open(const char* path, OggVorbis_File* ogg, std::string& why);

private:
    std::unique_ptr<char[]> bytes_;
};

// Decodes into out until it is full or the stream stops (its end, or an
// error: what came before stays). ended tells which.
DWORD DecodePcm(OggVorbis_File* ogg, char* out, DWORD room, bool& ended);
// The rest of the stream, up to room bytes, into blocks.
void DecodePcmRest(OggVorbis_File* ogg, PcmBlocks& blocks, DWORD room);
// The PCM the stream says it holds (every link's samples by its channels,
// 16 bits each), at most limit; 0 when it does not say.
DWORD StreamPcmBytes(OggVorbis_File* ogg, DWORD limit);
// The most PCM kept of a stream of that many channels: the cap
// (sound_detail::PcmCapBytes) in whole frames.
DWORD PcmLimit(int channels);

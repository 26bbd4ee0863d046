// Decoding an open Ogg Vorbis stream the way OpenOgg keeps it: interleaved
// signed 16-bit little-endian PCM at the stream's own rate and channels, the
// whole stream up to the cap, stopping at the first decoding error.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/win32.h"
#include "sound/pcm_blocks.h"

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

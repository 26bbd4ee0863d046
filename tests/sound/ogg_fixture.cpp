/*
 * Turns a sample callback into an Ogg Vorbis stream in memory, decodes such streams back to PCM,
 * and writes bytes to disk. EncodeTone supplies a sine to EncodeOgg, which runs the samples
 * through the Vorbis encoder and packs the resulting packets into Ogg pages. Tests put the bytes
 * in a file with WriteFile and can compare what a sound holds with the output of DecodeAll. No
 * state is kept between calls.
 */
#include "ogg_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace soundtest {

namespace {

// The page points into memory owned by the stream state, which later libogg calls may reuse, so
// the bytes are copied at once.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> EncodeOgg(int channels, int rate, int frames,
                                    const std::function<float(int, int)>& sample, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // At this point only vi has been set up, so it is all there is to clear before throwing.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.2f) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbisenc refuses this format");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<std::uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces the three header packets out now, so that audio data begins on a fresh page,
    // as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &page) != 0) {
        Append(out, page);
    }

    const int kChunk = 1024;
    int done = 0;
    bool eos = false;
    while (!eos) {
        // At most 1024 frames go in per pass: 2500 frames take passes of 1024, 1024 and 452, then
        // one with n at 0. With frames at 0 the first pass is already that last one.
        int n = frames - done < kChunk ? frames - done : kChunk;
        if (n > 0) {
            float** in = vorbis_analysis_buffer(&vd, n);
            for (int c = 0; c < channels; ++c) {
                for (int i = 0; i < n; ++i) {
                    in[c][i] = sample(c, done + i);
                }
            }
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Writing zero frames tells the encoder that the input has ended, so that it can
            // finish and mark its last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page)) {
                        eos = true;
                    }
                }
            }
        }
        if (n <= 0) {
            // Whatever the encoder still holds after the end was announced.
            while (ogg_stream_flush(&os, &page) != 0) {
                Append(out, page);
            }
            // Ends the loop after the pass that announced the end, whether or not a page with the
            // end mark was seen.
            eos = true;
        }
    }

    // Clears in reverse order of setup; vi goes last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<std::uint8_t> EncodeTone(int channels, int rate, int frames, float hz) {
    // The channel argument is ignored, so all channels carry identical samples. At 44,100 Hz, a
    // 441 Hz tone repeats every 100 frames.
    return EncodeOgg(channels, rate, frames, [&](int, int i) {
        return 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
    });
}

std::vector<std::uint8_t> DecodeAll(const std::vector<std::uint8_t>& ogg) {
    std::vector<std::uint8_t> pcm;
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(ogg.data()), ogg.size(), "rb");
    if (!f) {
        return pcm;
    }
    OggVorbis_File vf;
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        // ov_open takes over the file only when it succeeds. After a failure it must be closed
        // here; otherwise ov_clear closes it.
        std::fclose(f);
        return pcm;
    }
    char chunk[4096];
    int bitstream = 0;
    long got;
    // The arguments ask for little-endian, 2-byte, signed samples. A result of 0 is the end and a
    // negative one an error; both stop the loop and keep what was decoded so far.
    while ((got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &bitstream)) > 0) {
        pcm.insert(pcm.end(), chunk, chunk + got);
    }
    ov_clear(&vf);
    return pcm;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        throw std::runtime_error("cannot write " + path);
    }
    // With no bytes the write is skipped, but fopen has already created or emptied the file.
    if (!bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    }
    std::fclose(f);
}

void WriteFile(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace soundtest

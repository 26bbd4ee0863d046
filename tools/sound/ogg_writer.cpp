/*
 * Scales mono float samples to a chosen peak and encodes them as a Vorbis stream in Ogg pages on
 * disk. Data goes from sample chunks to analysis blocks, then packets, then pages, and each page
 * is written as soon as it is complete. A failed write only clears a flag, so encoding runs on to
 * the one cleanup path and the exception comes after it.
 */
#include "sound/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "paint/paint.h"

namespace sound {

namespace {
constexpr int kSerial = 0x51A11;

// Closes the handle when an exception leaves WriteOgg early; a null `f` means there is nothing to
// close.
struct File {
    std::FILE* f;
    ~File() {
        if (f != nullptr) {
            std::fclose(f);
        }
    }
};

bool Put(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}
}  // namespace

void Normalise(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples) {
        top = std::max(top, std::fabs(s));
    }
    // Silence stays as it is, since its gain would divide by zero. With a top of 0.5 and a peak of
    // 0.8 each sample is multiplied by 1.6.
    if (top > 0) {
        for (float& s : samples) {
            s *= peak / top;
        }
    }
}

void WriteOgg(const std::vector<float>& samples, const gen::Options& options, const std::string& gamePath) {
    const std::string path = paint::DataFile(options, gamePath);
    paint::MakeParentFolders(path);
    File out{std::fopen(path.c_str(), "wb")};
    if (out.f == nullptr) {
        throw gen::Failure{"cannot write " + path};
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        throw gen::Failure{"vorbis encoder refused its settings for " + path};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", gamePath.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kSerial);

    bool ok = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces out part-filled pages, so the audio starts on a fresh page as the Vorbis
    // mapping requires.
    while (ogg_stream_flush(&os, &page) != 0) {
        ok = ok && Put(out.f, page);
    }

    const std::size_t chunk = 1024;
    for (std::size_t pos = 0;; pos += chunk) {
        // 2500 samples give 1024, 1024, 452 and then 0; an empty vector gives 0 at once.
        const std::size_t n = pos < samples.size() ? std::min(chunk, samples.size() - pos) : 0;
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(samples.begin() + pos, samples.begin() + pos + n, buffer[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
        }
        // One chunk may complete no block or several. The end marker releases the last ones, so
        // this drain must come before the break.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    ok = ok && Put(out.f, page);
                }
            }
        }
        if (n == 0) {
            break;
        }
    }
    while (ogg_stream_flush(&os, &page) != 0) {
        ok = ok && Put(out.f, page);
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing writes out what stdio still buffers, so a full disk may show only here.
    const bool closed = std::fclose(out.f) == 0;
    out.f = nullptr;
    if (!ok || !closed) {
        throw gen::Failure{"cannot write " + path};
    }
}

}  // namespace sound

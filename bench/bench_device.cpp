/*
 * Wraps the SDL device and audio output so that calls are noted on their way through. Loads and
 * releases keep a table of live textures, which drawing uses to name files and the memory figures
 * use to add up sizes. Draw calls add to running counts that Present publishes and resets, so the
 * last-frame figures change only there. With a scripted input set, time, events and keys come from
 * it instead of from SDL.
 */
#include "bench_device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {

platform::TextureId BenchDevice::LoadTexture(const std::string& path, int& width, int& height) {
    loads.push_back(path);
    const platform::TextureId id = SdlDevice::LoadTexture(path, width, height);
    // An id of 0 means the load failed; it stays in loads but never enters the table of live
    // textures.
    if (id != 0) {
        files_[id] = File{path, width, height};
    }
    return id;
}

void BenchDevice::ReleaseTexture(platform::TextureId texture) {
    // Forgotten together with the texture, so that the totals cover live textures only and a
    // reused id cannot name the old file.
    files_.erase(texture);
    SdlDevice::ReleaseTexture(texture);
}

void BenchDevice::Clear(std::uint32_t argb) {
    if (drawing) {
        SdlDevice::Clear(argb);
    }
}

void BenchDevice::DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                           std::uint8_t alpha) {
    // Counted before the drawing test, so a frame skipped on the way to a scene still reports how
    // many quads it asked for.
    ++frameQuads_;
    if (watching) {
        // A texture that did not come from LoadTexture has no entry here and is left out of the
        // list.
        auto it = files_.find(texture);
        if (it != files_.end()) {
            frameDraws.push_back(it->second.path);
        }
    }
    if (record) {
        Quad q;
        q.texture = texture;
        q.src = src;
        std::copy(dst, dst + 4, q.dst);
        q.alpha = alpha;
        record->push_back(q);
    }
    if (drawing) {
        SdlDevice::DrawQuad(texture, src, dst, alpha);
    }
}

bool BenchDevice::OpenFont(const char* face, int pixelHeight) {
    fontPixelHeight = pixelHeight;
    return SdlDevice::OpenFont(face, pixelHeight);
}

void BenchDevice::DrawText(const std::string& text, const platform::IntRect& rect, std::uint32_t argb) {
    ++frameTexts_;
    if (recordTexts) {
        recordTexts->push_back(TextDraw{text, rect, argb});
    }
    if (drawing) {
        SdlDevice::DrawText(text, rect, argb);
    }
}

void BenchDevice::Present() {
    if (drawing) {
        SdlDevice::Present();
    }
    // Published before input->Present and onPresent run, so that both can already read this
    // frame's counts.
    lastFrameQuads = frameQuads_;
    lastFrameTexts = frameTexts_;
    frameQuads_ = frameTexts_ = 0;
    if (input) {
        input->Present();
    }
    if (watching || onPresent) {
        // The list is taken out and emptied before the callback, so anything drawn from within it
        // counts towards the next frame. With watching off the callback gets an empty list.
        const std::vector<std::string> drawn = std::move(frameDraws);
        frameDraws.clear();
        if (onPresent) {
            onPresent(drawn);
        }
    }
}

std::uint32_t BenchDevice::Ticks() { return input ? input->Ticks() : SdlDevice::Ticks(); }

bool BenchDevice::PollEvent(platform::DeviceEvent& out) {
    if (!input) {
        return SdlDevice::PollEvent(out);
    }
    platform::DeviceEvent ignored;
    // The window's real events are read and dropped, so that they neither pile up in SDL's queue
    // nor mix with the scripted ones.
    while (SdlDevice::PollEvent(ignored)) {
    }
    return input->PollEvent(out);
}

bool BenchDevice::HasFocus() { return input ? input->HasFocus() : SdlDevice::HasFocus(); }

bool BenchDevice::ReadKeyboard(std::uint8_t keys[256]) {
    return input ? input->ReadKeyboard(keys) : SdlDevice::ReadKeyboard(keys);
}

bool BenchDevice::ReadMouseButtons(std::uint8_t buttons[4]) {
    return input ? input->ReadMouseButtons(buttons) : SdlDevice::ReadMouseButtons(buttons);
}

void BenchDevice::ShowMessageBox(const char* text, const char* caption, bool error) {
    if (input) {
        input->ShowMessageBox(text, caption, error);
    } else {
        SdlDevice::ShowMessageBox(text, caption, error);
    }
}

void BenchDevice::Exit(int code) {
    if (input) {
        input->Exit(code);
    }
    SdlDevice::Exit(code);
}

std::string BenchDevice::FileOf(platform::TextureId texture) const {
    auto it = files_.find(texture);
    return it == files_.end() ? std::string() : it->second.path;
}

std::size_t BenchDevice::LiveTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, file] : files_) {
        // Widened before multiplying, so that large pictures do not overflow int. An 800x600
        // picture counts as 1920000 bytes.
        bytes += static_cast<std::size_t>(file.width) * static_cast<std::size_t>(file.height) * 4;
    }
    return bytes;
}

std::vector<std::string> BenchDevice::LiveFiles() const {
    std::vector<std::string> out;
    for (const auto& [id, file] : files_) {
        out.push_back(file.path);
    }
    return out;
}

platform::VoiceId BenchAudio::CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm,
                                          std::size_t bytes) {
    const platform::VoiceId voice = SdlAudio::CreateVoice(format, pcm, bytes);
    if (voice != 0) {
        // Only the size is kept, under the voice's id, and ReleaseVoice drops it again; a voice
        // that could not be made adds nothing.
        bytes_[voice] = bytes;
    }
    return voice;
}

void BenchAudio::ReleaseVoice(platform::VoiceId voice) {
    bytes_.erase(voice);
    SdlAudio::ReleaseVoice(voice);
}

std::size_t BenchAudio::LiveBytes() const {
    std::size_t bytes = 0;
    for (const auto& [voice, size] : bytes_) {
        bytes += size;
    }
    return bytes;
}

bool PrepareEnvironment() {
    const char* video = std::getenv("QM_BENCH_VIDEODRIVER");
    // An empty variable counts as unset. The final 1 overwrites any driver already in the
    // environment.
    setenv("SDL_VIDEODRIVER", video && *video ? video : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    std::filesystem::current_path(QM_BUILD_DIR, ec);
    // Data is looked up relative to the folder just entered, so this test has to follow the change
    // of folder.
    if (ec || !std::filesystem::is_directory("Data")) {
        std::fprintf(stderr, "qm_bench: no Data folder in %s (build the project first)\n", QM_BUILD_DIR);
        return false;
    }
    return true;
}

// Looked up through the window's id at each call, so the result is null while the window or its
// renderer does not exist.
SDL_Renderer* RendererOf(const BenchDevice& device) { return SDL_GetRenderer(SDL_GetWindowFromID(device.WindowId())); }

}  // namespace bench

// What the benchmarks run the game on: the real SDL device, watched. It
// notes the files loaded and the textures drawn, and tells when a frame has
// been presented, so that a benchmark can take the exact files an Init
// loads or a frame draws, and stop the game after its first frame. For the
// frame and memory benchmarks it can take its time and input from a fake
// device that a script drives, and skip the drawing on the way to a scene.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_device.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"

namespace bench {

// One DrawQuad as the game asked for it.
struct Quad {
    platform::TextureId texture = 0;
    platform::IntRect src;
    platform::Point2 dst[4];
    std::uint8_t alpha = 0;
};

// One DrawText as the game asked for it.
struct TextDraw {
    std::string text;
    platform::IntRect rect;
    std::uint32_t argb = 0;
};

class BenchDevice : public sdl::SdlDevice {
public:
    bool OpenFont(const char* face, int pixelHeight) override;
    platform::TextureId LoadTexture(const std::string& path, int& width, int& height) override;
    void ReleaseTexture(platform::TextureId texture) override;
    void Clear(std::uint32_t argb) override;
    void DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                  std::uint8_t alpha) override;
    void DrawText(const std::string& text, const platform::IntRect& rect, std::uint32_t argb) override;
    void Present() override;

    // Time and input from input while it is set: the virtual clock, its
    // events, keys and buttons; its Present runs after each real one, and
    // its message boxes and exit stand for the real ones.
    std::uint32_t Ticks() override;
    bool PollEvent(platform::DeviceEvent& out) override;
    bool HasFocus() override;
    bool ReadKeyboard(std::uint8_t keys[256]) override;
    bool ReadMouseButtons(std::uint8_t buttons[4]) override;
    void ShowMessageBox(const char* text, const char* caption, bool error) override;
    [[noreturn]] void Exit(int code) override;
    fake::FakeDevice* input = nullptr;

    // Off: pictures still load, but nothing is drawn or presented.
    bool drawing = true;
    // Off: the names of the files drawn are not noted (the frames measured).
    bool watching = true;
    // Set: every DrawQuad and DrawText is noted there too.
    std::vector<Quad>* record = nullptr;
    std::vector<TextDraw>* recordTexts = nullptr;
    // The font's pixel height, as the game asked for it.
    int fontPixelHeight = 0;

    // Every path asked for, in order, loaded or not.
    std::vector<std::string> loads;
    // The files drawn since the last Present, in drawing order.
    std::vector<std::string> frameDraws;
    // DrawQuad and DrawText calls of the last presented frame, drawn or not.
    int lastFrameQuads = 0;
    int lastFrameTexts = 0;
    // Called after each Present with the files that frame drew.
    std::function<void(const std::vector<std::string>&)> onPresent;

    // The file a live texture was loaded from ("" for none).
    std::string FileOf(platform::TextureId texture) const;
    // Four bytes a pixel of every live texture.
    std::size_t LiveTextureBytes() const;
    // The file of every live texture (a file loaded twice, twice).
    std::vector<std::string> LiveFiles() const;

private:
    struct File {
        std::string path;
        int width = 0, height = 0;
    };
    std::map<platform::TextureId, File> files_;
    int frameQuads_ = 0;
    int frameTexts_ = 0;
};

// The real audio output, counting the sound data its voices hold.
class BenchAudio : public sdl::SdlAudio {
public:
    platform::VoiceId CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm,
                                  std::size_t bytes) override;
    void ReleaseVoice(platform::VoiceId voice) override;
    std::size_t LiveBytes() const;

private:
    std::map<platform::VoiceId, std::size_t> bytes_;
};

// SDL's drivers and the working folder, before SDL starts: the offscreen
// video driver (QM_BENCH_VIDEODRIVER chooses another, e.g. x11 under Xvfb),
// the dummy audio driver, and the build folder, which holds Data.
bool PrepareEnvironment();

// The SDL renderer of the device's window.
struct SDL_Renderer* RendererOf(const BenchDevice& device);

}  // namespace bench

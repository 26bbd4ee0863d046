// What the benchmarks run the game on: the real SDL device, watched. It
// notes the files loaded and the textures drawn, and tells when a frame has
// been presented, so that a benchmark can take the exact files an Init
// loads or a frame draws, and stop the game after its first frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/sdl_device.h"

namespace bench {

class BenchDevice : public sdl::SdlDevice {
public:
    platform::TextureId LoadTexture(const std::string& path, int& width, int& height) override;
    void DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                  std::uint8_t alpha) override;
    void Present() override;

    // Every path asked for, in order, loaded or not.
    std::vector<std::string> loads;
    // The files drawn since the last Present, in drawing order.
    std::vector<std::string> frameDraws;
    // Called after each Present with the files that frame drew.
    std::function<void(const std::vector<std::string>&)> onPresent;

private:
    std::map<platform::TextureId, std::string> files_;
};

// SDL's drivers and the working folder, before SDL starts: the offscreen
// video driver (QM_BENCH_VIDEODRIVER chooses another, e.g. x11 under Xvfb),
// the dummy audio driver, and the build folder, which holds Data.
bool PrepareEnvironment();

// The SDL renderer of the device's window.
struct SDL_Renderer* RendererOf(const BenchDevice& device);

}  // namespace bench

#include "bench_device.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {

platform::TextureId BenchDevice::LoadTexture(const std::string& path, int& width, int& height) {
    loads.push_back(path);
    const platform::TextureId id = SdlDevice::LoadTexture(path, width, height);
    if (id != 0) {
        files_[id] = path;
    }
    return id;
}

void BenchDevice::DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                           std::uint8_t alpha) {
    auto it = files_.find(texture);
    if (it != files_.end()) {
        frameDraws.push_back(it->second);
    }
    SdlDevice::DrawQuad(texture, src, dst, alpha);
}

void BenchDevice::Present() {
    SdlDevice::Present();
    const std::vector<std::string> drawn = std::move(frameDraws);
    frameDraws.clear();
    if (onPresent) {
        onPresent(drawn);
    }
}

bool PrepareEnvironment() {
    const char* video = std::getenv("QM_BENCH_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", video && *video ? video : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    std::filesystem::current_path(QM_BUILD_DIR, ec);
    if (ec || !std::filesystem::is_directory("Data")) {
        std::fprintf(stderr, "qm_bench: no Data folder in %s (build the project first)\n", QM_BUILD_DIR);
        return false;
    }
    return true;
}

SDL_Renderer* RendererOf(const BenchDevice& device) { return SDL_GetRenderer(SDL_GetWindowFromID(device.WindowId())); }

}  // namespace bench

// The real machine: one SDL2 window whose 800x600 client area is the back
// buffer (any other size is drawn through an 800x600 render target stretched
// over it), SDL2_image for PNG textures, SDL2_ttf for the one line of text,
// SDL's keyboard state and message box. No SDL header is included here, so
// main() can create the device without the game seeing SDL.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/picture_file.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;

namespace sdl {

class PngPrefetch;

// Window coordinates to back-buffer pixels through the stretch of the
// 800x600 buffer over a clientW x clientH client area. False (and nothing
// written) when the point lies outside the client area.
bool MapPointer(int windowX, int windowY, int clientW, int clientH, int& bufferX, int& bufferY);

// The start offset of the tick count from QM_TICK_OFFSET (decimal or 0x hex,
// 0..4294967295), so that the real program can be run close to the 32-bit
// wrap. Null or empty gives 0; anything else that is not such a number gives
// 0 and ok = false.
std::uint32_t ParseTickOffset(const char* text, bool& ok);

// The font file for a face: the face's own file when installed under one of
// dirs (searched recursively, names compared ignoring case), else DejaVu
// Sans; "" when neither exists.
std::string FindFontFile(const std::string& face, const std::vector<std::string>& dirs);

// An SDL pixel format that is D3DFMT_X8R8G8B8's kind: 32 bits a pixel, 24 of
// colour, no alpha.
bool IsXrgb32(std::uint32_t sdlPixelFormat);

// The largest side of a picture that LoadTexture takes (less when the
// renderer says so). The game's pictures are at most 800 or so; the hardware
// of its time held 4096 to 8192. A PNG whose header claims more is refused
// unread: its decoding alone would take four bytes a pixel.
constexpr int kMaxTextureSide = 8192;

class SdlDevice : public platform::Device {
public:
    SdlDevice();
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    std::uint32_t Ticks() override;
    bool CreateWindow(const char* caption, int x, int y, int width, int height) override;
    void ShowWindow() override;
    void DestroyWindow() override;
    bool PollEvent(platform::DeviceEvent& out) override;
    bool HasFocus() override;
    void ShowSystemCursor(bool show) override;
    void ShowMessageBox(const char* text, const char* caption, bool error) override;
    bool OpenVideo() override;
    int DisplayModeCount() override;
    bool GetDisplayMode(int index, platform::DisplayMode& out) override;
    bool CreateRenderer(bool fullscreen, const platform::DisplayMode& mode) override;
    void ReleaseRenderer() override;
    bool CreateSpriteBatch() override;
    bool OpenFont(const char* face, int pixelHeight) override;
    platform::TextureId LoadTexture(const std::string& path, int& width, int& height) override;
    void ReleaseTexture(platform::TextureId texture) override;
    platform::PrefetchId BeginTexturePrefetch(const std::vector<std::string>& paths) override;
    void EndTexturePrefetch(platform::PrefetchId batch) override;
    bool MakeTextureAhead() override;
    void Clear(std::uint32_t argb) override;
    void BeginScene() override;
    void BeginBatch() override;
    void DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                  std::uint8_t alpha) override;
    void DrawText(const std::string& text, const platform::IntRect& rect, std::uint32_t argb) override;
    void EndBatch() override;
    void EndScene() override;
    void Present() override;
    bool Permits(platform::Step step, platform::InputUnit unit) override;
    std::string LastFailure() override { return failure_; }
    bool ReadKeyboard(std::uint8_t keys[256]) override;
    bool ReadMouseButtons(std::uint8_t buttons[4]) override;
    [[noreturn]] void Exit(int code) override;
    void Shutdown() override;

    // ---- for tests -------------------------------------------------------
    // The back buffer as 800x600 ARGB pixels, row by row, read before the
    // frame's Present; drawn straight into the window, it is opaque. False
    // without a renderer.
    bool ReadBackBuffer(std::vector<std::uint32_t>& pixels);
    // This frame is drawn straight into the window, not stretched.
    bool DrawsStraightToWindow();
    // SDL's id of the game window (0 without one), for pushing events at it.
    std::uint32_t WindowId() const;
    // The file the open font came from ("" without a font) and its height.
    const std::string& FontFile() const { return fontFile_; }
    int FontLineHeight() const { return fontLineHeight_; }
    int LiveTextures() const { return static_cast<int>(textures_.size()); }
    int OpenPrefetches() const;
    // kMaxTextureSide, or the renderer's own limit when smaller.
    int MaxTextureSide() const;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // Keeps why a call that the start-up reports failed; returns false.
    bool Fail(const char* what);
    bool EnsureVideo();
    bool EnsureImage();
    // What an open batch made of path, unsettled when none did; a picture
    // with a side over maxSide is refused.
    DecodedPicture TakePrefetched(const std::string& path, int maxSide);
    // A texture of a decoded picture, which it frees; no texture when SDL
    // cannot make one.
    Texture MakeTexture(SDL_Surface* surface);
    // A batch's picture made a texture while the game's thread waited for
    // another one of the batch, for its own load to claim.
    void MakeAhead(platform::PrefetchId batch, const std::string& path, DecodedPicture&& picture, int maxSide);
    // The texture made ahead for path, newest batch first, now the caller's.
    bool ClaimMadeAhead(const std::string& path, Texture& out);
    // What no load claimed, of one batch (0: of all).
    void DropMadeAhead(platform::PrefetchId batch);
    // Where a frame draws, chosen at its first drawing call and kept to its
    // Present: the window itself when its drawable is 800x600, else the
    // back buffer that Present stretches over it. False without a renderer.
    bool TargetFrame();
    SDL_Texture* ChooseFrameTarget();
    // Made on first need; null (drawn unstretched) when it cannot be.
    SDL_Texture* StretchBuffer();
    const Texture* TextTexture(const std::string& line);
    void DropTextCache();
    void DropRenderer();

    std::uint32_t tickOffset_ = 0;
    std::string failure_;  // see LastFailure
    bool videoUp_ = false;
    bool imageUp_ = false;
    bool ttfUp_ = false;
    SDL_Window* window_ = nullptr;
    bool windowGone_ = false;  // DestroyWindow was called: the game no longer hears from it
    bool closeTold_ = false;   // one CloseRequested per window, however SDL reports the close
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* backBuffer_ = nullptr;  // only once a client area was not 800x600
    bool backBufferFailed_ = false;
    bool frameOpen_ = false;               // a frame has drawn since its last Present
    SDL_Texture* frameTarget_ = nullptr;   // its target: null for the window
    float edgeReach_ = 0.5f;  // see SplitClampedQuad
    bool fullscreen_ = false;
    platform::DisplayMode fullscreenMode_;
    _TTF_Font* font_ = nullptr;
    std::string fontFile_;
    int fontLineHeight_ = 0;
    std::map<platform::TextureId, Texture> textures_;
    platform::TextureId nextTexture_ = 1;
    std::map<std::string, Texture> textCache_;
    std::unique_ptr<PngPrefetch> prefetch_;  // from the first batch on
    struct MadeAhead {
        platform::PrefetchId batch;
        std::string path;
        Texture texture;
    };
    std::vector<MadeAhead> madeAhead_;
    platform::PrefetchId nextPrefetch_ = 1;
};

}  // namespace sdl

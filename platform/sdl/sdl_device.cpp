/*
 * Runs the game's window, input, textures, text and drawing on SDL2. SDL's video, image and font
 * parts start on first use, and Shutdown takes everything down in order of dependence. A frame
 * opens with the first call that reaches TargetFrame, which picks the window or a texture of
 * back-buffer size as the target; Present shows the result and closes the frame. LoadTexture takes
 * a picture from a texture made ahead, from the prefetch workers or from the file. Creating the
 * window or renderer and querying display modes leave the reason for a failure in failure_.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/crt.h"
#include "platform/error_line.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/png_prefetch.h"
#include "platform/sdl/quad_split.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/video_driver.h"

namespace sdl {
namespace {

constexpr int kW = platform::kBackBufferWidth;
constexpr int kH = platform::kBackBufferHeight;
// Rendered lines kept for reuse; the game draws one short number a frame, so
// this is only a guard against a cache that grows without end.
constexpr std::size_t kTextCacheLimit = 256;

// Reads SDL's current error text, so it has to run before another SDL call can replace that text.
void Report(const char* what) { platform::WriteErrorLine(std::string(what) + ": " + SDL_GetError()); }

void Report(const char* what, const std::string& detail) {
    platform::WriteErrorLine(std::string(what) + " " + detail + ": " + SDL_GetError());
}

std::string Lower(std::string s) {
    for (char& c : s) {
        // The cast matters for UTF-8 names: where char is signed their bytes are negative, which
        // tolower does not accept.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The length is tested first, since the subtraction would wrap around for a string shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& s, const std::string& start) { return s.compare(0, start.size(), start) == 0; }

// How well a font file name fits a face: 0 its regular file, 1 another file
// of the family without a style in its name, 2 a styled one, -1 not at all.
int FontFileRank(const std::string& lowerName, const std::string& compactFace) {
    if (lowerName == compactFace + ".ttf" || lowerName == compactFace + "regular.ttf" ||
        lowerName == compactFace + "-regular.ttf" || (compactFace == "lucidasans" && lowerName == "lsans.ttf")) {
        return 0;
    }
    if (!StartsWith(lowerName, compactFace) || !EndsWith(lowerName, ".ttf")) {
        return -1;
    }
    // With "dejavusans" as the face, dejavusans.ttf has already given 0; dejavusans-bold.ttf gives
    // 2 here, dejavusansdisplay.ttf falls through to 1, and dejavuserif.ttf was turned away with
    // -1.
    for (const char* style : {"bold", "demi", "italic", "oblique", "light", "condensed", "mono", "typewriter"}) {
        if (lowerName.find(style) != std::string::npos) {
            return 2;
        }
    }
    return 1;
}

// Walks the directories and keeps the path of the file with the lowest rank, or returns "" when
// nothing fits. The face loses its spaces, hyphens and underscores first, so "DejaVu Sans" is
// looked for as "dejavusans"; file names are just put in lower case.
std::string FindFace(const std::string& face, const std::vector<std::string>& dirs) {
    std::string compact;
    for (char c : Lower(face)) {
        if (c != ' ' && c != '-' && c != '_') {
            compact += c;
        }
    }
    // An empty name is a prefix of everything, so without this test the first .ttf files met would
    // count as matches.
    if (compact.empty()) {
        return "";
    }
    std::string best, bestName;
    int bestRank = std::numeric_limits<int>::max();
    namespace fs = std::filesystem;
    for (const std::string& dir : dirs) {
        // A fresh error code per directory: one that is missing or breaks off ends its own walk,
        // and the next directory is still searched.
        std::error_code ec;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // Kept apart from ec so that an entry whose type cannot be read is skipped without
            // ending the walk.
            std::error_code typeError;
            if (!it->is_regular_file(typeError)) {
                continue;
            }
            const std::string path = it->path().string();
            const std::string name = Lower(it->path().filename().string());
            const int rank = FontFileRank(name, compact);
            if (rank < 0) {
                continue;
            }
            // Same rank: the shorter name is the plainer file; then by path, so
            // the choice does not depend on the order of the directory.
            const bool better = rank != bestRank ? rank < bestRank
                                : name.size() != bestName.size() ? name.size() < bestName.size()
                                                                 : path < best;
            if (better) {
                best = path;
                bestName = name;
                bestRank = rank;
            }
        }
    }
    return best;
}

// Pictures are decoded on worker threads, and glibc would give each thread
// an arena of its own, which keeps the surfaces freed after their upload:
// each load of a screen would then take new memory beside what the last one
// freed. In one arena, what a load frees the next one takes again. A worker
// allocates a handful of blocks a picture, so sharing the lock costs nothing
// to speak of.
void ShareOneArena() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

// The software renderer was asked for by name (SDL_RENDERER_ACCELERATED
// then does not stop SDL from making it).
bool SoftwareRendererAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

// Before the software renderer's window framebuffer is made: left alone,
// SDL's X11 (and offscreen) video hands that framebuffer to an OpenGL
// renderer of its own, which costs more than the software drawing itself.
void PresentSoftwareWithoutOpenGL() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// The video driver that is or will be in use; message boxes are for a
// person in front of a screen, which the headless drivers do not have.
bool HeadlessVideo(bool videoUp) {
    // SDL has no current driver before video is up, so the environment variable stands in for it.
    // When neither names a driver the answer is false and a box is attempted.
    const char* driver = videoUp ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    return driver && ShowsNothing(driver);
}

}  // namespace

// Scales a point of the client area to back-buffer pixels, whatever size the window has. In a
// client area twice as wide as the buffer, x 101 becomes 50. Because windowX is less than clientW,
// the result stays below kW. Outside points return false and leave bufferX and bufferY untouched.
bool MapPointer(int windowX, int windowY, int clientW, int clientH, int& bufferX, int& bufferY) {
    if (clientW <= 0 || clientH <= 0 || windowX < 0 || windowY < 0 || windowX >= clientW || windowY >= clientH) {
        return false;
    }
    bufferX = static_cast<int>(static_cast<long long>(windowX) * kW / clientW);
    bufferY = static_cast<int>(static_cast<long long>(windowY) * kH / clientH);
    return true;
}

// Missing or empty text is a valid offset of 0. Base 0 lets the prefix choose the notation: "0x10"
// is 16 and "010" is 8.
std::uint32_t ParseTickOffset(const char* text, bool& ok) {
    ok = true;
    if (!text || !*text) {
        return 0;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    // strtoull accepts a minus sign and wraps the value, so "-18446744073709551615" would arrive
    // as 1; hence the search for '-'. The other tests refuse text without digits, text with
    // something after the number such as "12ms", and values too large for 64 or 32 bits.
    if (std::strchr(text, '-') || end == text || *end != '\0' || errno != 0 ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        ok = false;
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// An empty face finds nothing and so goes straight to the fallback. The result is empty only when
// the fallback is not installed either.
std::string FindFontFile(const std::string& face, const std::vector<std::string>& dirs) {
    std::string file = FindFace(face, dirs);
    if (file.empty()) {
        file = FindFace("DejaVu Sans", dirs);
    }
    return file;
}

// Four bytes with 24 bits of colour and no alpha: SDL_PIXELFORMAT_RGB888 passes, ARGB8888 fails
// with 32 bits and RGB24 with 3 bytes. FOURCC formats are ruled out first because their codes do
// not hold the bit and byte counts that the macros read.
bool IsXrgb32(std::uint32_t format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_BYTESPERPIXEL(format) == 4 && SDL_BITSPERPIXEL(format) == 24 &&
           !SDL_ISPIXELFORMAT_ALPHA(format);
}

SdlDevice::SdlDevice() {
    // Set in the constructor, before this device can start a decoding worker that would get an
    // arena of its own.
    ShareOneArena();
    bool ok = true;
    const char* offset = std::getenv("QM_TICK_OFFSET");
    tickOffset_ = ParseTickOffset(offset, ok);
    // ok turns false only for text that is present and not empty, so offset is not null in the
    // message.
    if (!ok) {
        platform::WriteErrorLine(std::string("QM_TICK_OFFSET \"") + offset + "\" is not a number of 0..4294967295, ignored");
    }
}

SdlDevice::~SdlDevice() { Shutdown(); }

// Returns false so that a caller can record the reason and give up in one statement. SDL's text is
// copied at once, before later calls change it.
bool SdlDevice::Fail(const char* what) {
    failure_ = std::string(what) + ": " + SDL_GetError();
    return false;
}

bool SdlDevice::EnsureVideo() {
    if (videoUp_) {
        return true;
    }
    // Immediate presentation, and no mouse capture: as in a Win32 window that
    // never calls SetCapture, motion and release outside the window are not
    // seen.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    std::vector<std::string> tried;
    // SDL settles on a video driver while it starts, so the choice has to be made before
    // SDL_InitSubSystem.
    const bool chosen = ChooseVideoDrivers(tried);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (chosen) {
            failure_ = "cannot start SDL video: " + NoDisplayReason(tried);
            return false;
        }
        return Fail("cannot start SDL video");
    }
    // Set only after success, so a later call tries again after a failure.
    videoUp_ = true;
    return true;
}

// The sum is cut to 32 bits and wraps like a 32-bit tick counter. With an offset of 4294967295 it
// passes from that value to 0 after one millisecond, so times are to be compared by unsigned
// difference.
std::uint32_t SdlDevice::Ticks() { return static_cast<std::uint32_t>(SDL_GetTicks64() + tickOffset_); }

bool SdlDevice::CreateWindow(const char* caption, int x, int y, int width, int height) {
    failure_.clear();
    if (!EnsureVideo()) {
        return false;
    }
    // A window hidden by DestroyWindow is used again, along with the renderer bound to it. The
    // caption, place and size passed in then have no effect.
    if (!window_) {
        window_ = SDL_CreateWindow(caption, x, y, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            return Fail("cannot create the window");
        }
    }
    windowGone_ = false;
    closeTold_ = false;
    return true;
}

void SdlDevice::ShowWindow() {
    if (!window_) {
        return;
    }
    // CreateRenderer only notes the full-screen wish and its mode; they are applied here, so it
    // has to run before this call. If SDL refuses either step, the error is reported and the
    // window is shown all the same.
    if (fullscreen_) {
        SDL_DisplayMode mode{};
        mode.format = SDL_PIXELFORMAT_RGB888;
        mode.w = fullscreenMode_.width;
        mode.h = fullscreenMode_.height;
        mode.refresh_rate = 0;  // the display's default rate, not the listed one
        if (SDL_SetWindowDisplayMode(window_, &mode) != 0) {
            Report("cannot set the full-screen mode");
        }
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
            Report("cannot go full screen");
        }
    }
    SDL_ShowWindow(window_);
    // Win32's ShowWindow activates the window as well.
    SDL_RaiseWindow(window_);
}

// Hides the window but keeps it, since the renderer and its textures depend on it until Shutdown.
// For PollEvent and HasFocus, windowGone_ makes it count as closed.
void SdlDevice::DestroyWindow() {
    if (window_) {
        SDL_HideWindow(window_);
    }
    windowGone_ = true;
}

// Takes events off SDL's queue until one has a meaning for the game. False therefore means that
// the queue is empty, not that nothing was read.
bool SdlDevice::PollEvent(platform::DeviceEvent& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Events are still taken off the queue without a window, so that old ones do not pile up
        // and reach the next window.
        if (!window_ || windowGone_) {
            continue;
        }
        const std::uint32_t id = SDL_GetWindowID(window_);
        // Closing the last window makes SDL send both a window close event and SDL_QUIT. The first
        // is passed on, and closeTold_ holds back the rest until CreateWindow clears it.
        auto closeRequest = [&]() {
            if (closeTold_) {
                return false;
            }
            closeTold_ = true;
            out = platform::DeviceEvent{};
            out.type = platform::DeviceEvent::CloseRequested;
            return true;
        };
        // The size is asked for at each event because the user can resize the window. A point
        // outside the client area produces no event.
        auto pointer = [&](platform::DeviceEvent::Type type, int x, int y) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            int bx = 0, by = 0;
            if (!MapPointer(x, y, w, h, bx, by)) {
                return false;
            }
            out = platform::DeviceEvent{};
            out.type = type;
            out.x = bx;
            out.y = by;
            return true;
        };
        switch (e.type) {
        case SDL_QUIT:
            if (closeRequest()) {
                return true;
            }
            break;
        case SDL_WINDOWEVENT:
            // Window, mouse and key events count only when they carry this window's id; SDL_QUIT
            // above has none to compare.
            if (e.window.windowID != id) {
                break;
            }
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && closeRequest()) {
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out = platform::DeviceEvent{};
                out.type = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? platform::DeviceEvent::FocusGained
                                                                         : platform::DeviceEvent::FocusLost;
                return true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == id && pointer(platform::DeviceEvent::MouseMove, e.motion.x, e.motion.y)) {
                return true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT &&
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? platform::DeviceEvent::LeftButtonDown
                                                      : platform::DeviceEvent::LeftButtonUp,
                        e.button.x, e.button.y)) {
                return true;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.windowID == id) {
                const int dik = DikFromScancode(e.key.keysym.scancode);
                // Keys without a DIK code are dropped. SDL's key repeat is not filtered out, so a
                // held key gives further KeyDown events. Releases are not reported here;
                // ReadKeyboard shows what is held.
                if (dik != 0) {
                    out = platform::DeviceEvent{};
                    out.type = platform::DeviceEvent::KeyDown;
                    out.key = dik;
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return false;
}

bool SdlDevice::HasFocus() {
    return window_ && !windowGone_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlDevice::ShowSystemCursor(bool show) {
    if (EnsureVideo()) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }
}

void SdlDevice::ShowMessageBox(const char* text, const char* caption, bool error) {
    // The error line is written before the headless test, so the message is not lost where no box
    // can be shown.
    if (error) {
        platform::WriteErrorLineUtf8(std::string(caption) + ": " + text);
    }
    if (HeadlessVideo(videoUp_)) {
        return;
    }
    const Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (!ShowUtf8MessageBox(flags, caption, text)) {
        Report("cannot show a message box");
    }
}

bool SdlDevice::OpenVideo() {
    failure_.clear();
    return EnsureVideo();
}

int SdlDevice::DisplayModeCount() {
    failure_.clear();
    if (!EnsureVideo()) {
        return 0;
    }
    const int count = SDL_GetNumDisplayModes(0);
    // A negative count is an SDL failure and leaves its reason in failure_. A display without
    // modes also returns 0, but with failure_ empty.
    if (count < 0) {
        Fail("cannot count the display modes");
        return 0;
    }
    return count;
}

bool SdlDevice::GetDisplayMode(int index, platform::DisplayMode& out) {
    failure_.clear();
    if (!EnsureVideo()) {
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(0, index, &mode) != 0) {
        return Fail("cannot read a display mode");
    }
    out.width = mode.w;
    out.height = mode.h;
    out.refreshRate = mode.refresh_rate;
    out.xrgb32 = IsXrgb32(mode.format);
    return true;
}

// An existing renderer is kept, so a second call just changes the full-screen choice that the next
// ShowWindow applies.
bool SdlDevice::CreateRenderer(bool fullscreen, const platform::DisplayMode& mode) {
    failure_.clear();
    if (!window_) {
        failure_ = "no window to draw into";
        return false;
    }
    if (!renderer_) {
        // SDL reads the hint when it makes the window's framebuffer, so it must be set before the
        // renderer is created. The fallback below does the same.
        if (SoftwareRendererAsked()) {
            PresentSoftwareWithoutOpenGL();
        }
        // Render targets are asked for because StretchBuffer draws the frame into a texture when
        // the window has another size.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            Report("no accelerated renderer, using the software one");
            PresentSoftwareWithoutOpenGL();
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!renderer_) {
            return Fail("cannot create a renderer");
        }
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        // DrawQuad hands this to SplitClampedQuad: 1 texel for the software renderer, half a texel
        // otherwise. If the renderer's details cannot be read, it counts as accelerated.
        edgeReach_ = software ? kWholeEdgeTexel : kEdgeToCentre;
    }
    fullscreen_ = fullscreen;
    fullscreenMode_ = mode;
    return true;
}

void SdlDevice::ReleaseRenderer() { DropRenderer(); }

// Textures belong to the renderer and go before it.
void SdlDevice::DropRenderer() {
    DropTextCache();
    // Batch 0 stands for all batches: textures made ahead belong to this renderer too.
    DropMadeAhead(0);
    for (auto& entry : textures_) {
        SDL_DestroyTexture(entry.second.texture);
    }
    textures_.clear();
    if (backBuffer_) {
        SDL_DestroyTexture(backBuffer_);
        backBuffer_ = nullptr;
    }
    // The next renderer may manage what this one could not, so the back buffer gets a new attempt.
    // The frame is closed as well, since frameTarget_ may point at the texture just destroyed.
    backBufferFailed_ = false;
    frameOpen_ = false;
    frameTarget_ = nullptr;
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
}

// There is no batch object to build, because DrawQuad draws through the renderer directly; the
// call merely checks that one exists.
bool SdlDevice::CreateSpriteBatch() {
    failure_.clear();
    if (!renderer_) {
        failure_ = "no renderer to draw with";
        return false;
    }
    return true;
}

bool SdlDevice::OpenFont(const char* face, int pixelHeight) {
    if (!ttfUp_) {
        if (TTF_Init() != 0) {
            Report("cannot start SDL_ttf");
            return false;
        }
        ttfUp_ = true;
    }
    const std::string file = FindFontFile(face ? face : "", {"/usr/share/fonts", "/usr/local/share/fonts"});
    if (file.empty()) {
        platform::WriteErrorLine(std::string("no font file for \"") + (face ? face : "") + "\" nor DejaVu Sans");
        return false;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), std::max(1, pixelHeight));
    if (!font) {
        Report("cannot open the font", file);
        return false;
    }
    // D3DXCreateFont's height, like GDI's CreateFont with a positive height,
    // is the cell height (ascent + descent): take the largest point size whose
    // cell is not taller.
    int bestSize = 1;
    // Sizes are tried up to four times the height, 1 to 80 for a height of 20, and the last one
    // that fits wins. If none fits, size 1 remains.
    for (int size = 1; size <= 4 * std::max(1, pixelHeight); ++size) {
        if (TTF_SetFontSize(font, size) != 0) {
            break;
        }
        if (TTF_FontHeight(font) <= pixelHeight) {
            bestSize = size;
        }
    }
    TTF_SetFontSize(font, bestSize);
    // The cached lines were drawn with the old font and are looked up by their text alone, so they
    // would show up in the wrong font. The old font is closed only now that the new one has
    // opened; after a failure it stays in use.
    DropTextCache();
    if (font_) {
        TTF_CloseFont(font_);
    }
    font_ = font;
    fontFile_ = file;
    fontLineHeight_ = TTF_FontHeight(font);
    return true;
}

platform::TextureId SdlDevice::LoadTexture(const std::string& path, int& width, int& height) {
    if (!renderer_) {
        platform::WriteErrorLine("no renderer to load " + path + " into");
        return 0;
    }
    if (!EnsureImage()) {
        return 0;
    }
    // The file is opened once, by a batch's worker or here. One too large is
    // refused from its header: decoding would cost four bytes a pixel first.
    const int limit = MaxTextureSide();
    Texture made;
    // Tries the cheapest source first: a texture already made, then a picture from the prefetch,
    // and last a decode on this thread if the prefetch did not settle the matter.
    if (!ClaimMadeAhead(path, made)) {
        DecodedPicture picture = TakePrefetched(path, limit);
        if (!picture.Settled()) {
            picture = DecodePictureFile(path, limit, PictureKinds::Any);
        }
        if (picture.tooLarge) {
            platform::WriteErrorLine(path + " is " + std::to_string(picture.width) + "x" +
                                     std::to_string(picture.height) + " pixels, more than a texture holds (" +
                                     std::to_string(limit) + " a side): not loaded");
            return 0;
        }
        if (!picture.surface) {
            // The reason travels with the picture, as it may come from a worker and SDL keeps its
            // error text per thread. Setting it here lets Report find it.
            SDL_SetError("%s", picture.error.c_str());
            Report("cannot read", path);
            return 0;
        }
        made = MakeTexture(picture.surface);
        if (!made.texture) {
            Report("cannot make a texture of", path);
            return 0;
        }
    }
    // 0 tells the caller that loading failed, so the counter steps over it when it wraps.
    if (nextTexture_ == 0) {
        nextTexture_ = 1;
    }
    const platform::TextureId id = nextTexture_++;
    textures_[id] = made;
    width = made.width;
    height = made.height;
    return id;
}

// Takes over the surface and frees it whether or not the texture could be made. The size is read
// before that, and callers test the texture for null.
SdlDevice::Texture SdlDevice::MakeTexture(SDL_Surface* surface) {
    Texture out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (out.texture) {
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
    return out;
}

void SdlDevice::MakeAhead(platform::PrefetchId batch, const std::string& path, DecodedPicture&& picture,
                          int maxSide) {
    // Takes over the surface from the prefetch callback. There is no null test, so only pictures
    // that hold a surface may be handed on.
    SDL_Surface* s = picture.surface;
    if (s->w > maxSide || s->h > maxSide) {
        SDL_FreeSurface(s);  // its own load refuses it, from its header
        return;
    }
    // One that cannot be made is made again by its own load, which says so.
    const Texture made = MakeTexture(s);
    if (made.texture) {
        madeAhead_.push_back(MadeAhead{batch, path, made});
    }
}

bool SdlDevice::ClaimMadeAhead(const std::string& path, Texture& out) {
    auto newest = madeAhead_.end();
    for (auto it = madeAhead_.begin(); it != madeAhead_.end(); ++it) {
        // Several batches may have made the same path. The highest batch number wins, and the
        // others stay until they are claimed or their batch ends.
        if (it->path == path && (newest == madeAhead_.end() || it->batch > newest->batch)) {
            newest = it;
        }
    }
    if (newest == madeAhead_.end()) {
        return false;
    }
    out = newest->texture;
    // Taking the entry off the list passes ownership to the caller; otherwise DropMadeAhead would
    // destroy a texture in use.
    madeAhead_.erase(newest);
    return true;
}

// Destroys the textures of one batch that no load has claimed, or those of all batches when batch
// is 0.
void SdlDevice::DropMadeAhead(platform::PrefetchId batch) {
    for (auto it = madeAhead_.begin(); it != madeAhead_.end();) {
        if (batch == 0 || it->batch == batch) {
            SDL_DestroyTexture(it->texture.texture);
            it = madeAhead_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlDevice::EnsureImage() {
    if (!imageUp_) {
        // IMG_Init returns the set of formats that are ready, not an error code, so the PNG bit is
        // picked out of it.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Report("cannot start SDL_image");
            return false;
        }
        imageUp_ = true;
    }
    return true;
}

DecodedPicture SdlDevice::TakePrefetched(const std::string& path, int maxSide) {
    if (!prefetch_) {
        return DecodedPicture{};
    }
    // While a worker is still on path, the pictures decoded after it become
    // textures: the work is the same, done now instead of later.
    DecodedPicture decoded =
        prefetch_->Take(path, [this, maxSide](PngPrefetch::BatchId batch, const std::string& later,
                                              DecodedPicture&& picture) {
            MakeAhead(batch, later, std::move(picture), maxSide);
        });
    // A batch begun before the renderer knew only the device's own limit.
    SDL_Surface* s = decoded.surface;
    if (s && (s->w > maxSide || s->h > maxSide)) {
        // Turned into the same answer as a refusal from the file's header, so LoadTexture has one
        // message for both. The pixels are freed here because that path expects no surface.
        decoded.tooLarge = true;
        decoded.width = s->w;
        decoded.height = s->h;
        SDL_FreeSurface(s);
        decoded.surface = nullptr;
    }
    return decoded;
}

platform::PrefetchId SdlDevice::BeginTexturePrefetch(const std::vector<std::string>& paths) {
    // The workers need SDL_image started on this thread first. A batch may
    // begin before the renderer (start-up decodes while the display is set
    // up); what a load then refuses, the batch's end frees.
    if (paths.empty() || !EnsureImage()) {
        return 0;
    }
    if (!prefetch_) {
        prefetch_ = std::make_unique<PngPrefetch>(PngPrefetch::DefaultWorkers());
    }
    // 0 is kept free: it is the answer when no batch was begun, and DropMadeAhead takes it to mean
    // all batches.
    if (nextPrefetch_ == 0) {
        nextPrefetch_ = 1;
    }
    const platform::PrefetchId id = nextPrefetch_++;
    prefetch_->Begin(id, paths, MaxTextureSide());
    return id;
}

void SdlDevice::EndTexturePrefetch(platform::PrefetchId batch) {
    if (prefetch_) {
        prefetch_->End(batch);
    }
    // The 0 of a batch that was not begun may be passed in here; handing it on would destroy what
    // other batches have made.
    if (batch != 0) {
        DropMadeAhead(batch);
    }
}

bool SdlDevice::MakeTextureAhead() {
    // Without a renderer there is nothing to make textures with, so decoded pictures stay with the
    // prefetch.
    if (!prefetch_ || !renderer_) {
        return false;
    }
    // Short enough that the caller's own wait ends soon after its decode.
    constexpr std::chrono::microseconds kWaitForOne{200};
    const int limit = MaxTextureSide();
    return prefetch_->HandOnDecoded(kWaitForOne, [this, limit](PngPrefetch::BatchId batch, const std::string& path,
                                                               DecodedPicture&& picture) {
        MakeAhead(batch, path, std::move(picture), limit);
    });
}

int SdlDevice::OpenPrefetches() const { return prefetch_ ? prefetch_->OpenBatches() : 0; }

// Starts from the device's own limit and lowers it to the smaller side the renderer allows. A side
// of 0 states no limit and is passed over. Without a renderer the device's limit stands.
int SdlDevice::MaxTextureSide() const {
    SDL_RendererInfo info{};
    int side = kMaxTextureSide;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        for (int rendererSide : {info.max_texture_width, info.max_texture_height}) {
            if (rendererSide > 0 && rendererSide < side) {
                side = rendererSide;
            }
        }
    }
    return side;
}

void SdlDevice::ReleaseTexture(platform::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        return;
    }
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

SDL_Texture* SdlDevice::ChooseFrameTarget() {
    // The window's own size, with the window as the target.
    if (SDL_GetRenderTarget(renderer_)) {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    int w = 0, h = 0;
    // At exactly the back buffer's size the game draws straight into the window and the stretching
    // copy is saved. If the size cannot be read, the stretch buffer is used.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w == kW && h == kH) {
        return nullptr;
    }
    return StretchBuffer();
}

SDL_Texture* SdlDevice::StretchBuffer() {
    // The failure is remembered so that the attempt and its error line are not repeated with each
    // frame. Null sends the drawing to the window.
    if (!backBuffer_ && !backBufferFailed_) {
        backBuffer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        if (!backBuffer_) {
            Report("cannot create the back buffer to stretch, drawing unstretched");
            backBufferFailed_ = true;
            return nullptr;
        }
        // Stretched smoothly into the client area, and copied as it is: its
        // alpha is 0 wherever nothing was drawn and must not blend.
        SDL_SetTextureScaleMode(backBuffer_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(backBuffer_, SDL_BLENDMODE_NONE);
    }
    return backBuffer_;
}

// Opens the frame if needed and makes sure its target is set, so the drawing calls start here. The
// target is chosen once per frame: a window resized in the middle does not split a frame between
// two targets.
bool SdlDevice::TargetFrame() {
    if (!renderer_) {
        return false;
    }
    if (!frameOpen_) {
        frameTarget_ = ChooseFrameTarget();
        frameOpen_ = true;
    }
    if (SDL_GetRenderTarget(renderer_) != frameTarget_ && SDL_SetRenderTarget(renderer_, frameTarget_) != 0) {
        Report("cannot draw into the back buffer");
        return false;
    }
    return true;
}

void SdlDevice::Clear(std::uint32_t argb) {
    if (!TargetFrame()) {
        return;
    }
    // Unpacks alpha, red, green and blue from the top byte down: 0xFF102030 is opaque with red
    // 0x10, green 0x20 and blue 0x30.
    SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF);
    SDL_RenderClear(renderer_);
}

void SdlDevice::BeginScene() { TargetFrame(); }

// DrawQuad sends its picture to SDL by itself, so there is nothing to collect between BeginBatch
// and EndBatch.
void SdlDevice::BeginBatch() {}

void SdlDevice::DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                         std::uint8_t alpha) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || alpha == 0 || !TargetFrame()) {
        return;
    }
    const Texture& t = it->second;
    QuadPiece pieces[kMaxQuadPieces];
    // A picture that reaches past the texture on all four sides gives the full 9 pieces, which
    // take 36 vertices and 54 indices. The arrays are sized for that.
    const int count = SplitClampedQuad(src, dst, t.width, t.height, pieces, edgeReach_);
    if (count == 0) {
        return;
    }
    SDL_Vertex vertices[kMaxQuadPieces * 4];
    int indices[kMaxQuadPieces * 6];
    // White leaves the texture's colours as they are, so only the alpha has an effect.
    const SDL_Color colour{255, 255, 255, alpha};
    for (int i = 0; i < count; ++i) {
        const QuadPiece& p = pieces[i];
        // Follows the corner order of p.dst: left top, right top, right bottom, left bottom. Both
        // must change together or the picture is twisted.
        const float u[4] = {p.u0, p.u1, p.u1, p.u0};
        const float v[4] = {p.v0, p.v0, p.v1, p.v1};
        for (int c = 0; c < 4; ++c) {
            vertices[i * 4 + c] = SDL_Vertex{{p.dst[c].x, p.dst[c].y}, colour, {u[c], v[c]}};
        }
        const int base = i * 4;
        // Two triangles that share the diagonal from corner 0 to corner 2. For the second piece
        // base is 4 and the indices are 4, 5, 6, 4, 6, 7.
        const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(quad, quad + 6, indices + i * 6);
    }
    if (SDL_RenderGeometry(renderer_, t.texture, vertices, count * 4, indices, count * 6) != 0) {
        Report("cannot draw a picture");
    }
}

// Gives the texture for a line from the cache or renders it. The cache keeps ownership, and the
// pointer holds until DropTextCache runs, which a later call may cause.
const SdlDevice::Texture* SdlDevice::TextTexture(const std::string& line) {
    auto it = textCache_.find(line);
    if (it != textCache_.end()) {
        return &it->second;
    }
    // Rendered in white because DrawText multiplies its colour in, so one texture per line serves
    // all colours.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Report("cannot render text");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const Texture entry{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        Report("cannot make a texture of text");
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A full cache is emptied as a whole, before the new entry goes in, so the pointer returned
    // below stays valid.
    if (textCache_.size() >= kTextCacheLimit) {
        DropTextCache();
    }
    return &textCache_.emplace(line, entry).first->second;
}

void SdlDevice::DropTextCache() {
    for (auto& entry : textCache_) {
        SDL_DestroyTexture(entry.second.texture);
    }
    textCache_.clear();
}

void SdlDevice::DrawText(const std::string& text, const platform::IntRect& rect, std::uint32_t argb) {
    if (!font_ || !TargetFrame()) {
        return;
    }
    // LayoutText measures through this callback, so widths come from the font in use. A line that
    // cannot be measured counts as 0 wide.
    const std::vector<PlacedLine> lines = LayoutText(text, rect, fontLineHeight_, [this](const std::string& s) {
        int w = 0;
        return TTF_SizeUTF8(font_, s.c_str(), &w, nullptr) == 0 ? w : 0;
    });
    if (lines.empty()) {
        return;
    }
    const SDL_Rect clip{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const PlacedLine& line : lines) {
        const Texture* t = TextTexture(line.text);
        if (!t) {
            continue;
        }
        // Colour and alpha stay with the cached texture, so they are set before each copy;
        // otherwise the line would keep those of its last use.
        SDL_SetTextureColorMod(t->texture, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        SDL_SetTextureAlphaMod(t->texture, (argb >> 24) & 0xFF);
        const SDL_Rect where{line.x, line.y, t->width, t->height};
        SDL_RenderCopy(renderer_, t->texture, nullptr, &where);
    }
    // The clip belongs to the renderer and would cut off pictures drawn later.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDevice::EndBatch() {}

void SdlDevice::EndScene() {}

void SdlDevice::Present() {
    // Also opens a frame in which nothing was drawn, so that frameTarget_ is up to date.
    if (!TargetFrame()) {
        return;
    }
    if (frameTarget_) {
        // No logical size: the buffer covers the whole client area,
        // stretched, whatever its proportions.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    // The next drawing call chooses the target anew, which is how a changed window size takes
    // effect.
    frameOpen_ = false;
}

bool SdlDevice::Permits(platform::Step, platform::InputUnit) { return true; }

// Fills the 256 entries by DIK code, 0x80 for held and 0 for free. SDL updates its key table while
// events are read, so PollEvent has to be called for the state to move on. The code serves as the
// index directly and must stay below 256.
bool SdlDevice::ReadKeyboard(std::uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        if (state[scancode]) {
            const int dik = DikFromScancode(scancode);
            if (dik != 0) {
                keys[dik] = 0x80;
            }
        }
    }
    return true;
}

bool SdlDevice::ReadMouseButtons(std::uint8_t buttons[4]) {
    // The global state, as DirectInput reads the button whatever window is
    // active (the stages themselves ask for the active window).
    const Uint32 state = SDL_GetGlobalMouseState(nullptr, nullptr);
    // The same high bit marks a held button as in ReadKeyboard; the order is left, right, middle,
    // first extra button.
    buttons[0] = (state & SDL_BUTTON_LMASK) ? 0x80 : 0;
    buttons[1] = (state & SDL_BUTTON_RMASK) ? 0x80 : 0;
    buttons[2] = (state & SDL_BUTTON_MMASK) ? 0x80 : 0;
    buttons[3] = (state & SDL_BUTTON_X1MASK) ? 0x80 : 0;
    return true;
}

void SdlDevice::Exit(int code) {
    // The game's own exit handlers run while the window and renderer still exist. Shutdown is
    // called outright because std::exit does not destroy objects that live on the stack.
    crt::RunAtExit();
    Shutdown();
    std::exit(code);
}

// May run twice, from Exit and again from the destructor: each step clears its pointer or flag, so
// the second pass finds nothing to do. The renderer goes before its window, and the font before
// TTF_Quit.
void SdlDevice::Shutdown() {
    prefetch_.reset();  // before IMG_Quit: no worker may be decoding then
    DropRenderer();
    if (font_) {
        TTF_CloseFont(font_);
        font_ = nullptr;
    }
    fontFile_.clear();
    fontLineHeight_ = 0;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ttfUp_) {
        TTF_Quit();
        ttfUp_ = false;
    }
    if (imageUp_) {
        IMG_Quit();
        imageUp_ = false;
    }
    if (videoUp_) {
        SDL_Quit();
        videoUp_ = false;
    }
}

// Reads the frame being drawn, row by row from the top as 0xAARRGGBB. It must come before Present,
// since afterwards TargetFrame opens a new frame. False leaves no usable picture in pixels.
bool SdlDevice::ReadBackBuffer(std::vector<std::uint32_t>& pixels) {
    if (!TargetFrame()) {
        return false;
    }
    pixels.assign(static_cast<std::size_t>(kW) * kH, 0);
    const SDL_Rect whole{0, 0, kW, kH};
    if (SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4) != 0) {
        return false;
    }
    if (!frameTarget_) {
        // The window keeps no alpha, as the desktop's X8R8G8B8 does not.
        for (std::uint32_t& pixel : pixels) {
            pixel |= 0xFF000000u;
        }
    }
    return true;
}

bool SdlDevice::DrawsStraightToWindow() {
    // Opens the frame if none is open, so asking already fixes the target until Present.
    return TargetFrame() && !frameTarget_;
}

std::uint32_t SdlDevice::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

}  // namespace sdl

// The one contract between the Win32/Direct3D/DirectInput names that the game
// calls (win32.h, d3d9.h, d3dx9.h, dinput.h) and the machine underneath.
//
// Two implementations exist: platform/sdl (the real window, renderer and
// keyboard) and platform/fake (virtual clock, scripted input, recorded draws)
// for the tests. Everything with Win32 semantics (message queue, quit flag,
// reference counts, the sprite transform) lives above this line in plain C++,
// so both devices share it and the tests exercise the same code the game runs.
//
// Sound has a contract of its own (audio_device.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Back-buffer size. The game draws into an 800x600 buffer whatever the window.
constexpr int kBackBufferWidth = 800;
constexpr int kBackBufferHeight = 600;

// A rectangle of texels or pixels: right and bottom lie outside.
struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Point2 {
    float x = 0.0f, y = 0.0f;
};

using TextureId = std::uint32_t;   // 0 means "no texture"
using PrefetchId = std::uint32_t;  // 0 means "no batch"

struct DeviceEvent {
    enum Type {
        CloseRequested,  // close box, Alt+F4, window manager delete
        MouseMove,       // x, y in back-buffer pixels, inside the client area only
        LeftButtonDown,  // x, y as MouseMove
        LeftButtonUp,    // x, y as MouseMove; only inside the client area
        KeyDown,         // key = DirectInput key code
        FocusGained,
        FocusLost,
    };
    Type type = CloseRequested;
    int x = 0;
    int y = 0;
    int key = 0;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool xrgb32 = false;  // 32 bits per pixel, no alpha (X8R8G8B8)
};

// Creation steps that have no real counterpart on every device but that
// DirectInput 8 and Direct3D 9 can fail. The real device answers true; the
// fake lets a test make any of them fail.
enum class Step {
    DirectInputObject,  // DirectInput8Create
    InputDevice,        // IDirectInput8::CreateDevice
    CooperativeLevel,   // IDirectInputDevice8::SetCooperativeLevel
    DataFormat,         // IDirectInputDevice8::SetDataFormat
    Acquire,            // IDirectInputDevice8::Acquire
    CheckDeviceType,    // full-screen checks
    CheckDepthFormat,
    DeviceCaps,
};

// Which input device a Step or a read is about.
enum class InputUnit { Keyboard = 0, Mouse = 1 };

class Device {
public:
    virtual ~Device() = default;

    // ---- time ---------------------------------------------------------
    // Milliseconds, 32 bits, wrapping after about 49.7 days.
    virtual std::uint32_t Ticks() = 0;

    // ---- window -------------------------------------------------------
    // Creates the game window hidden, with an 800x600 client area at (x, y).
    // False when no window can be had (no display, ...).
    virtual bool CreateWindow(const char* caption, int x, int y, int width, int height) = 0;
    // Makes the window visible (and full screen, if the renderer asked for it).
    virtual void ShowWindow() = 0;
    // The window is gone for the game: hidden now, its resources freed at
    // Shutdown (the renderer may still be referenced by textures).
    virtual void DestroyWindow() = 0;
    // Next pending event, if any. Pointer positions are already mapped
    // through the stretch of the back buffer onto the client area, and events
    // outside the client area are dropped (no mouse capture, as on Win32).
    virtual bool PollEvent(DeviceEvent& out) = 0;
    // The game window has input focus.
    virtual bool HasFocus() = 0;
    // The system cursor over the window.
    virtual void ShowSystemCursor(bool show) = 0;
    // A modal box; returns when dismissed. text and caption are UTF-8.
    // error: the error icon (MB_ICONERROR).
    virtual void ShowMessageBox(const char* text, const char* caption, bool error) = 0;

    // ---- display ------------------------------------------------------
    // Direct3DCreate9: the video subsystem is usable.
    virtual bool OpenVideo() = 0;
    // Display modes of the primary display (full-screen set-up only).
    virtual int DisplayModeCount() = 0;
    virtual bool GetDisplayMode(int index, DisplayMode& out) = 0;
    // The 800x600 back buffer and whatever presents it. With fullscreen the
    // window takes the given mode when shown.
    virtual bool CreateRenderer(bool fullscreen, const DisplayMode& mode) = 0;
    // The last reference to the Direct3D device went: the renderer's
    // resources may go (the window stays until Shutdown).
    virtual void ReleaseRenderer() {}
    // D3DXCreateSprite: the sprite batch can be drawn with.
    virtual bool CreateSpriteBatch() = 0;
    // D3DXCreateFontA: a font of the given cell height in pixels, the face if
    // installed, else a stand-in face.
    virtual bool OpenFont(const char* face, int pixelHeight) = 0;
    // A PNG at its own size, alpha from the file. path is a file system path
    // (already mapped from the game's Data\... form). 0 when it cannot be read.
    virtual TextureId LoadTexture(const std::string& path, int& width, int& height) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;
    // path (a file system path) names a regular file, one the game could
    // read (GetFileAttributesA). The fake also knows the pictures its test
    // declared.
    virtual bool FileExists(const std::string& path);
    // Decoding ahead: the files (as LoadTexture takes them) that the
    // LoadTexture calls to come will name, in their order. The device may
    // decode them meanwhile, off the game's thread; each LoadTexture still
    // answers exactly as it would have without the batch (the same picture,
    // or the same failure). A path the batch does not name, or names fewer
    // times than it is loaded, LoadTexture decodes itself. Batches may
    // overlap; 0 means no batch was started.
    virtual PrefetchId BeginTexturePrefetch(const std::vector<std::string>& paths) = 0;
    // Drops whatever the batch decoded that no LoadTexture took.
    virtual void EndTexturePrefetch(PrefetchId batch) = 0;
    // The game's thread waits for a decode of its own (a sound's) on another
    // thread: the device may make the texture of one picture a batch has
    // decoded, which its LoadTexture then takes as it is, waiting a moment
    // for one when none is ready yet. False when it has nothing left to
    // make; the caller then just waits.
    virtual bool MakeTextureAhead() { return false; }

    // Frame calls, in the order RenderFrame makes them.
    virtual void Clear(std::uint32_t argb) = 0;
    virtual void BeginScene() = 0;
    virtual void BeginBatch() = 0;
    // One textured quad. src is in texels and may reach past the texture or be
    // negative (sampling is clamped to the edge texels); an empty or inverted
    // src draws nothing. dst holds the back-buffer positions of src's corners
    // (left,top), (right,top), (right,bottom), (left,bottom). The texture's
    // colours are kept, its alpha is multiplied by alpha / 255; bilinear
    // filtering, straight alpha blending.
    virtual void DrawQuad(TextureId texture, const IntRect& src, const Point2 dst[4], std::uint8_t alpha) = 0;
    // Text in the open font, wrapped between words at rect's right edge (a
    // word longer than the line stays whole) and at line breaks, clipped to
    // rect. Untransformed.
    virtual void DrawText(const std::string& text, const IntRect& rect, std::uint32_t argb) = 0;
    virtual void EndBatch() = 0;
    virtual void EndScene() = 0;
    // Shows the back buffer stretched over the whole client area; immediate.
    virtual void Present() = 0;

    // ---- input --------------------------------------------------------
    // Permission for creation steps without a real counterpart (see Step).
    virtual bool Permits(Step step, InputUnit unit) = 0;
    // The current keyboard: 256 bytes indexed by DirectInput key code, bit 7
    // set = down. False when the read fails (the caller keeps its last state).
    virtual bool ReadKeyboard(std::uint8_t keys[256]) = 0;
    // The current mouse buttons: byte 0 bit 7 = left button down.
    virtual bool ReadMouseButtons(std::uint8_t buttons[4]) = 0;

    // ---- failures -----------------------------------------------------
    // The machine's own words for why the last of OpenVideo, CreateWindow,
    // CreateRenderer and CreateSpriteBatch that answered false failed; "" when
    // it gave none. Those calls print nothing themselves: the start-up tells
    // what failed, once, with these words (GetLastError, FormatMessageA).
    virtual std::string LastFailure() { return ""; }

    // ---- process ------------------------------------------------------
    // crt::exit: runs the exit-time destructors (crt::RunAtExit), shuts the
    // device down and ends the process with code. The fake throws
    // fake::ExitRequested instead, leaving the destructors to the test.
    [[noreturn]] virtual void Exit(int code) = 0;
    // Frees whatever the device still holds (window, renderer, fonts).
    virtual void Shutdown() = 0;
};

// The device in use. Set once by main() or by a test fixture.
Device& device();
void SetDevice(Device* device);

// Device::MakeTextureAhead of the device in use; false without one.
bool MakeTextureAhead();

}  // namespace platform

// The test double of the device: a virtual clock, scripted input, a record of
// every call that shows on screen, and a failure switch for every creation
// step. Nothing here touches a real window or file but LoadTexture, which
// falls back to reading a PNG's size from disk for paths not declared.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device.h"

namespace fake {

// Thrown by Exit: the game asked to end the process.
struct ExitRequested : std::runtime_error {
    explicit ExitRequested(int c) : std::runtime_error("exit requested"), code(c) {}
    int code;
};

// What can be made to fail.
enum class Fail {
    Window,
    Direct3D,
    Device,
    SpriteBatch,
    Font,
    DirectInputObject,
    InputDevice,
    CooperativeLevel,
    DataFormat,
    Acquire,
    DeviceStateRead,
    DisplayModes,  // the full-screen mode list is empty
    CheckDeviceType,
    CheckDepthFormat,
    DeviceCaps,
};

struct DrawCall {
    std::string path;  // the texture's file path ("" for a texture not from a file)
    platform::IntRect src;
    platform::Point2 dst[4];
    std::uint8_t alpha = 0;
};

struct TextCall {
    std::string text;
    platform::IntRect rect;
    std::uint32_t argb = 0;
};

struct PrefetchBatch {
    platform::PrefetchId id = 0;
    std::vector<std::string> paths;
};

struct MessageBoxCall {
    std::string text;
    std::string caption;
    bool error = false;
};

class FakeDevice : public platform::Device {
public:
    FakeDevice();
    ~FakeDevice() override;

    // ---- scripting -----------------------------------------------------
    void SetTicks(std::uint32_t ticks) { ticks_ = ticks; }
    void AdvanceTicks(std::uint32_t ms) { ticks_ += ms; }
    // Each Ticks() reading advances the clock by this much (0: frozen).
    void SetTickStep(std::uint32_t ms) { tickStep_ = ms; }

    void SetKey(int dik, bool down) { keys_[dik & 0xFF] = down ? 0x80 : 0; }
    void SetLeftButton(bool down) { buttons_[0] = down ? 0x80 : 0; }
    void SetFocus(bool focus) { focus_ = focus; }
    void QueueEvent(const platform::DeviceEvent& e) { events_.push_back(e); }
    void QueueMouseMove(int x, int y);
    void QueueClose();

    void SetFailure(Fail what, bool fail = true);
    // Makes only the given unit's input step fail.
    void SetInputFailure(Fail what, platform::InputUnit unit, bool fail = true);
    // Declares a picture at path (as the game names it after MapDataPath).
    void AddImage(const std::string& path, int width, int height);
    void SetDisplayModes(std::vector<platform::DisplayMode> modes) { modes_ = std::move(modes); }
    // What LastFailure answers ("" unless set).
    void SetFailureText(std::string text) { failureText_ = std::move(text); }

    // ---- what happened -------------------------------------------------
    // Every call in order, a word each: "CreateWindow", "ShowWindow",
    // "Clear", "BeginScene", "BeginBatch", "Draw", "Text", "EndBatch",
    // "EndScene", "Present", "LoadTexture <path>", "ReleaseTexture <path>",
    // "MessageBox", "OpenVideo", "CreateRenderer", "CreateSpriteBatch",
    // "OpenFont", "ReleaseRenderer", "DestroyWindow", "Shutdown",
    // "PrefetchTextures <batch id>", "EndPrefetch <batch id>", and
    // "Input <step> keyboard|mouse" for each input creation step asked for
    // (DirectInputObject, InputDevice, CooperativeLevel, DataFormat, Acquire).
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<DrawCall>& draws() const { return draws_; }
    const std::vector<TextCall>& texts() const { return texts_; }
    const std::vector<MessageBoxCall>& messageBoxes() const { return messageBoxes_; }
    int presents() const { return presents_; }
    int textureLoads() const { return textureLoads_; }
    int liveTextures() const { return static_cast<int>(textures_.size()); }
    // The file a live texture was loaded from ("" for none).
    std::string texturePath(platform::TextureId texture) const;
    int keyboardReads() const { return keyboardReads_; }
    int mouseReads() const { return mouseReads_; }
    bool windowVisible() const { return windowVisible_; }
    bool windowCreated() const { return windowCreated_; }
    bool rendererFullscreen() const { return fullscreen_; }
    const platform::DisplayMode& rendererMode() const { return mode_; }
    bool systemCursorShown() const { return cursorShown_; }
    // Every prefetch batch begun, with its paths, in order.
    const std::vector<PrefetchBatch>& prefetches() const { return prefetches_; }
    int openPrefetches() const { return static_cast<int>(openPrefetches_.size()); }
    // LoadTexture paths that no open batch had left to give.
    const std::vector<std::string>& loadsNotPrefetched() const { return loadsNotPrefetched_; }
    // Forgets the records (not the state): for looking at one frame.
    void ClearRecords();
    // Off: the frame calls (Clear to Present) record nothing, so that a
    // frame costs what the game spends on it; frames are still counted.
    void SetRecording(bool on) { recording_ = on; }
    // The draws of the last presented frame (between its Clear and Present).
    std::vector<DrawCall> LastFrameDraws() const;
    // Called inside ShowMessageBox, as if the user did something while the
    // modal box was up (then dismissed it).
    void OnMessageBox(std::function<void()> fn) { onMessageBox_ = std::move(fn); }
    // Called after every Present with the number of frames presented so far:
    // a test schedules what the user does between frames.
    void OnPresent(std::function<void(int)> fn) { onPresent_ = std::move(fn); }
    // Answers MakeTextureAhead (unset: nothing to make).
    void OnMakeTextureAhead(std::function<bool()> fn) { onMakeTextureAhead_ = std::move(fn); }

    // ---- platform::Device ----------------------------------------------
    std::uint32_t Ticks() override;
    bool CreateWindow(const char* caption, int x, int y, int width, int height) override;
    void ShowWindow() override;
    void DestroyWindow() override;
    bool PollEvent(platform::DeviceEvent& out) override;
    bool HasFocus() override { return focus_; }
    void ShowSystemCursor(bool show) override { cursorShown_ = show; }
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
    bool FileExists(const std::string& path) override;
    platform::PrefetchId BeginTexturePrefetch(const std::vector<std::string>& paths) override;
    void EndTexturePrefetch(platform::PrefetchId batch) override;
    bool MakeTextureAhead() override { return onMakeTextureAhead_ && onMakeTextureAhead_(); }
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
    bool ReadKeyboard(std::uint8_t keys[256]) override;
    bool ReadMouseButtons(std::uint8_t buttons[4]) override;
    std::string LastFailure() override { return failureText_; }
    [[noreturn]] void Exit(int code) override;
    void Shutdown() override;

    std::string fontFace;  // the face asked for
    int fontHeight = 0;

private:
    void Record(const char* call);
    bool Fails(Fail what) const { return failures_.count(what) != 0; }
    bool FailsFor(Fail what, platform::InputUnit unit) const;

    std::uint32_t ticks_ = 1000;
    std::uint32_t tickStep_ = 0;
    std::uint8_t keys_[256] = {};
    std::uint8_t buttons_[4] = {};
    bool focus_ = true;
    std::deque<platform::DeviceEvent> events_;
    std::set<Fail> failures_;
    std::set<std::pair<Fail, int>> unitFailures_;
    std::map<std::string, std::pair<int, int>> images_;
    std::map<platform::TextureId, std::string> textures_;
    platform::TextureId nextTexture_ = 1;
    std::vector<platform::DisplayMode> modes_;
    // The paths each open batch has not given to a load yet.
    std::map<platform::PrefetchId, std::vector<std::string>> openPrefetches_;
    platform::PrefetchId nextPrefetch_ = 1;
    std::vector<PrefetchBatch> prefetches_;
    std::vector<std::string> loadsNotPrefetched_;
    std::string failureText_;
    bool recording_ = true;

    std::vector<std::string> calls_;
    std::vector<DrawCall> draws_;
    std::vector<TextCall> texts_;
    std::vector<MessageBoxCall> messageBoxes_;
    std::vector<DrawCall> frameDraws_;
    std::vector<DrawCall> lastFrameDraws_;
    std::function<void()> onMessageBox_;
    std::function<void(int)> onPresent_;
    std::function<bool()> onMakeTextureAhead_;
    int presents_ = 0;
    int textureLoads_ = 0;
    int keyboardReads_ = 0;
    int mouseReads_ = 0;
    bool windowCreated_ = false;
    bool windowVisible_ = false;
    bool fullscreen_ = false;
    platform::DisplayMode mode_;
    bool cursorShown_ = true;
};

}  // namespace fake

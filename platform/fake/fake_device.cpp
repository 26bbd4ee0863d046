/*
 * Answers the device calls from scripted state and logs what was asked, so that a test can drive
 * the game and then inspect it. Creation steps and input reads consult the failure switches, while
 * window, texture and prefetch calls go into one ordered log. Within a frame, Clear empties the
 * gathered draws, DrawQuad adds to them and Present publishes them as the last frame. Loads are
 * also matched against the open prefetch batches, which shows whether a picture was announced
 * before it was needed.
 */
#include "platform/fake/fake_device.h"

#include <algorithm>
#include <cstring>

#include "platform/png_header.h"

namespace fake {

FakeDevice::FakeDevice() = default;
FakeDevice::~FakeDevice() = default;

void FakeDevice::QueueMouseMove(int x, int y) {
    platform::DeviceEvent e;
    e.type = platform::DeviceEvent::MouseMove;
    e.x = x;
    e.y = y;
    events_.push_back(e);
}

void FakeDevice::QueueClose() {
    platform::DeviceEvent e;
    e.type = platform::DeviceEvent::CloseRequested;
    events_.push_back(e);
}

// A switch stays on until it is turned off, so repeated attempts fail too.
void FakeDevice::SetFailure(Fail what, bool fail) {
    if (fail) {
        failures_.insert(what);
    } else {
        failures_.erase(what);
    }
}

void FakeDevice::SetInputFailure(Fail what, platform::InputUnit unit, bool fail) {
    const auto key = std::make_pair(what, static_cast<int>(unit));
    if (fail) {
        unitFailures_.insert(key);
    } else {
        unitFailures_.erase(key);
    }
}

// The general switch and the per-unit one are separate: clearing one leaves the other in force.
bool FakeDevice::FailsFor(Fail what, platform::InputUnit unit) const {
    return Fails(what) || unitFailures_.count(std::make_pair(what, static_cast<int>(unit))) != 0;
}

void FakeDevice::AddImage(const std::string& path, int width, int height) { images_[path] = {width, height}; }

// Counters, live textures, open prefetch batches and the last frame's draws survive this.
void FakeDevice::ClearRecords() {
    calls_.clear();
    prefetches_.clear();
    loadsNotPrefetched_.clear();
    draws_.clear();
    texts_.clear();
    messageBoxes_.clear();
}

std::vector<DrawCall> FakeDevice::LastFrameDraws() const { return lastFrameDraws_; }

std::string FakeDevice::texturePath(platform::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? std::string() : it->second;
}

// The reading is taken before the step: from 1000 with a step of 16, successive calls answer 1000,
// 1016, 1032.
std::uint32_t FakeDevice::Ticks() {
    const std::uint32_t now = ticks_;
    ticks_ += tickStep_;
    return now;
}

bool FakeDevice::CreateWindow(const char*, int, int, int, int) {
    // Logged before the failure check, so a refused attempt shows in the record as well.
    calls_.push_back("CreateWindow");
    if (Fails(Fail::Window)) {
        return false;
    }
    windowCreated_ = true;
    return true;
}

void FakeDevice::ShowWindow() {
    calls_.push_back("ShowWindow");
    windowVisible_ = true;
}

void FakeDevice::DestroyWindow() {
    calls_.push_back("DestroyWindow");
    // windowCreated_ is left set, so it tells that a window was made at some time, not that one
    // still exists.
    windowVisible_ = false;
}

bool FakeDevice::PollEvent(platform::DeviceEvent& out) {
    if (events_.empty()) {
        return false;
    }
    out = events_.front();
    events_.pop_front();
    return true;
}

// The box is recorded before the callback runs, so the callback can already find it in
// messageBoxes(). Both strings are copied and must not be null.
void FakeDevice::ShowMessageBox(const char* text, const char* caption, bool error) {
    calls_.push_back("MessageBox");
    messageBoxes_.push_back({text, caption, error});
    if (onMessageBox_) {
        onMessageBox_();
    }
}

bool FakeDevice::OpenVideo() {
    calls_.push_back("OpenVideo");
    return !Fails(Fail::Direct3D);
}

// The switch affects only the count; GetDisplayMode still answers from the scripted list.
int FakeDevice::DisplayModeCount() { return Fails(Fail::DisplayModes) ? 0 : static_cast<int>(modes_.size()); }

bool FakeDevice::GetDisplayMode(int index, platform::DisplayMode& out) {
    if (index < 0 || index >= static_cast<int>(modes_.size())) {
        return false;
    }
    out = modes_[static_cast<size_t>(index)];
    return true;
}

bool FakeDevice::CreateRenderer(bool fullscreen, const platform::DisplayMode& mode) {
    calls_.push_back("CreateRenderer");
    if (Fails(Fail::Device)) {
        return false;
    }
    fullscreen_ = fullscreen;
    mode_ = mode;
    return true;
}

void FakeDevice::ReleaseRenderer() { calls_.push_back("ReleaseRenderer"); }

bool FakeDevice::CreateSpriteBatch() {
    calls_.push_back("CreateSpriteBatch");
    return !Fails(Fail::SpriteBatch);
}

bool FakeDevice::OpenFont(const char* face, int pixelHeight) {
    calls_.push_back("OpenFont");
    if (Fails(Fail::Font)) {
        return false;
    }
    fontFace = face;
    fontHeight = pixelHeight;
    return true;
}

platform::TextureId FakeDevice::LoadTexture(const std::string& path, int& width, int& height) {
    calls_.push_back("LoadTexture " + path);
    bool prefetched = false;
    // Batch ids rise, so walking the map backwards tries the newest batch first. Each listed path
    // serves one load: if batches 1 and 2 both name a picture once, the first load takes it from
    // 2, the second from 1, and a third counts as not prefetched.
    for (auto it = openPrefetches_.rbegin(); it != openPrefetches_.rend() && !prefetched; ++it) {
        std::vector<std::string>& left = it->second;
        auto named = std::find(left.begin(), left.end(), path);
        if (named != left.end()) {
            left.erase(named);
            prefetched = true;
        }
    }
    // Noted before the picture is looked up, so a load that then fails is listed too.
    if (!prefetched) {
        loadsNotPrefetched_.push_back(path);
    }
    // A declared size wins over a file on disk with the same path.
    auto it = images_.find(path);
    if (it != images_.end()) {
        width = it->second.first;
        height = it->second.second;
    } else if (!platform::ReadPngSize(path, width, height)) {
        // 0 means failure and is not a live texture's id, as numbering starts at 1. A failed load
        // does not count in textureLoads_.
        return 0;
    }
    ++textureLoads_;
    // Loading the same path twice gives two ids, and each needs its own release.
    const platform::TextureId id = nextTexture_++;
    textures_[id] = path;
    return id;
}

bool FakeDevice::FileExists(const std::string& path) {
    return images_.count(path) != 0 || platform::Device::FileExists(path);
}

void FakeDevice::ReleaseTexture(platform::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        // A second release of the same id lands here, so a test can see it in the log.
        calls_.push_back("ReleaseTexture <unknown>");
        return;
    }
    calls_.push_back("ReleaseTexture " + it->second);
    textures_.erase(it);
}

platform::PrefetchId FakeDevice::BeginTexturePrefetch(const std::vector<std::string>& paths) {
    const platform::PrefetchId id = nextPrefetch_++;
    calls_.push_back("PrefetchTextures " + std::to_string(id));
    // This copy keeps the full list for the record, while the one in openPrefetches_ shrinks as
    // LoadTexture uses it up.
    prefetches_.push_back({id, paths});
    openPrefetches_[id] = paths;
    return id;
}

void FakeDevice::EndTexturePrefetch(platform::PrefetchId batch) {
    calls_.push_back("EndPrefetch " + std::to_string(batch));
    // Paths still unused go with the batch, and later loads of them count as not prefetched.
    openPrefetches_.erase(batch);
}

void FakeDevice::Clear(std::uint32_t) {
    if (recording_) {
        calls_.push_back("Clear");
        // draws_ is not touched: it gathers across frames until ClearRecords.
        frameDraws_.clear();
    }
}

void FakeDevice::BeginScene() { Record("BeginScene"); }
void FakeDevice::BeginBatch() { Record("BeginBatch"); }

void FakeDevice::Record(const char* call) {
    if (recording_) {
        calls_.push_back(call);
    }
}

void FakeDevice::DrawQuad(platform::TextureId texture, const platform::IntRect& src, const platform::Point2 dst[4],
                          std::uint8_t alpha) {
    if (!recording_) {
        return;
    }
    calls_.push_back("Draw");
    DrawCall d;
    auto it = textures_.find(texture);
    // The path is looked up now, so the record still names the picture after the texture is
    // released.
    d.path = it == textures_.end() ? std::string() : it->second;
    d.src = src;
    for (int i = 0; i < 4; ++i) {
        d.dst[i] = dst[i];
    }
    d.alpha = alpha;
    draws_.push_back(d);
    frameDraws_.push_back(d);
}

void FakeDevice::DrawText(const std::string& text, const platform::IntRect& rect, std::uint32_t argb) {
    if (!recording_) {
        return;
    }
    calls_.push_back("Text");
    texts_.push_back({text, rect, argb});
}

void FakeDevice::EndBatch() { Record("EndBatch"); }
void FakeDevice::EndScene() { Record("EndScene"); }

void FakeDevice::Present() {
    // Counted with recording off too, when the last frame's draws stay as they were.
    ++presents_;
    if (recording_) {
        calls_.push_back("Present");
        lastFrameDraws_ = frameDraws_;
    }
    // Runs last, so the callback sees the finished frame in LastFrameDraws.
    if (onPresent_) {
        onPresent_(presents_);
    }
}

bool FakeDevice::Permits(platform::Step step, platform::InputUnit unit) {
    // Indexed by the step's value, so the names must keep the order of platform::Step, and a new
    // input step needs a name here.
    static const char* const kInputSteps[] = {"DirectInputObject", "InputDevice", "CooperativeLevel", "DataFormat",
                                              "Acquire"};
    if (step <= platform::Step::Acquire) {  // the input steps come first
        calls_.push_back(std::string("Input ") + kInputSteps[static_cast<int>(step)] +
                         (unit == platform::InputUnit::Keyboard ? " keyboard" : " mouse"));
    }
    switch (step) {
        case platform::Step::DirectInputObject:
            return !FailsFor(Fail::DirectInputObject, unit);
        case platform::Step::InputDevice:
            return !FailsFor(Fail::InputDevice, unit);
        case platform::Step::CooperativeLevel:
            return !FailsFor(Fail::CooperativeLevel, unit);
        case platform::Step::DataFormat:
            return !FailsFor(Fail::DataFormat, unit);
        case platform::Step::Acquire:
            return !FailsFor(Fail::Acquire, unit);
        case platform::Step::CheckDeviceType:
            return !Fails(Fail::CheckDeviceType);
        case platform::Step::CheckDepthFormat:
            return !Fails(Fail::CheckDepthFormat);
        case platform::Step::DeviceCaps:
            return !Fails(Fail::DeviceCaps);
    }
    // A step without a case above is allowed.
    return true;
}

bool FakeDevice::ReadKeyboard(std::uint8_t keys[256]) {
    // Failed reads count as well, and they leave the caller's array unwritten.
    ++keyboardReads_;
    if (FailsFor(Fail::DeviceStateRead, platform::InputUnit::Keyboard)) {
        return false;
    }
    // The size comes from the member array; the parameter is really a pointer, so its sizeof would
    // be wrong.
    std::memcpy(keys, keys_, sizeof(keys_));
    return true;
}

bool FakeDevice::ReadMouseButtons(std::uint8_t buttons[4]) {
    ++mouseReads_;
    if (FailsFor(Fail::DeviceStateRead, platform::InputUnit::Mouse)) {
        return false;
    }
    std::memcpy(buttons, buttons_, sizeof(buttons_));
    return true;
}

// Throwing keeps the promise not to return while letting the test catch the exit and read its
// code.
void FakeDevice::Exit(int code) { throw ExitRequested(code); }

void FakeDevice::Shutdown() { calls_.push_back("Shutdown"); }

}  // namespace fake

// The device's own behaviour around the drawing: textures, presentation,
// events, text, message boxes, time and the end of the process.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/crt.h"
#include "platform/dinput.h"
#include "sdl_fixture.h"

namespace {

using platform::DeviceEvent;
using platform::IntRect;
using platform::Point2;
using sdltest::Near;
using sdltest::Rgb;
using sdltest::RgbOf;

// Corners go clockwise on screen from the top left, as y grows downwards. x1 and y1 are the far
// edges, so (0, 0, 40, 40) covers pixels 0 to 39 both ways.
void Quad(float x0, float y0, float x1, float y1, Point2 out[4]) {
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}

using SdlDevice = sdltest::SdlDeviceTest;

TEST_F(SdlDevice, TextureHasTheImagesOwnSizeAndAlpha) {
    const std::string path = sdltest::WritePng("half_green.png", 37, 5, [](int, int) { return 0x8000FF00u; });
    int w = 0, h = 0;
    const platform::TextureId tex = device->LoadTexture(path, w, h);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 5);

    // The grey is 64 in each channel. Alpha 128 leaves about half of it, 64 * 127 / 255 = 32, and
    // adds 128 of green, which makes the expected (32, 160, 32). Pixel (185, 25) is the middle of
    // the quad.
    device->Clear(0xFF404040);
    Point2 dst[4];
    Quad(0, 0, 370, 50, dst);
    device->DrawQuad(tex, {0, 0, 37, 5}, dst, 255);
    // The file's alpha 128 blends as the draw's alpha would.
    EXPECT_TRUE(Near(RgbOf(Pixel(185, 25)), Rgb{32, 160, 32}, 3));
}

// What the decoding threads free, the next load takes again: a thread's
// blocks come from the one arena of the game's thread, not from one of its
// own (glibc's report lists each arena as a heap).
TEST_F(SdlDevice, OtherThreadsAllocateFromTheGameThreadsArena) {
    void* block = nullptr;
    // 64 KiB is below glibc's default mmap threshold of 128 KiB, so the block comes from an arena
    // rather than from a mapping of its own. It is freed after the report has been taken.
    std::thread([&block] { block = std::malloc(64 * 1024); }).join();
    char* report = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&report, &size);
    ASSERT_NE(out, nullptr);
    malloc_info(0, out);
    // Closing the stream is what makes report and size final; the buffer then belongs to the test,
    // which frees it once the text is copied.
    std::fclose(out);
    const std::string xml(report, size);
    std::free(report);
    std::free(block);
    EXPECT_NE(xml.find("<heap nr=\"0\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<heap nr=\"1\">"), std::string::npos) << xml;
}

TEST_F(SdlDevice, UnreadableImagesGiveNoTexture) {
    // The process id keeps test processes that run side by side from writing the same file.
    const std::string notPng = testing::TempDir() + std::to_string(getpid()) + "_not_a_picture.png";
    std::FILE* f = std::fopen(notPng.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("hello", f);
    std::fclose(f);
    sdltest::WrittenFiles().push_back(notPng);
    // Three ways to fail: a file that does not exist, one that exists but is no image, and an
    // empty path.
    for (const std::string& path : {testing::TempDir() + "missing.png", notPng, std::string()}) {
        // The -1 values show that a failed load leaves the caller's width and height untouched.
        int w = -1, h = -1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(device->LoadTexture(path, w, h), 0u) << path;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w, -1);
        EXPECT_EQ(h, -1);
        // One newline means one line of report for a failed load, neither silence nor a cascade of
        // messages.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_EQ(device->LiveTextures(), 0);
}

TEST_F(SdlDevice, ReleasedTexturesAreGoneAndUnknownOnesIgnored) {
    const std::string path = sdltest::WritePng("white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    int w = 0, h = 0;
    const platform::TextureId a = device->LoadTexture(path, w, h);
    // Loading the same path twice gives two independent textures, so releasing one must not take
    // the picture away from the holder of the other.
    const platform::TextureId b = device->LoadTexture(path, w, h);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(device->LiveTextures(), 2);
    device->ReleaseTexture(a);
    // A second release of the same id, the null id 0 and an id never handed out must all leave the
    // count alone: it goes from 2 to 1 through the first release and stays there.
    device->ReleaseTexture(a);
    device->ReleaseTexture(0);
    device->ReleaseTexture(12345);
    EXPECT_EQ(device->LiveTextures(), 1);

    // A released texture draws nothing.
    device->Clear(0xFF000000);
    Point2 dst[4];
    Quad(0, 0, 40, 40, dst);
    device->DrawQuad(a, {0, 0, 4, 4}, dst, 255);
    EXPECT_EQ(RgbOf(Pixel(20, 20)).r, 0);
    // Pixel has already been asked once in this test, so Reread comes before the next question for
    // the answer to show the new draw.
    Reread();
    device->DrawQuad(b, {0, 0, 4, 4}, dst, 255);
    EXPECT_EQ(RgbOf(Pixel(20, 20)).r, 255);

    // Shutdown frees the rest; whatever is released afterwards is ignored.
    device->Shutdown();
    EXPECT_EQ(device->LiveTextures(), 0);
    device->ReleaseTexture(b);
    // Shutdown may be called again after it has already run.
    device->Shutdown();
}

TEST_F(SdlDevice, ReleasingTheRendererFreesItsTexturesButKeepsTheWindow) {
    const std::string path = sdltest::WritePng("white.png", 4, 4, [](int, int) { return 0xFFFFFFFFu; });
    int w = 0, h = 0;
    const platform::TextureId tex = device->LoadTexture(path, w, h);
    ASSERT_NE(tex, 0u);
    device->ReleaseRenderer();
    EXPECT_EQ(device->LiveTextures(), 0);
    std::vector<std::uint32_t> pixels;
    EXPECT_FALSE(device->ReadBackBuffer(pixels));
    // The window outlives its renderer: SDL still finds it under the same id, while the textures
    // are gone and the back buffer can no longer be read.
    EXPECT_NE(SDL_GetWindowFromID(device->WindowId()), nullptr);
    // Late releases and frame calls find nothing to do.
    device->ReleaseTexture(tex);
    device->Clear(0);
    device->Present();
}

class SdlPresent : public sdltest::SdlDeviceTest {
protected:
    void SetUp() override {
        sdltest::SdlDeviceTest::SetUp();
        // The check comes after the base SetUp, which prepares the fixture. A skip raised in SetUp
        // keeps the test body from running.
        if (!SoftwareRenderer()) {
            GTEST_SKIP() << "reads the window's surface, which only the software renderer draws into";
        }
    }
    // The window's pixels, once what was asked of the renderer is done; the
    // software renderer draws into the window's surface.
    std::uint32_t WindowPixel(int x, int y) {
        SDL_Window* window = SDL_GetWindowFromID(device->WindowId());
        // SDL may hold draw commands back in a batch. Without the flush the surface could still
        // show the state before the last draw.
        SDL_RenderFlush(SDL_GetRenderer(window));
        SDL_Surface* s = SDL_GetWindowSurface(window);
        EXPECT_NE(s, nullptr);
        // A gtest ASSERT can't be used in a function that returns a value, so the null surface is
        // reported by the EXPECT above and left by hand here.
        if (!s) {
            return 0;
        }
        std::uint32_t pixel = 0;
        // Blitting the one pixel into an ARGB8888 surface converts it from whatever format the
        // window has, so the tests can compare plain 0xRRGGBB numbers.
        SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from{x, y, 1, 1};
        SDL_BlitSurface(s, &from, one, nullptr);
        pixel = *static_cast<std::uint32_t*>(one->pixels);
        SDL_FreeSurface(one);
        // Alpha is cut off, since it says nothing about what the window shows.
        return pixel & 0xFFFFFF;
    }
    // Clears to transparent black and covers x from 0 to 399 with red, so the right half keeps
    // alpha 0. A failed ASSERT in here leaves this helper alone, not the test that called it.
    void RedLeftHalf() {
        const std::string path = sdltest::WritePng("red.png", 2, 2, [](int, int) { return 0xFFFF0000u; });
        int w = 0, h = 0;
        const platform::TextureId tex = device->LoadTexture(path, w, h);
        ASSERT_NE(tex, 0u);
        device->Clear(0);
        Point2 dst[4];
        Quad(0, 0, 400, 600, dst);
        device->DrawQuad(tex, {0, 0, 2, 2}, dst, 255);
    }
};

TEST_F(SdlPresent, CopiesTheBufferWithoutBlending) {
    device->ShowWindow();
    // White goes in first so that anything of the old frame left showing through is told apart
    // from black.
    device->Clear(0xFFFFFFFF);
    device->Present();
    ASSERT_EQ(WindowPixel(600, 300), 0xFFFFFFu);
    // Where nothing was drawn the buffer is black with alpha 0, and the
    // window must show that black, not keep the white under it.
    RedLeftHalf();
    device->Present();
    EXPECT_EQ(WindowPixel(200, 300), 0xFF0000u);
    EXPECT_EQ(WindowPixel(600, 300), 0x000000u);
}

// At 800x600 the frame is drawn into the window itself: it is there before
// Present, which copies nothing over it. In a resized window it is drawn
// aside and only Present stretches it in.
TEST_F(SdlPresent, DrawsIntoTheWindowItselfOnlyAtItsOwnSize) {
    device->ShowWindow();
    device->Clear(0xFFFFFFFF);
    device->Present();
    RedLeftHalf();
    EXPECT_EQ(WindowPixel(200, 300), 0xFF0000u);
    EXPECT_EQ(WindowPixel(600, 300), 0x000000u);
    device->Present();
    EXPECT_EQ(WindowPixel(200, 300), 0xFF0000u);

    SDL_SetWindowSize(SDL_GetWindowFromID(device->WindowId()), 400, 150);
    platform::DeviceEvent e;
    // Draining the queue lets the device meet the resize before the next frame is drawn.
    while (device->PollEvent(e)) {
    }
    device->Clear(0xFFFFFFFF);
    device->Present();
    // x = 50 lies in the left half of the 400 pixel wide window, where the red will come. White
    // has to be there first, or the next check would prove nothing.
    ASSERT_EQ(WindowPixel(50, 75), 0xFFFFFFu);
    RedLeftHalf();
    // Still white after the red was drawn: the frame is being kept aside until Present.
    EXPECT_EQ(WindowPixel(50, 75), 0xFFFFFFu);
    device->Present();
    EXPECT_EQ(WindowPixel(50, 75), 0xFF0000u);
}

TEST_F(SdlPresent, StretchesOverAResizedWindowWithoutBars) {
    device->ShowWindow();
    SDL_SetWindowSize(SDL_GetWindowFromID(device->WindowId()), 400, 150);
    platform::DeviceEvent e;
    while (device->PollEvent(e)) {
    }
    RedLeftHalf();
    device->Present();
    // Letterboxing would leave black bars left and right of a 200x150 picture.
    EXPECT_EQ(WindowPixel(5, 75), 0xFF0000u);
    // The middle of the 800 wide picture falls on x = 200 in the 400 wide window. The points at
    // 190 and 210 lie close on either side of it, one near the top and one near the bottom, so
    // both axes must be filled.
    EXPECT_EQ(WindowPixel(190, 5), 0xFF0000u);
    EXPECT_EQ(WindowPixel(210, 145), 0x000000u);
    EXPECT_EQ(WindowPixel(395, 75), 0x000000u);
}

// ---- events ---------------------------------------------------------------

struct EventCase {
    // Doubles as the name of the generated test, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    // The size given to the window before the event; the ratio of 800x600 to it is the scale under
    // test.
    int clientW, clientH;
    Uint32 sdlType;
    // The position in window pixels, as SDL reports it.
    int x, y;
    Uint8 button;
    // When false, the type and the position that follow are not looked at.
    bool delivered;
    DeviceEvent::Type type;
    // The expected position in the 800x600 back buffer.
    int bx, by;
};

// gtest finds this by argument-dependent lookup and prints the case's name in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class SdlEvents : public sdltest::SdlDeviceTest, public testing::WithParamInterface<EventCase> {};

TEST_P(SdlEvents, PointerEventsArriveInBackBufferPixels) {
    const EventCase& c = GetParam();
    SDL_SetWindowSize(SDL_GetWindowFromID(device->WindowId()), c.clientW, c.clientH);
    DeviceEvent e;
    // Takes out whatever the window's creation and resizing queued, so that the next poll can meet
    // nothing but the event pushed below.
    while (device->PollEvent(e)) {
    }
    SDL_Event sdlEvent{};
    sdlEvent.type = c.sdlType;
    // SDL_Event is a union and the motion and button structs are laid out differently, so the
    // coordinates must be written through the member that matches the type.
    if (c.sdlType == SDL_MOUSEMOTION) {
        sdlEvent.motion.windowID = device->WindowId();
        sdlEvent.motion.x = c.x;
        sdlEvent.motion.y = c.y;
    } else {
        sdlEvent.button.windowID = device->WindowId();
        sdlEvent.button.button = c.button;
        sdlEvent.button.x = c.x;
        sdlEvent.button.y = c.y;
    }
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error.
    ASSERT_EQ(SDL_PushEvent(&sdlEvent), 1);
    ASSERT_EQ(device->PollEvent(e), c.delivered);
    if (c.delivered) {
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.x, c.bx);
        EXPECT_EQ(e.y, c.by);
    }
    // One pushed event gives at most one device event; a dropped one leaves nothing behind either.
    EXPECT_FALSE(device->PollEvent(e));
}

// Positions scale by back buffer over window on each axis: 800 in a 1600 wide window gives 400,
// 450 in a 900 high one gives 300, and 399 in a 400 wide one gives 798. In an 800 wide window x =
// 800 is the first position outside, which is why that move is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlEvents,
    testing::Values(
        EventCase{"MoveUnscaled", 800, 600, SDL_MOUSEMOTION, 123, 456, 0, true, DeviceEvent::MouseMove, 123, 456},
        EventCase{"MoveInLargerWindow", 1600, 900, SDL_MOUSEMOTION, 800, 450, 0, true, DeviceEvent::MouseMove, 400,
                  300},
        EventCase{"MoveInSmallerWindow", 400, 300, SDL_MOUSEMOTION, 399, 299, 0, true, DeviceEvent::MouseMove, 798,
                  598},
        EventCase{"MoveOutsideDropped", 800, 600, SDL_MOUSEMOTION, 800, 100, 0, false, DeviceEvent::MouseMove, 0, 0},
        EventCase{"MoveLeftOfWindowDropped", 800, 600, SDL_MOUSEMOTION, -3, 100, 0, false, DeviceEvent::MouseMove, 0,
                  0},
        EventCase{"LeftDown", 1000, 750, SDL_MOUSEBUTTONDOWN, 500, 375, SDL_BUTTON_LEFT, true,
                  DeviceEvent::LeftButtonDown, 400, 300},
        EventCase{"LeftUp", 800, 600, SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_LEFT, true, DeviceEvent::LeftButtonUp, 10,
                  20},
        EventCase{"LeftUpOutsideDropped", 800, 600, SDL_MOUSEBUTTONUP, 10, 700, SDL_BUTTON_LEFT, false,
                  DeviceEvent::LeftButtonUp, 0, 0},
        EventCase{"RightButtonIgnored", 800, 600, SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT, false,
                  DeviceEvent::LeftButtonDown, 0, 0}),
    [](const testing::TestParamInfo<EventCase>& p) { return p.param.name; });

TEST_F(SdlDevice, EventsOfOtherWindowsAreNotTheGames) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Any id other than the device's own will do; the position itself would be valid in its
    // window.
    motion.motion.windowID = device->WindowId() + 100;
    motion.motion.x = 10;
    motion.motion.y = 10;
    SDL_PushEvent(&motion);
    DeviceEvent e;
    EXPECT_FALSE(device->PollEvent(e));
}

TEST_F(SdlDevice, KeyDownCarriesTheDirectInputCode) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = device->WindowId();
    // The keypad's Enter has a DirectInput code of its own, apart from the main Enter key's, so a
    // translation that merged the two would fail here.
    key.key.keysym.scancode = SDL_SCANCODE_KP_ENTER;
    SDL_PushEvent(&key);
    DeviceEvent e;
    ASSERT_TRUE(device->PollEvent(e));
    EXPECT_EQ(e.type, DeviceEvent::KeyDown);
    EXPECT_EQ(e.key, DIK_NUMPADENTER);
}

TEST_F(SdlDevice, ClosingTheWindowIsOneCloseRequest) {
    // SDL tells a closed last window twice: as the window's close and as quit.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = device->WindowId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    DeviceEvent e;
    ASSERT_TRUE(device->PollEvent(e));
    EXPECT_EQ(e.type, DeviceEvent::CloseRequested);
    // The quit that follows the window's close must be swallowed, or the program would be asked to
    // close twice.
    EXPECT_FALSE(device->PollEvent(e));
}

TEST_F(SdlDevice, ADestroyedWindowTellsNothingMore) {
    device->DestroyWindow();
    // SDL gives 0 as the flags of a null window, so this holds whether the window is merely hidden
    // or no longer found under its id.
    EXPECT_FALSE(SDL_GetWindowFlags(SDL_GetWindowFromID(device->WindowId())) & SDL_WINDOW_SHOWN);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = device->WindowId();
    SDL_PushEvent(&motion);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // After the window is gone even the quit event, which belongs to no window, is not passed on.
    SDL_PushEvent(&quit);
    DeviceEvent e;
    EXPECT_FALSE(device->PollEvent(e));
    EXPECT_FALSE(device->HasFocus());
    // Its renderer still takes the frame calls of a program on its way out.
    device->Clear(0);
    device->Present();
}

TEST_F(SdlDevice, WindowIsCreatedHiddenAndShownByShowWindow) {
    SDL_Window* w = SDL_GetWindowFromID(device->WindowId());
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "Quill&Moss");
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE);
    int cw = 0, ch = 0;
    SDL_GetWindowSize(w, &cw, &ch);
    EXPECT_EQ(cw, 800);
    EXPECT_EQ(ch, 600);
    device->ShowWindow();
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
}

TEST_F(SdlDevice, FullScreenIsTakenWhenTheWindowIsShown) {
    SDL_Window* w = SDL_GetWindowFromID(device->WindowId());
    // Creates the renderer anew on the fixture's window, this time for full screen. The window
    // itself must not change yet; the switch belongs to ShowWindow.
    ASSERT_TRUE(device->CreateRenderer(true, platform::DisplayMode{800, 600, 60, true}));
    EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
    testing::internal::CaptureStderr();  // the dummy display may lack 800x600
    device->ShowWindow();
    testing::internal::GetCapturedStderr();
    // SDL's desktop full-screen flag contains this bit too, so either kind of full screen
    // satisfies the check.
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
}

// ---- text -----------------------------------------------------------------

class SdlText : public sdltest::SdlDeviceTest {
protected:
    void SetUp() override {
        sdltest::SdlDeviceTest::SetUp();
        // A fatal failure in SetUp keeps the body from running, so a missing font shows as this
        // one message and not as a row of wrong boxes.
        ASSERT_TRUE(device->OpenFont("Lucida sans", 20)) << "fonts-dejavu-core is needed";
        device->Clear(0xFFFFFFFF);
    }
    // The bounding box of the pixels darker than the white background.
    IntRect Inked() {
        // Starts inside out, with left and top at the far end and right and bottom at 0. Without
        // any ink it stays that way, and right < left tells the caller that nothing was drawn.
        IntRect box{800, 600, 0, 0};
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const Rgb c = RgbOf(Pixel(x, y));
                // Faint antialiased edges, 200 or lighter in all three channels, are not counted
                // as ink.
                if (c.r < 200 || c.g < 200 || c.b < 200) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    // One past the last inked pixel, so that right and bottom compare directly
                    // with the exclusive edges of the rectangles passed to DrawText.
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
            }
        }
        return box;
    }
};

TEST_F(SdlText, FontCellIsAtMostTwentyPixels) {
    EXPECT_FALSE(device->FontFile().empty());
    EXPECT_LE(device->FontLineHeight(), 20);
    EXPECT_GE(device->FontLineHeight(), 17);
}

TEST_F(SdlText, StepNumberLandsInItsRectangle) {
    // The rectangle reaches down to 665, past the 600 lines of the back buffer. The text stays
    // visible because it starts at the top: one line of at most 20 pixels ends by 585.
    device->DrawText("-1234", {50, 565, 150, 665}, 0xFF000000);
    const IntRect box = Inked();
    EXPECT_GE(box.left, 50);
    EXPECT_LE(box.left, 53);
    EXPECT_GE(box.top, 565);
    EXPECT_LT(box.top, 575);
    EXPECT_LE(box.right, 150);
    EXPECT_LE(box.bottom, 585);
}

TEST_F(SdlText, WrapsBetweenWordsOntoTheNextLine) {
    // 30 pixels hold one of the two words but not both. A line is at most 20 high, so ink below
    // 120 must come from a second line, and two lines end by 140.
    device->DrawText("11 22", {100, 100, 130, 200}, 0xFF000000);
    const IntRect box = Inked();
    EXPECT_GE(box.top, 100);
    EXPECT_GT(box.bottom, 120) << "the second word is on a second line";
    EXPECT_LE(box.bottom, 140);
    EXPECT_LE(box.right, 130);
}

TEST_F(SdlText, ALongWordIsClippedAtTheRectangle) {
    // There is no space to wrap at, so the word runs on to the right edge, and the height of 12 is
    // less than a line, so it is cut at the bottom as well.
    device->DrawText("888888888888", {300, 100, 340, 112}, 0xFF000000);
    const IntRect box = Inked();
    // With nothing drawn, left would be 800 and pass the first half; the second half rules that
    // out.
    EXPECT_EQ(box.left >= 300 && box.right > box.left, true);
    EXPECT_EQ(box.right, 340);
    EXPECT_LE(box.bottom, 112);
}

TEST_F(SdlText, TakesItsColourFromArgb) {
    device->DrawText("8", {10, 10, 100, 100}, 0xFFFF0000);
    bool red = false;
    for (int y = 10; y < 30 && !red; ++y) {
        for (int x = 10; x < 30 && !red; ++x) {
            const Rgb c = RgbOf(Pixel(x, y));
            // Edge pixels are mixed with the white background, so the search is for a single pixel
            // inside a stroke that is close to pure red.
            red = c.r > 200 && c.g < 60 && c.b < 60;
        }
    }
    EXPECT_TRUE(red);
}

TEST_F(SdlText, CachedTextDrawsTheSameAndClipIsLiftedAfterwards) {
    device->DrawText("42", {10, 10, 100, 100}, 0xFF000000);
    const IntRect first = Inked();
    // Cleared in between, so the second box measures the second draw alone.
    device->Clear(0xFFFFFFFF);
    device->DrawText("42", {10, 10, 100, 100}, 0xFF000000);
    Reread();
    const IntRect second = Inked();
    EXPECT_EQ(first.left, second.left);
    EXPECT_EQ(first.right, second.right);
    EXPECT_EQ(first.bottom, second.bottom);
    // Pictures drawn after the text are not clipped to its rectangle.
    const std::string path = sdltest::WritePng("black.png", 1, 1, [](int, int) { return 0xFF000000u; });
    int w = 0, h = 0;
    const platform::TextureId tex = device->LoadTexture(path, w, h);
    Point2 dst[4];
    // The quad lies far outside the text's rectangle, which ends at 100; a clip left in force
    // would cut it away completely.
    Quad(500, 500, 510, 510, dst);
    device->DrawQuad(tex, {0, 0, 1, 1}, dst, 255);
    Reread();
    EXPECT_EQ(RgbOf(Pixel(505, 505)).r, 0);
}

// ---- the rest ---------------------------------------------------------------

TEST_F(SdlDevice, ErrorMessageBoxGoesToStderrAndDoesNotBlockHeadless) {
    testing::internal::CaptureStderr();
    device->ShowMessageBox("DirectSound 생성실패[CSound::OnCreate()]", "ERROR", true);
    const std::string err = testing::internal::GetCapturedStderr();
    // Title and text are joined into one line, and the non-ASCII text must come through byte for
    // byte.
    EXPECT_NE(err.find("ERROR: DirectSound 생성실패[CSound::OnCreate()]"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

TEST_F(SdlDevice, DisplayModesOfThePrimaryDisplay) {
    const int count = device->DisplayModeCount();
    ASSERT_GE(count, 1);
    platform::DisplayMode mode;
    ASSERT_TRUE(device->GetDisplayMode(0, mode));
    EXPECT_GT(mode.width, 0);
    EXPECT_GT(mode.height, 0);
    testing::internal::CaptureStderr();
    // Valid indices run from 0 to count - 1, so count itself is the first that must fail.
    EXPECT_FALSE(device->GetDisplayMode(count, mode));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller tells";
    // rfind with position 0 can match at the start alone, so this tests for a prefix.
    EXPECT_EQ(device->LastFailure().rfind("cannot read a display mode: ", 0), 0u) << device->LastFailure();
}

TEST_F(SdlDevice, InputReadsSucceedAndKeepToTheirBytes) {
    std::uint8_t keys[256];
    // 0xAB is neither of the two values accepted below, so a byte that the read left unwritten
    // would be noticed.
    std::fill(keys, keys + 256, 0xAB);
    EXPECT_TRUE(device->ReadKeyboard(keys));
    // As in DirectInput, 0x80 marks a key that is down and 0 one that is up.
    EXPECT_TRUE(std::all_of(keys, keys + 256, [](std::uint8_t k) { return k == 0 || k == 0x80; }));
    std::uint8_t buttons[4] = {0xAB, 0xAB, 0xAB, 0xAB};
    EXPECT_TRUE(device->ReadMouseButtons(buttons));
    EXPECT_TRUE(std::all_of(buttons, buttons + 4, [](std::uint8_t b) { return b == 0 || b == 0x80; }));
    for (platform::Step step : {platform::Step::DirectInputObject, platform::Step::Acquire,
                                platform::Step::CheckDepthFormat, platform::Step::DeviceCaps}) {
        EXPECT_TRUE(device->Permits(step, platform::InputUnit::Mouse));
    }
}

TEST(SdlDeviceTicks, StartOffsetComesFromTheEnvironment) {
    sdltest::UseDummyDrivers();
    // 4294967000 is 296 below 2^32, so the tick count wraps 296 ms after SDL's own clock started.
    setenv("QM_TICK_OFFSET", "4294967000", 1);
    sdl::SdlDevice device;
    // The variable is already gone when Ticks is called, so the device must have taken the offset
    // while it was constructed.
    unsetenv("QM_TICK_OFFSET");
    // Read before Ticks on purpose. The other way round, the difference below could come out as
    // -1, which as an unsigned number is huge.
    const std::uint32_t since = static_cast<std::uint32_t>(SDL_GetTicks64());
    const std::uint32_t ticks = device.Ticks();
    // Close to the wrap: the unsigned difference is the time since SDL began.
    EXPECT_LE(static_cast<std::uint32_t>(ticks - 4294967000u) - since, 50u);
}

TEST(SdlDeviceTicks, ABadOffsetIsToldAndIgnored) {
    sdltest::UseDummyDrivers();
    setenv("QM_TICK_OFFSET", "soon", 1);
    testing::internal::CaptureStderr();
    sdl::SdlDevice device;
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("QM_TICK_OFFSET");
    EXPECT_NE(err.find("QM_TICK_OFFSET"), std::string::npos);
    const std::uint32_t since = static_cast<std::uint32_t>(SDL_GetTicks64());
    // With the offset ignored, the ticks are simply the time since SDL began.
    EXPECT_LE(device.Ticks() - since, 50u);
}

TEST(SdlDeviceLazy, CursorCallBeforeAnyWindowStartsVideo) {
    sdltest::UseDummyDrivers();
    sdl::SdlDevice device;
    // No window, renderer or OpenVideo call precedes this, so the call has to bring video up by
    // itself.
    device.ShowSystemCursor(false);
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO));
    device.Shutdown();
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

// The start-up's one line tells a failure; the device only keeps its words.
TEST(SdlDeviceLazy, VideoThatCannotStartIsKeptForTheCallerNotPrinted) {
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlDevice device;
    testing::internal::CaptureStderr();
    // The first attempt to start video fails in here, so the capture has to begin before this
    // call.
    device.ShowSystemCursor(false);
    EXPECT_FALSE(device.CreateWindow("Quill&Moss", 100, 100, 800, 600));
    EXPECT_FALSE(device.OpenVideo());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(device.LastFailure().rfind("cannot start SDL video: ", 0), 0u) << device.LastFailure();
    // The driver's name must be part of the kept words, since it is what tells a user which
    // setting is at fault.
    EXPECT_NE(device.LastFailure().find("no_such_driver"), std::string::npos) << device.LastFailure();
    EXPECT_FALSE(device.CreateRenderer(false, platform::DisplayMode{}));
    // The newer failure has replaced the words about the video driver; LastFailure holds the
    // latest one.
    EXPECT_EQ(device.LastFailure(), "no window to draw into");
    device.Shutdown();
}

TEST(SdlDeviceLazy, NothingToDrawWithoutAWindow) {
    sdltest::UseDummyDrivers();
    sdl::SdlDevice device;
    // Captured to keep the expected complaints out of the test's output; the text itself is not
    // checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(device.CreateRenderer(false, platform::DisplayMode{}));
    EXPECT_FALSE(device.CreateSpriteBatch());
    int w = 0, h = 0;
    EXPECT_EQ(device.LoadTexture("whatever.png", w, h), 0u);
    testing::internal::GetCapturedStderr();
    // Frame calls without a renderer do nothing, and do not crash.
    device.Clear(0);
    Point2 dst[4];
    Quad(0, 0, 1, 1, dst);
    // The id 1 was never handed out, as no load can have succeeded here.
    device.DrawQuad(1, {0, 0, 1, 1}, dst, 255);
    device.DrawText("1", {0, 0, 10, 10}, 0xFF000000);
    device.Present();
    std::vector<std::uint32_t> pixels;
    EXPECT_FALSE(device.ReadBackBuffer(pixels));
}

// SDL's offscreen and X11 video would hand the software renderer's window
// framebuffer to an OpenGL renderer of their own (kept with the window as
// "_SDL_WindowTextureData"); the device keeps the plain memory framebuffer.
TEST(SdlSoftwareRenderer, PresentsWithoutOpenGL) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    {
        // The inner block ends the device's life before the render driver setting is taken back.
        sdl::SdlDevice device;
        ASSERT_TRUE(device.OpenVideo()) << device.LastFailure();
        ASSERT_TRUE(device.CreateWindow("Quill&Moss", 100, 100, 800, 600));
        ASSERT_TRUE(device.CreateRenderer(false, platform::DisplayMode{}));
        device.ShowWindow();
        device.Clear(0xFF112233);
        device.Present();
        SDL_Window* window = SDL_GetWindowFromID(device.WindowId());
        SDL_RendererInfo info{};
        ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window), &info), 0);
        // Makes sure that the software renderer is really in use; with another one the null check
        // that follows would prove nothing.
        EXPECT_STREQ(info.name, "software");
        EXPECT_EQ(SDL_GetWindowData(window, "_SDL_WindowTextureData"), nullptr);
    }
    unsetenv("SDL_RENDER_DRIVER");
}

TEST(SdlDeviceExit, RunsTheExitTimeDestructorsThenEnds) {
    // The threadsafe style runs the test program afresh for the child instead of carrying on from
    // a fork of a process that may already have threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in a child process, so Exit ends that and not the test run. The child
    // must leave with code 3, and its stderr must contain the line printed by the handler
    // registered through crt::atexit, which shows that Exit runs such handlers before ending.
    EXPECT_EXIT(
        {
            sdltest::UseDummyDrivers();
            sdl::SdlDevice device;
            device.ShowSystemCursor(false);
            crt::atexit([] { std::fputs("destroyed at exit\n", stderr); });
            device.Exit(3);
        },
        testing::ExitedWithCode(3), "destroyed at exit");
}

}  // namespace

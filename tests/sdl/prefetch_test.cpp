// Pictures decoded ahead on worker threads: each file gives what a plain
// load gives (the same picture, or the same failure and message), each
// naming is taken once, and what no load takes is freed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/png_prefetch.h"
#include "sdl_fixture.h"
#include "support/file_opens.h"

namespace {

std::string TempName(const std::string& name) {
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    sdltest::WrittenFiles().push_back(path);
    return path;
}

std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = TempName(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) {
            bytes.push_back(static_cast<unsigned char>(c));
        }
        std::fclose(f);
    }
    return bytes;
}

std::uint32_t Gradient(int x, int y) {
    return (static_cast<std::uint32_t>(40 + 7 * y) << 24) | (static_cast<std::uint32_t>(9 * x) << 16) |
           (static_cast<std::uint32_t>(5 * y) << 8) | 0x30u;
}

// An opaque picture in 24-bit colour, as several of the game's are.
std::string WriteRgbPng(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 3 * w; ++x) {
            row[x] = static_cast<std::uint8_t>(x * 11 + y * 3);
        }
    }
    const std::string path = TempName(name);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    return path;
}

// A BMP under a .png name: SDL_image reads it by its content.
std::string WriteBmpAsPng(const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF2080C0u);
    const std::string path = TempName(name);
    EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
    return path;
}

// What a worker makes of a file.
enum class Ahead {
    Picture,  // it gives the picture
    Failure,  // it gives the failure and SDL's text for it
    Left,     // it leaves the file to the load
};
struct FileCase {
    const char* name;
    std::function<std::string()> write;
    Ahead ahead;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kFiles[] = {
    {"AlphaPng", [] { return sdltest::WritePng("alpha.png", 23, 7, Gradient); }, Ahead::Picture},
    {"OpaquePng", [] { return WriteRgbPng("opaque.png", 19, 5); }, Ahead::Picture},
    {"BmpNamedPng", [] { return WriteBmpAsPng("bmp.png"); }, Ahead::Left},
    {"Missing", [] { return TempName("missing.png"); }, Ahead::Left},
    {"Text", [] { return WriteBytes("text.png", {'h', 'e', 'l', 'l', 'o'}); }, Ahead::Left},
    {"TruncatedPng",
     [] {
         std::vector<unsigned char> png = ReadBytes(sdltest::WritePng("whole.png", 30, 30, Gradient));
         png.resize(70);
         return WriteBytes("truncated.png", png);
     },
     Ahead::Failure},
};

bool SameSurface(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format || a->pitch != b->pitch) {
        return false;
    }
    return std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

// ---- the batch itself --------------------------------------------------------

class DecodedAhead : public sdltest::SdlDeviceTest, public testing::WithParamInterface<FileCase> {};

TEST_P(DecodedAhead, GivesWhatAPlainLoadGives) {
    const FileCase& c = GetParam();
    const std::string path = c.write();
    sdl::PngPrefetch pool(1);
    pool.Begin(1, {path});
    pool.Finish();
    sdl::PngPrefetch::Decoded ahead = pool.Take(path);
    SDL_Surface* plain = IMG_Load(path.c_str());
    const std::string plainError = plain ? "" : SDL_GetError();
    switch (c.ahead) {
        case Ahead::Picture:
            ASSERT_NE(ahead.surface, nullptr);
            ASSERT_NE(plain, nullptr);
            EXPECT_TRUE(SameSurface(ahead.surface, plain));
            break;
        case Ahead::Failure:
            EXPECT_EQ(ahead.surface, nullptr);
            EXPECT_TRUE(ahead.failed);
            EXPECT_EQ(plain, nullptr);
            EXPECT_EQ(ahead.error, plainError);
            break;
        case Ahead::Left:
            EXPECT_EQ(ahead.surface, nullptr);
            EXPECT_FALSE(ahead.failed);
            break;
    }
    SDL_FreeSurface(plain);
    SDL_FreeSurface(ahead.surface);
    const sdl::PngPrefetch::Decoded again = pool.Take(path);
    EXPECT_TRUE(again.surface == nullptr && !again.failed) << "taken once";
}

INSTANTIATE_TEST_SUITE_P(Files, DecodedAhead, testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

class PngPrefetchTest : public sdltest::SdlDeviceTest {
protected:
    // The colour in the middle of a 7x3 texture drawn ten times its size
    // over a black frame's top left.
    std::uint32_t MiddleOfSevenByThree(platform::TextureId id) {
        device->Clear(0xFF000000);
        const platform::Point2 dst[4] = {{0, 0}, {70, 0}, {70, 30}, {0, 30}};
        device->DrawQuad(id, {0, 0, 7, 3}, dst, 255);
        const std::uint32_t middle = Pixel(35, 15) & 0xFFFFFFu;
        Reread();
        return middle;
    }
};

TEST_F(PngPrefetchTest, EachNamingIsTakenOnce) {
    const std::string a = sdltest::WritePng("a.png", 3, 2, Gradient);
    const std::string b = sdltest::WritePng("b.png", 5, 4, Gradient);
    sdl::PngPrefetch pool(2);
    pool.Begin(1, {a, b});
    pool.Begin(2, {a});
    pool.Finish();
    for (const std::string& path : {a, a, b}) {
        SDL_Surface* s = pool.Take(path).surface;
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->w, path == a ? 3 : 5);
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(pool.Take(a).surface, nullptr);
    EXPECT_EQ(pool.Take(b).surface, nullptr);
    EXPECT_EQ(pool.Take(TempName("other.png")).surface, nullptr) << "not named";
}

// A side over the batch's limit is not decoded: the file is refused from its
// header, which gives its size. A side of exactly the limit is decoded.
TEST_F(PngPrefetchTest, AFileWiderOrTallerThanTheLimitIsLeftUndecoded) {
    const std::string path = sdltest::WritePng("wide.png", 23, 7, Gradient);
    struct Limit {
        int maxSide;
        bool decoded;
    };
    for (const Limit& limit : {Limit{22, false}, Limit{23, true}, Limit{6, false}}) {
        sdl::PngPrefetch pool(1);
        pool.Begin(1, {path}, limit.maxSide);
        pool.Finish();
        sdl::PngPrefetch::Decoded ahead = pool.Take(path);
        EXPECT_EQ(ahead.surface != nullptr, limit.decoded) << limit.maxSide;
        EXPECT_FALSE(ahead.failed) << limit.maxSide;
        EXPECT_EQ(ahead.tooLarge, !limit.decoded) << limit.maxSide;
        if (ahead.tooLarge) {
            EXPECT_EQ(ahead.width, 23);
            EXPECT_EQ(ahead.height, 7);
        }
        SDL_FreeSurface(ahead.surface);
    }
}

// Taken as soon as the batches start, in order, while the workers are still
// on them: every surface that comes is its own file's.
TEST_F(PngPrefetchTest, FilesTakenWhileDecodingMatchTheirNames) {
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back(sdltest::WritePng("n" + std::to_string(i) + ".png", 200 + i, 100, Gradient));
    }
    sdl::PngPrefetch pool(4);
    pool.Begin(1, std::vector<std::string>(paths.begin(), paths.begin() + 20));
    pool.Begin(2, std::vector<std::string>(paths.begin() + 20, paths.end()));
    for (int i = 0; i < 40; ++i) {
        if (SDL_Surface* s = pool.Take(paths[static_cast<std::size_t>(i)]).surface) {
            EXPECT_EQ(s->w, 200 + i);
            SDL_FreeSurface(s);
        }
    }
}

// Noise, which compresses badly: a large one takes a worker a good while.
std::uint32_t Noise(int x, int y) {
    std::uint32_t v = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
    v ^= v >> 13;
    return (v * 1664525u + 1013904223u) | 0xFF000000u;
}

// One worker is on a slow first file while the taker waits for it: the taker
// decodes the files after it itself, and hands each on as soon as it is
// decoded, before the slow one is done.
TEST_F(PngPrefetchTest, WhileTheAwaitedFileDecodesTheOnesAfterItAreHandedOn) {
    const std::string slow = sdltest::WritePng("slow.png", 3000, 2000, Noise);
    const std::vector<std::string> after = {sdltest::WritePng("after1.png", 7, 3, Gradient),
                                            sdltest::WritePng("after2.png", 9, 4, Gradient)};
    sdl::PngPrefetch pool(1);
    pool.Begin(7, {slow, after[0], after[1]});
    SDL_Delay(20);  // the worker is on the slow one
    std::vector<std::string> handedOn;
    sdl::PngPrefetch::Decoded awaited =
        pool.Take(slow, [&](sdl::PngPrefetch::BatchId batch, const std::string& path, sdl::PngPrefetch::Decoded&& p) {
            EXPECT_EQ(batch, 7u);
            ASSERT_NE(p.surface, nullptr);
            EXPECT_EQ(p.surface->w, path == after[0] ? 7 : 9) << path;
            SDL_FreeSurface(p.surface);
            handedOn.push_back(path);
        });
    ASSERT_NE(awaited.surface, nullptr);
    EXPECT_EQ(awaited.surface->w, 3000);
    SDL_FreeSurface(awaited.surface);
    EXPECT_EQ(handedOn, after);
    for (const std::string& path : after) {
        EXPECT_FALSE(pool.Take(path).Settled()) << path << " was taken when handed on";
    }
}

// A load that waits makes the textures of the pictures decoded after the one
// it waits for; their own loads take them, and a batch's end frees the ones
// no load took.
TEST_F(PngPrefetchTest, TexturesMadeAheadServeTheirLoadsOrGoWithTheBatch) {
    const std::string slow = sdltest::WritePng("slow.png", 3000, 2000, Noise);
    const std::string a = sdltest::WritePng("a.png", 7, 3, [](int, int) { return 0xFF20A040u; });
    const std::string b = sdltest::WritePng("b.png", 9, 4, Gradient);
    int w = 0, h = 0;
    {
        // SDL's own first-use allocations, the workers and the renderer's
        // queue of drawing.
        const platform::PrefetchId warmUp = device->BeginTexturePrefetch({a});
        const platform::TextureId id = device->LoadTexture(a, w, h);
        MiddleOfSevenByThree(id);
        device->ReleaseTexture(id);
        device->EndTexturePrefetch(warmUp);
    }
    const int before = SDL_GetNumAllocations();
    for (bool loadA : {true, false}) {
        const platform::PrefetchId batch = device->BeginTexturePrefetch({slow, a, b});
        SDL_Delay(20);
        const platform::TextureId big = device->LoadTexture(slow, w, h);
        EXPECT_EQ(w, 3000);
        device->ReleaseTexture(big);
        if (loadA) {
            const platform::TextureId id = device->LoadTexture(a, w, h);
            ASSERT_NE(id, 0u);
            EXPECT_EQ(w, 7);
            EXPECT_EQ(h, 3);
            EXPECT_EQ(MiddleOfSevenByThree(id), 0x20A040u);
            device->ReleaseTexture(id);
        }
        device->EndTexturePrefetch(batch);
        EXPECT_EQ(device->LiveTextures(), 0);
        EXPECT_EQ(SDL_GetNumAllocations(), before) << (loadA ? "b" : "a and b") << " left behind";
    }
}

// Whether a batch ends with its files decoded, half decoded or with the
// pool: nothing it decoded is left behind.
TEST_F(PngPrefetchTest, WhatIsNotTakenIsFreed) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(sdltest::WritePng("f" + std::to_string(i) + ".png", 300, 200 + i, Gradient));
    }
    {
        sdl::PngPrefetch warmUp(3);  // SDL's own first-use allocations
        warmUp.Begin(1, paths);
        warmUp.Finish();
    }
    const int before = SDL_GetNumAllocations();
    {
        sdl::PngPrefetch pool(3);
        pool.Begin(1, paths);
        pool.Finish();
        SDL_FreeSurface(pool.Take(paths[2]).surface);
        pool.End(1);
        EXPECT_EQ(pool.OpenBatches(), 0);
        EXPECT_EQ(SDL_GetNumAllocations(), before);
        pool.Begin(2, paths);
        pool.End(2);  // at once, workers still on it
        pool.Begin(3, paths);
    }
    EXPECT_EQ(SDL_GetNumAllocations(), before);
}

// ---- through the device --------------------------------------------------

class PrefetchedLoad : public sdltest::SdlDeviceTest, public testing::WithParamInterface<FileCase> {
protected:
    struct Loaded {
        bool ok = false;
        int w = -1, h = -1;
        std::string messages;
        std::vector<std::uint32_t> pixels;
    };
    // The load, drawn; messages holds what was written to stderr since
    // the capture began.
    Loaded Load(const std::string& path) {
        Loaded out;
        const platform::TextureId id = device->LoadTexture(path, out.w, out.h);
        out.messages = testing::internal::GetCapturedStderr();
        out.ok = id != 0;
        device->Clear(0xFF000000);
        if (id) {
            const platform::Point2 dst[4] = {{0, 0}, {float(4 * out.w), 0}, {float(4 * out.w), float(4 * out.h)},
                                             {0, float(4 * out.h)}};
            device->DrawQuad(id, {0, 0, out.w, out.h}, dst, 255);
            device->ReleaseTexture(id);
        }
        EXPECT_TRUE(device->ReadBackBuffer(out.pixels));
        return out;
    }
};

TEST_P(PrefetchedLoad, IsThePlainLoad) {
    const std::string path = GetParam().write();
    testing::internal::CaptureStderr();
    const Loaded plain = Load(path);
    testing::internal::CaptureStderr();
    const platform::PrefetchId batch = device->BeginTexturePrefetch({path});
    ASSERT_NE(batch, 0u);
    SDL_Delay(50);  // as a load that comes after the workers have been at it
    const Loaded ahead = Load(path);
    device->EndTexturePrefetch(batch);
    EXPECT_EQ(ahead.ok, plain.ok);
    EXPECT_EQ(ahead.w, plain.w);
    EXPECT_EQ(ahead.h, plain.h);
    EXPECT_EQ(ahead.messages, plain.messages);
    EXPECT_TRUE(ahead.pixels == plain.pixels);
    EXPECT_EQ(device->OpenPrefetches(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefetchedLoad, testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PngPrefetchTest, BatchesEndAtTheirEndAndAtShutdown) {
    const std::string a = sdltest::WritePng("a.png", 3, 2, Gradient);
    EXPECT_EQ(device->BeginTexturePrefetch({}), 0u) << "nothing to decode";
    const platform::PrefetchId first = device->BeginTexturePrefetch({a});
    const platform::PrefetchId second = device->BeginTexturePrefetch({a, a});
    EXPECT_EQ(device->OpenPrefetches(), 2);
    EXPECT_NE(first, second);
    device->EndTexturePrefetch(first);
    device->EndTexturePrefetch(first);
    device->EndTexturePrefetch(0);
    device->EndTexturePrefetch(12345);
    EXPECT_EQ(device->OpenPrefetches(), 1);
    // A path loaded more often than the open batches name it decodes itself.
    int w = 0, h = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(device->LoadTexture(a, w, h), 0u);
        EXPECT_EQ(w, 3);
    }
    device->Shutdown();
    EXPECT_EQ(device->OpenPrefetches(), 0);
}

// A PNG whose header declares 9000x9000 pixels, past any texture's side;
// nothing after the header is read.
std::string WriteHugePng(const std::string& name) {
    std::vector<unsigned char> png = ReadBytes(sdltest::WritePng("small.png", 4, 4, Gradient));
    const unsigned char side[4] = {0x00, 0x00, 0x23, 0x28};  // 9000, big-endian
    std::copy(side, side + 4, png.begin() + 16);
    std::copy(side, side + 4, png.begin() + 20);
    return WriteBytes(name, png);
}

// A picture file is opened once, by a batch's worker or by the load itself:
// its header (for the size) and its pixels come from the same open file.
TEST_F(PngPrefetchTest, EachLoadOpensItsFileOnce) {
    struct Case {
        const char* name;
        std::string path;
        bool ahead, loads;
    };
    const Case cases[] = {
        {"Png", sdltest::WritePng("once.png", 9, 5, Gradient), false, true},
        {"PngDecodedAhead", sdltest::WritePng("once_ahead.png", 9, 5, Gradient), true, true},
        {"TooLarge", WriteHugePng("huge.png"), false, false},
        {"TooLargeAhead", WriteHugePng("huge_ahead.png"), true, false},
    };
    for (const Case& c : cases) {
        testing_support::FileOpens opens(testing::TempDir(), testing_support::FileOpens::Depth::FolderOnly);
        ASSERT_TRUE(opens.Watching());
        const platform::PrefetchId batch = c.ahead ? device->BeginTexturePrefetch({c.path}) : 0;
        if (c.ahead) {
            SDL_Delay(50);  // as a load that comes after the workers have been at it
        }
        int w = 0, h = 0;
        testing::internal::CaptureStderr();
        const platform::TextureId id = device->LoadTexture(c.path, w, h);
        testing::internal::GetCapturedStderr();
        device->EndTexturePrefetch(batch);
        EXPECT_EQ(id != 0, c.loads) << c.name;
        device->ReleaseTexture(id);
        const std::vector<std::string> opened = opens.Take();
        EXPECT_EQ(std::count(opened.begin(), opened.end(), c.path), 1) << c.name;
    }
}

// Start-up begins decoding before it sets up the display: a load without a
// renderer still fails as it would without the batch, and once there is a
// renderer the loads take what the batch decoded.
TEST_F(PngPrefetchTest, ABatchBegunBeforeTheRendererServesTheLoadsAfterIt) {
    const std::string a = sdltest::WritePng("a.png", 3, 2, Gradient);
    device->ReleaseRenderer();
    const platform::PrefetchId batch = device->BeginTexturePrefetch({a, a});
    EXPECT_NE(batch, 0u);
    int w = 0, h = 0;
    EXPECT_EQ(device->LoadTexture(a, w, h), 0u);
    ASSERT_TRUE(device->CreateRenderer(false, platform::DisplayMode{}));
    const platform::TextureId id = device->LoadTexture(a, w, h);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    device->EndTexturePrefetch(batch);
    EXPECT_EQ(device->OpenPrefetches(), 0);
    device->ReleaseTexture(id);
}

}  // namespace

namespace {

// While the game's thread waits for something else, each picture an open
// batch decodes is handed on once, whichever batch it is of; failures and
// refusals stay for their own loads, an ended batch gives nothing, and the
// asking stops once nothing is on its way.
TEST_F(PngPrefetchTest, WhileWaitingElsewhereEachDecodedPictureIsHandedOnOnce) {
    const std::string alpha = sdltest::WritePng("alpha.png", 23, 7, Gradient);
    const std::string opaque = WriteRgbPng("opaque.png", 19, 5);
    const std::string huge = WriteHugePng("huge.png");
    std::vector<unsigned char> png = ReadBytes(sdltest::WritePng("whole.png", 30, 30, Gradient));
    png.resize(70);
    const std::string truncated = WriteBytes("truncated.png", png);
    const std::string ended = sdltest::WritePng("ended.png", 5, 5, Gradient);

    sdl::PngPrefetch pool(2);
    EXPECT_FALSE(pool.HandOnDecoded(std::chrono::milliseconds(1), {})) << "no batch, nothing on its way";
    pool.Begin(1, {ended});
    pool.Finish();
    pool.End(1);
    pool.Begin(2, {alpha, truncated, huge}, 100);
    pool.Begin(3, {opaque, alpha});
    std::vector<std::pair<sdl::PngPrefetch::BatchId, std::string>> handedOn;
    int asked = 0;
    while (pool.HandOnDecoded(std::chrono::milliseconds(1),
                              [&](sdl::PngPrefetch::BatchId batch, const std::string& path,
                                  sdl::PngPrefetch::Decoded&& picture) {
                                  ASSERT_NE(picture.surface, nullptr) << path;
                                  EXPECT_EQ(picture.surface->w, path == opaque ? 19 : 23) << path;
                                  SDL_FreeSurface(picture.surface);
                                  handedOn.emplace_back(batch, path);
                              })) {
        ASSERT_LT(++asked, 1000) << "still asked with nothing left";
    }
    std::sort(handedOn.begin(), handedOn.end());
    const std::vector<std::pair<sdl::PngPrefetch::BatchId, std::string>> expected = {
        {2, alpha}, {3, alpha}, {3, opaque}};
    EXPECT_EQ(handedOn, expected);
    EXPECT_FALSE(pool.Take(alpha).Settled()) << "handed on, so taken";
    EXPECT_FALSE(pool.Take(opaque).Settled());
    EXPECT_TRUE(pool.Take(truncated).failed);
    EXPECT_TRUE(pool.Take(huge).tooLarge);
    EXPECT_FALSE(pool.Take(ended).Settled());
}

// The textures a device makes while the game's thread waits serve the loads
// that follow: each the same picture, its file opened once, and what no load
// takes goes with the batch.
TEST_F(PngPrefetchTest, TexturesMadeWhileWaitingServeTheLoads) {
    const std::string a = sdltest::WritePng("made_a.png", 7, 3, [](int, int) { return 0xFF20A040u; });
    const std::string b = sdltest::WritePng("made_b.png", 9, 4, Gradient);
    const std::string huge = WriteHugePng("made_huge.png");
    EXPECT_FALSE(device->MakeTextureAhead()) << "no batch";
    int w = 0, h = 0;
    testing_support::FileOpens opens(testing::TempDir(), testing_support::FileOpens::Depth::FolderOnly);
    ASSERT_TRUE(opens.Watching());
    const platform::PrefetchId batch = device->BeginTexturePrefetch({a, huge, b, a});
    int made = 0;
    while (device->MakeTextureAhead()) {
        ASSERT_LT(++made, 1000);
    }
    EXPECT_GE(made, 3);
    EXPECT_EQ(device->LiveTextures(), 0) << "made ahead, not loaded yet";
    const platform::TextureId first = device->LoadTexture(a, w, h);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(device->LoadTexture(huge, w, h), 0u);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("more than a texture holds"), std::string::npos) << err;
    const platform::TextureId second = device->LoadTexture(b, w, h);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(MiddleOfSevenByThree(first), 0x20A040u);
    device->EndTexturePrefetch(batch);  // the second a, which no load took
    const std::vector<std::string> opened = opens.Take();
    for (const std::string& path : {a, b, huge}) {
        EXPECT_EQ(std::count(opened.begin(), opened.end(), path), path == a ? 2 : 1) << path;
    }
    device->ReleaseTexture(first);
    device->ReleaseTexture(second);
    EXPECT_EQ(device->LiveTextures(), 0);
}

}  // namespace

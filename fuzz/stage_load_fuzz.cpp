// A whole stage load on the fake device, from a copy of the generated Data
// folder in which one list or object data file is replaced by the input: the
// first two bytes pick the file (among every .txt of the folder, in name
// order), the rest is its new text. The bag's Load (with its Reset) and the
// stage's Init run as a new game runs them; a refusal must be the reader's
// one line and exit code 1. Either way, the releases then give back every
// texture and frame array, and the replaced file is put back.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/winmain.h"
#include "fuzz_support.h"
#include "platform/crt.h"
#include "platform/device.h"
#include "platform/fake/fake_device.h"
#include "platform/win32.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/frame_arrays.h"
#include "support/game_window.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        std::abort();
    }
}

struct DataFile {
    fs::path path;
    std::string text;  // as generated
};

// The working folder with its own copy of Data, the window and the display,
// made once: every load after that starts from the same program state.
struct Harness {
    Harness() {
        platform::SetDevice(&device);
        std::string pattern = (fs::temp_directory_path() / "qm_fuzz_stage_XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        dir = pattern;
        fs::copy(QM_DATA_DIR, dir / "Data", fs::copy_options::recursive);
        fs::current_path(dir);
        for (const fs::directory_entry& e : fs::recursive_directory_iterator("Data")) {
            if (e.is_regular_file() && e.path().extension() == ".txt") {
                files.push_back(DataFile{e.path(), Contents(e.path())});
            }
        }
        std::sort(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
        if (files.empty()) {
            std::abort();
        }

        if (!testing_support::CreateGameWindow() || CDisplay::GetInstance()->InitDevice() != 0) {
            std::abort();
        }
        // The bag is made once, as the program makes it; every input loads it again.
        bag = CBag::GetInstance();
        bag->Release();
        baseTextures = device.liveTextures();
        std::atexit([] {
            std::error_code ignored;
            fs::current_path("/", ignored);
            fs::remove_all(Get().dir, ignored);
        });
    }
    static Harness& Get();

    fake::FakeDevice device;
    fs::path dir;
    std::vector<DataFile> files;
    CBag* bag = nullptr;
    int baseTextures = 0;
};

Harness& Harness::Get() {
    static Harness* h = new Harness();
    return *h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = Harness::Get();
    if (size < 2) {
        return 0;
    }
    const DataFile& file = h.files[(data[0] | data[1] << 8) % h.files.size()];
    Put(file.path, reinterpret_cast<const char*>(data + 2), size - 2);

    auto stage = std::make_unique<CStage_One>();
    stage->hWnd = g_hWnd;
    const fuzzing::Outcome outcome = fuzzing::Run([&] {
        h.bag->Load();
        stage->Init();
    });
    if (outcome.refused) {
        fuzzing::ExpectOneLineRefusal(outcome, "");
    } else if (!outcome.err.empty()) {
        std::abort();  // a load that went on with a complaint
    }
    stage->Release();
    h.bag->Release();
    Put(file.path, file.text.data(), file.text.size());
    if (h.device.liveTextures() != h.baseTextures || frame_arrays::Live() != 0) {
        std::abort();  // something loaded was not given back
    }
    h.device.ClearRecords();
    return 0;
}

/*
 * Builds a private copy of the Data folder and a running game around it once, then lets each fuzz
 * input swap one text file of that copy. A target calls Replace, loads, then calls Restore, and
 * ExpectAllGivenBack compares the live textures with the count taken at set-up. A failed set-up or
 * a leak aborts, which the fuzzer reports as a crash.
 */
#include "data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/display.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/device.h"
#include "stage_one/CBag.h"
#include "stage_one/frame_arrays.h"
#include "support/game_window.h"

namespace fs = std::filesystem;

namespace fuzzing {
namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so a short input leaves no tail of the longer text before it.
void Put(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        std::abort();
    }
}

}  // namespace

DataFolder::DataFolder() {
    platform::SetDevice(&device);
    std::string pattern = (fs::temp_directory_path() / "qm_fuzz_stage_XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, hence the writable buffer.
    if (!mkdtemp(pattern.data())) {
        std::abort();
    }
    dir_ = pattern;
    fs::copy(QM_DATA_DIR, dir_ / "Data", fs::copy_options::recursive);
    // The paths kept in files_ are relative, so the working folder must stay here for Replace and
    // Restore.
    fs::current_path(dir_);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator("Data")) {
        if (e.is_regular_file() && e.path().extension() == ".txt") {
            files_.push_back(DataFile{e.path(), Contents(e.path())});
        }
    }
    // Directory iteration has no fixed order; sorting lets the same two bytes pick the same file
    // in every run.
    std::sort(files_.begin(), files_.end(), [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
    // Replace takes a remainder by this count, so it cannot be zero.
    if (files_.empty()) {
        std::abort();
    }

    if (!testing_support::CreateGameWindow() || CDisplay::GetInstance()->InitDevice() != 0 ||
        !testing_support::CreateInputDevices()) {
        std::abort();
    }
    CStageManager::GetInstance()->hWnd = g_hWnd;
    // The book and the bag are made once, as the program makes them; every
    // input loads the bag again.
    CCommonUI::GetInstance();
    bag = CBag::GetInstance();
    bag->Release();
    baseTextures_ = device.liveTextures();
    std::atexit([] {
        std::error_code ignored;
        fs::current_path("/", ignored);
        fs::remove_all(Get().dir_, ignored);
    });
}

DataFolder& DataFolder::Get() {
    // Never deleted, so dir_ is still there when the exit handler reads it.
    static DataFolder* folder = new DataFolder();
    return *folder;
}

bool DataFolder::Replace(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return false;
    }
    // Low byte first, wrapped to the list: bytes 5 and 1 give 261, which among 100 files picks
    // number 61.
    replaced_ = &files_[(data[0] | data[1] << 8) % files_.size()];
    Put(replaced_->path, reinterpret_cast<const char*>(data + 2), size - 2);
    return true;
}

// Only the last replaced file is remembered, so each Replace needs its Restore before the next
// one.
void DataFolder::Restore() {
    if (replaced_) {
        Put(replaced_->path, replaced_->text.data(), replaced_->text.size());
        replaced_ = nullptr;
    }
}

void DataFolder::ExpectAllGivenBack() const {
    if (device.liveTextures() != baseTextures_ || frame_arrays::Live() != 0) {
        std::abort();  // something loaded was not given back
    }
}

}  // namespace fuzzing

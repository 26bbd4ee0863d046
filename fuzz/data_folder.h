// What the fuzz targets that load a whole Data folder share: a working
// folder of their own with a copy of the generated Data folder, the fake
// device with the game's window, display and input devices, the book and the
// bag made once as the program makes them. An input replaces one list or
// object data file of the copy: its first two bytes pick the file (among
// every .txt of the folder, in name order), the rest is its new text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake/fake_device.h"

class CBag;

namespace fuzzing {

class DataFolder {
public:
    // Made on first use, for the run; the copy goes at exit.
    static DataFolder& Get();

    // Writes the input's text in place of the file it picks; false (nothing
    // written) for an input too short to pick one.
    bool Replace(const std::uint8_t* data, std::size_t size);
    // Puts the replaced file back as generated.
    void Restore();
    // Aborts when a load left anything behind: a texture beyond those of
    // the book and the bag's empty state, or a frame array.
    void ExpectAllGivenBack() const;

    fake::FakeDevice device;
    CBag* bag = nullptr;

private:
    DataFolder();

    struct DataFile {
        std::filesystem::path path;
        std::string text;  // as generated
    };
    std::filesystem::path dir_;
    std::vector<DataFile> files_;
    const DataFile* replaced_ = nullptr;
    int baseTextures_ = 0;
};

}  // namespace fuzzing

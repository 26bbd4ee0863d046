// Starts the corpora of the data-file fuzz targets from the generated Data
// folder: every list (with its number of paths), every object data file
// (with its kind and record number) and, for the whole-folder targets (the
// stage load and the stage played), every .txt with its place in name
// order, and every object data file again with its values at the largest
// and the smallest the reader takes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "stage_one/data_reader.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Seed(const fs::path& dir, const std::string& name, const std::string& head, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << head << text;
}

// The kind number read_pairs_fuzz.cpp gives each folder of object data files.
int PairsKind(const std::string& rel) {
    const std::map<std::string, int> kinds = {{"Data/Text/One/Char", 0}, {"Data/Text", 1},
                                              {"Data/Text/One/Back", 2}, {"Data/Text/One/Coll", 3},
                                              {"Data/Text/Bag/Obj", 4},  {"Data/Text/Bag/Anim", 5}};
    auto it = kinds.find(fs::path(rel).parent_path().string());
    return it == kinds.end() ? -1 : it->second;
}

// The file's pairs with every value set to value, but its frame count (the
// fifth value, for the kinds that have one).
std::string AtTheEdge(const std::string& text, int kind, long value) {
    std::istringstream in(text);
    std::string out, label, number;
    for (int i = 0; in >> label >> number; ++i) {
        const bool frames = i == 4 && (kind == 0 || kind == 3 || kind == 5);
        out += label + " " + (frames ? number : std::to_string(value)) + "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: fuzz_data_seeds <Data folder> <list corpus> <pairs corpus> <stage corpus>...\n");
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path lists = argv[2], pairs = argv[3];
    const std::vector<fs::path> stages(argv + 4, argv + argc);  // the whole-folder targets share one form
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(data)) {
        if (e.is_regular_file() && e.path().extension() == ".txt") {
            files.push_back((fs::path("Data") / fs::relative(e.path(), data)).string());
        }
    }
    std::sort(files.begin(), files.end());
    std::map<int, int> records;  // the next record number of each kind
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& rel = files[i];
        const std::string text = Contents(data / fs::relative(rel, "Data"));
        const std::string name = fs::path(rel).stem().string() + "_" + std::to_string(i);
        const std::string index{static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)};
        for (const fs::path& stage : stages) {
            Seed(stage, name, index, text);
        }
        const int kind = PairsKind(rel);
        if (kind >= 0) {
            Seed(pairs, name, std::string{static_cast<char>(kind), static_cast<char>(records[kind]++)}, text);
            // The largest and smallest values an object data file may hold, for
            // the layout's arithmetic to meet.
            for (const fs::path& stage : stages) {
                Seed(stage, name + "_largest", index, AtTheEdge(text, kind, level_data::kMaxObjectValue));
                Seed(stage, name + "_smallest", index, AtTheEdge(text, kind, -level_data::kMaxObjectValue));
            }
        } else {
            std::istringstream in(text);
            const auto count = std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
            if (count > 0) {
                Seed(lists, name, std::string(1, static_cast<char>(count - 1)), text);
            }
        }
    }
    return 0;
}

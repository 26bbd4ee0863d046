// A whole stage load on the fake device, from a copy of the generated Data
// folder in which one list or object data file is replaced by the input
// (data_folder.h). The bag's Load (with its Reset) and the stage's Init run
// as a new game runs them; a refusal must be the reader's one line and exit
// code 1. Either way, the releases then give back every texture and frame
// array, and the replaced file is put back.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/winmain.h"
#include "data_folder.h"
#include "fuzz_support.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::DataFolder& folder = fuzzing::DataFolder::Get();
    if (!folder.Replace(data, size)) {
        return 0;
    }
    auto stage = std::make_unique<CStage_One>();
    stage->hWnd = g_hWnd;
    const fuzzing::Outcome outcome = fuzzing::Run([&] {
        folder.bag->Load();
        stage->Init();
    });
    if (outcome.refused) {
        fuzzing::ExpectOneLineRefusal(outcome, "");
    } else if (!outcome.err.empty()) {
        std::abort();  // a load that went on with a complaint
    }
    stage->Release();
    folder.bag->Release();
    folder.Restore();
    folder.ExpectAllGivenBack();
    folder.device.ClearRecords();
    return 0;
}

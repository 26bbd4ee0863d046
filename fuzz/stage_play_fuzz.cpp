// The stage played on a copy of the generated Data folder in which one list
// or object data file is replaced by the input (data_folder.h): the index
// arithmetic over the fixed tables happens in the world step, the rules and
// the drawing, which a load alone never reaches. A new game starts as the
// title starts it; unless the files are refused (the reader's one line and
// exit code 1), some 700 frames follow on the fake device, each updated and
// drawn: auto-walk, walking by hand forward and back, a tear and a place,
// auto-walk again. Then everything loaded must be given back.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "data_folder.h"
#include "fuzz_support.h"
#include "platform/crt.h"
#include "platform/dinput.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "support/road_player.h"

namespace {

using testing_support::PlanAction;
using testing_support::RoadRun;

// The first bag object lying where the pointer can reach it, -1 if none.
int ReachableObject(const CBag& bag) {
    for (int i = 0; i < kBagObjects; ++i) {
        const RECT& r = bag.objects[i].hitRect;
        if (bag.objects[i].state == BAG_OBJ_ONSCREEN && r.right > 2 && r.left < 798 && r.bottom > 2 && r.top < 598 &&
            r.left < r.right && r.top < r.bottom) {
            return i;
        }
    }
    return -1;
}

void Play(fake::FakeDevice& device) {
    testing_support::RoadPlayer hands(device, [&device](unsigned ms) {
        device.AdvanceTicks(ms);
        RenderFrame();
    });
    hands.Frames(1500);  // auto-walk, a step every 200 ms
    hands.Press(DIK_S, "s");  // by hand, the bag's panel open
    for (int i = 0; i < 3; ++i) {
        hands.Press(DIK_D, "d");
    }
    RoadRun run;
    PlanAction a;
    a.obj = ReachableObject(*CBag::GetInstance());
    if (a.obj >= 0) {
        hands.Tear(a, run);
        if (CBag::GetInstance()->objects[a.obj].state == BAG_OBJ_IN_BAG) {
            hands.Place(a, 500, 350, run);
        }
    }
    for (int i = 0; i < 4; ++i) {
        hands.Press(DIK_A, "a");
    }
    hands.Press(DIK_D, "d");
    hands.Press(DIK_S, "s");
    hands.Frames(1000);
}

// Every input starts from the same hands: pointer, keys and button up, the
// same random numbers.
void ResetHands(fake::FakeDevice& device) {
    g_MouseX = 0;
    g_MouseY = 0;
    std::memset(g_PrevKeyState, 0, sizeof g_PrevKeyState);
    g_PrevLeftButton = 0;
    for (int key = 0; key < 256; ++key) {
        device.SetKey(key, false);
    }
    device.SetLeftButton(false);
    crt::srand(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::DataFolder& folder = fuzzing::DataFolder::Get();
    if (!folder.Replace(data, size)) {
        return 0;
    }
    folder.device.SetRecording(false);  // the frames are drawn; only what is kept costs
    ResetHands(folder.device);
    CStageManager* manager = CStageManager::GetInstance();
    bool started = false;
    const fuzzing::Outcome outcome = fuzzing::Run([&] {
        folder.bag->Load();
        CCommonUI::GetInstance()->ResetState();
        folder.bag->Reset();
        manager->ChangeStage(STAGE_ONE);
        started = true;
        Play(folder.device);
    });
    if (outcome.refused) {
        if (started) {
            std::abort();  // the program ended while the game was played
        }
        fuzzing::ExpectOneLineRefusal(outcome, "");
    } else if (!outcome.err.empty()) {
        std::abort();  // a game that went on with a complaint
    }
    if (CStage* stage = manager->currentStage) {
        stage->Release();
        delete stage;
        manager->currentStage = nullptr;
    }
    folder.bag->Release();
    folder.Restore();
    folder.ExpectAllGivenBack();
    folder.device.ClearRecords();
    return 0;
}

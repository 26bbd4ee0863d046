/*
 * Plays the solved road from its script, to the end or up to a chosen frame, finds the busiest
 * frame and sets the scene to be timed there. Stopping works by an exception: RoadInput::Present
 * calls afterPresent, whose hook throws Reached out through the running game to PlayRoad. The game
 * is left standing, so SetScene and more frames can follow until EndRoad.
 */
#include "road.h"

#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/crt.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "platform/win32.h"
#include "quiet.h"
#include "stage_one/CBag.h"
#include "support/game_fixture.h"

namespace bench {
namespace {

struct Reached {};

}  // namespace

void RoadInput::Present() {
    FakeDevice::Present();
    if (afterPresent) {
        afterPresent(presents());
    }
}

bool PlayRoad(RoadInput& input, int stopAt,
              const std::function<void(const testing_support::ScriptAction&)>& onAction) {
    std::vector<testing_support::ScriptAction> road;
    try {
        road = testing_support::LoadScript(QM_SCRIPTS_DIR "/solve.play");
    } catch (const std::exception&) {
        return false;
    }
    // The caller's hook still runs first on each frame and is put back at the end.
    std::function<void(int)> before = input.afterPresent;
    input.afterPresent = [&](int frame) {
        if (before) {
            before(frame);
        }
        if (stopAt > 0 && frame >= stopAt) {
            throw Reached{};
        }
    };
    // Stays true when Reached is caught. With stopAt 500, a road that ends at frame 480 gives
    // false; with stopAt 0, success means a script without failures.
    bool played = true;
    {
        Quiet quiet;
        try {
            const testing_support::ScriptRun run = testing_support::PlayScript(input, road, onAction);
            // A road meant to stop that ended first missed its frame.
            played = run.failures.empty() && stopAt <= 0;
        } catch (const Reached&) {
        }
    }
    // The script's hook refers to what the play has let go.
    input.OnPresent({});
    input.afterPresent = before;
    return played;
}

void EndRoad() {
    Quiet quiet;
    ShutDown(GetModuleHandleA(nullptr));
}

BusiestFrame FindBusiestFrame() {
    RoadInput fake;
    fake::FakeAudio audio;
    platform::SetDevice(&fake);
    platform::SetAudioDevice(&audio);
    testing_support::ResetProcessState();
    BusiestFrame busiest;
    fake.afterPresent = [&](int frame) {
        const int draws = static_cast<int>(fake.LastFrameDraws().size());
        // Cleared each frame, so that the records do not pile up along the road.
        fake.ClearRecords();
        // Strictly more, so the earliest of equally busy frames is kept.
        if (draws > busiest.draws && testing_support::Probe("stage") == "one") {
            busiest = BusiestFrame{frame, draws, CCommonUI::GetInstance()->worldStep, 0};
        }
        busiest.frames = frame;
    };
    if (!PlayRoad(fake, 0)) {
        busiest = BusiestFrame{};
    }
    crt::RunAtExit();
    testing_support::ResetProcessState();
    platform::SetAudioDevice(nullptr);
    platform::SetDevice(nullptr);
    return busiest;
}

bool SetScene(RoadInput& input, Extra extra) {
    // The script may have stopped with keys held down.
    for (int key = 0; key < 256; ++key) {
        input.SetKey(key, false);
    }
    input.SetLeftButton(false);
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->pageTurnDir = TURN_FORWARD;
    ui->pageTurnFrame = 2;
    CBag* bag = CBag::GetInstance();
    if (extra == Extra::PanelOpen) {
        bag->panelOpen = 1;
        return true;
    }
    for (int s = 0; s < kBagSlots; ++s) {
        const BagSlot& slot = bag->slots[s];
        // The item number is checked before it indexes objects; the first slot that passes is
        // carried.
        if (slot.occupied && slot.item >= 0 && slot.item < kBagObjects &&
            bag->objects[slot.item].state == BAG_OBJ_IN_BAG) {
            bag->panelOpen = 0;
            bag->objects[slot.item].state = BAG_OBJ_CARRIED;
            bag->carriedSlot = s;
            return true;
        }
    }
    return false;
}

}  // namespace bench

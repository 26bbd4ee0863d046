// A new game on the small level files, walking by hand, with every bag object
// taken out of the scene (used up), so that a test puts back only the objects
// its scene needs. The bag runs as the stage runs it in a frame: its
// rectangles, then its update. Every object of the small files is 40 by 40
// (drawn 80 by 80, hit rectangle inset by 2) and its tearing strip has six
// frames, standing 20 pixels left of and above the object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/input.h"
#include "app/winmain.h"
#include "ogg_fixture.h"
#include "platform/dsound.h"
#include "support/stage_fixture.h"

namespace bagtest {

constexpr int kStripFrames = 6;
constexpr int kStripOffset = 20;

class BagTest : public testing_support::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        std::filesystem::create_directories("Data/Sound");
        soundtest::WriteFile("Data/Sound/tear.ogg", soundtest::EncodeTone(1, 8000, 8000));
        UseLevelFiles();
        ASSERT_NE(StartGame(), nullptr);
        ui()->autoWalk = 0;
        for (BagObject& obj : bag()->objects) {
            obj.state = BAG_OBJ_USED;
        }
    }

    // Object i in the scene with its top-left corner at (x, y).
    BagObject& Put(int i, int x, int y, int state = BAG_OBJ_ONSCREEN) {
        BagObject& obj = bag()->objects[i];
        obj.x = x;
        obj.y = y;
        obj.state = state;
        return obj;
    }

    // Object i in the bag in slot s, as the end of its tear leaves it.
    void InSlot(int i, int s) {
        bag()->slots[s].item = i;
        bag()->slots[s].occupied = 1;
        bag()->itemCount += 1;
        bag()->objects[i].state = BAG_OBJ_IN_BAG;
    }

    void PointAt(int x, int y) {
        g_MouseX = x;
        g_MouseY = y;
    }
    // The pointer on the middle of object i.
    void PointAtObject(int i) {
        const BagObject& obj = bag()->objects[i];
        PointAt(obj.x + obj.drawW / 2, obj.y + obj.drawH / 2);
    }

    // One frame of the bag after ms milliseconds.
    void Step(unsigned ms = 0) {
        device_->AdvanceTicks(ms);
        bag()->UpdateRects();
        bag()->Update();
    }
    // A frame with a fresh press of the left button (up at its last poll);
    // the button is let go after it.
    void Click(unsigned ms = 0) {
        g_PrevLeftButton = 0;
        device_->SetLeftButton(true);
        Step(ms);
        device_->SetLeftButton(false);
    }

    // Runs frames 10 ms apart until no tearing strip plays (at most a second).
    void FinishTearing() {
        for (int t = 0; t < 100 && ui()->tearAnimRunning; ++t) {
            Step(10);
        }
        ASSERT_EQ(ui()->tearAnimRunning, 0);
    }

    // A tear of object i at the middle of it, played to its end.
    void Tear(int i) {
        PointAtObject(i);
        Click();
        ASSERT_EQ(bag()->anims[i].playing, 1) << "object " << i << " was not torn";
        FinishTearing();
    }

    bool TearPlaying() {
        DWORD status = 0;
        const CSound& tear = ui()->tearSound;
        return tear.buffer && tear.buffer->GetStatus(&status) == DS_OK && (status & DSBSTATUS_PLAYING);
    }
    DWORD TearPosition() {
        DWORD play = 0;
        ui()->tearSound.buffer->GetCurrentPosition(&play, nullptr);
        return play;
    }
    int TearCalls(fake::AudioCall::Kind kind) {
        const IDirectSoundBuffer* buffer = ui()->tearSound.buffer;
        int n = 0;
        for (const fake::AudioCall& c : audio_.calls()) {
            n += buffer && c.voice == buffer->voice() && c.kind == kind ? 1 : 0;
        }
        return n;
    }
    // The tear sound started as a tear starts it.
    void StartTearSound() {
        ui()->tearSound.PlayOgg(0);
        ui()->tearSoundStarted = 1;
        device_->AdvanceTicks(100);
        ASSERT_TRUE(TearPlaying());
        ASSERT_GT(TearPosition(), 0u);
    }

    int OccupiedSlots() {
        int n = 0;
        for (const BagSlot& slot : bag()->slots) {
            n += slot.occupied;
        }
        return n;
    }
};

}  // namespace bagtest

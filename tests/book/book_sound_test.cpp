// The book's three sounds: which file each holds, and the help sound that
// plays through the panel's motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_fixture.h"
#include "ogg_fixture.h"

namespace {

using book_test::BookTest;

// Bytes of PCM in seconds of mono 8 kHz.
constexpr std::size_t Seconds(int s) { return static_cast<std::size_t>(s) * 8000 * 2; }

class BookSoundTest : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        // This path is relative, so it must come after the base SetUp has moved into the temporary
        // folder.
        std::filesystem::create_directories("Data/Sound");
    }
    // Writes one channel at 8000 samples a second, so 3 seconds are 24000 samples. Call it before
    // the first CCommonUI::GetInstance(), which opens the files.
    void WriteSound(const char* name, int seconds) {
        soundtest::WriteFile(std::string("Data/Sound/") + name, soundtest::EncodeTone(1, 8000, 8000 * seconds));
    }
    // Measures a sound by locking its entire buffer and returning the locked size. A missing
    // buffer or a failed lock gives 0, which no written file would give.
    static std::size_t Bytes(CSound& sound) {
        void* memory = nullptr;
        DWORD bytes = 0;
        if (!sound.buffer ||
            sound.buffer->Lock(0, 0, &memory, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) != DS_OK) {
            return 0;
        }
        sound.buffer->Unlock(memory, bytes, nullptr, 0);
        return bytes;
    }
    // Keeps the calls of one voice in the order they were made, whatever their kind, so that a
    // Stop or SetPosition between two plays shows up.
    std::vector<fake::AudioCall> HelpCalls(platform::VoiceId voice) const {
        std::vector<fake::AudioCall> out;
        for (const fake::AudioCall& c : audio_.calls()) {
            if (c.voice == voice) {
                out.push_back(c);
            }
        }
        return out;
    }
};

// The three lengths tell the files apart: 16000, 32000 and 48000 bytes. Had two sounds swapped
// files, two of the sizes would disagree.
TEST_F(BookSoundTest, EachSoundHoldsItsOwnFile) {
    WriteSound("tear.ogg", 1);
    WriteSound("page.ogg", 2);
    WriteSound("help.ogg", 3);
    CCommonUI* ui = CCommonUI::GetInstance();
    EXPECT_EQ(Bytes(ui->tearSound), Seconds(1));
    EXPECT_EQ(Bytes(ui->pageSound), Seconds(2));
    EXPECT_EQ(Bytes(ui->helpSound), Seconds(3));
    EXPECT_TRUE(device_->messageBoxes().empty());
}

// Each open of a whole stream creates one buffer, so letting only the first
// n creations succeed gives a buffer to the first n sounds opened: the order
// is tear, page, help.
class SoundOrderTest : public BookSoundTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoundOrderTest, SoundsOpenInTheOrderTearPageHelp) {
    const int opened = GetParam();
    WriteSound("tear.ogg", 1);
    WriteSound("page.ogg", 1);
    WriteSound("help.ogg", 1);
    // With opened at 2, for example, the first two creations succeed, so tear and page have
    // buffers and help has none. The limit must be set before GetInstance, where the creations
    // happen.
    audio_.SetFailure(fake::AudioFail::CreateBuffer, opened);
    CCommonUI* ui = CCommonUI::GetInstance();
    EXPECT_EQ(ui->tearSound.buffer != nullptr, opened >= 1);
    EXPECT_EQ(ui->pageSound.buffer != nullptr, opened >= 2);
    EXPECT_EQ(ui->helpSound.buffer != nullptr, opened >= 3);
}

// The range excludes its end, so the values run from 0, where no sound gets a buffer, to 3, where
// each of them does.
INSTANTIATE_TEST_SUITE_P(Book, SoundOrderTest, ::testing::Range(0, 4));

TEST_F(BookSoundTest, HelpSoundPlaysOnceThroughEachMotionWithoutRestarting) {
    WriteSound("help.ogg", 3);
    CCommonUI* ui = CCommonUI::GetInstance();
    // Setting the state directly starts the motion without a click on the tab.
    ui->helpState = HELP_ROLLING_OUT;

    // Per state: the Updates made in it, and the plays they made.
    std::vector<int> calls(6, 0);
    // Both vectors are indexed by helpState, which has six values.
    std::vector<int> plays(6, 0);
    auto update = [&] {
        // The state is read before Update because Update may change it. The call and its plays are
        // counted under the state in which the call began.
        const int state = ui->helpState;
        const std::size_t before = audio_.callsOf(fake::AudioCall::Play).size();
        ui->Update();
        ++calls[state];
        plays[state] += static_cast<int>(audio_.callsOf(fake::AudioCall::Play).size() - before);
    };
    // A step is due at the first Update after each advance, not the second.
    auto run = [&](int until) {
        // The second update finds no time passed since the first and so makes no step, yet it is
        // expected to play the sound as well. The limit of 60 ends the loop if the panel gets
        // stuck.
        for (int i = 0; i < 60 && ui->helpState != until; ++i) {
            device_->AdvanceTicks(11);
            update();
            update();
        }
    };
    run(HELP_OPEN);
    // An open panel is updated five times too, so that a play made in that state would show in the
    // comparison below.
    for (int i = 0; i < 5; ++i) {
        update();
    }
    ui->helpState = HELP_SLIDING_OUT;
    run(HELP_CLOSED);

    // Rolling out takes 12 steps to reach strip 12 and a 13th to leave the state. Each step has
    // two updates, but the second one after the 13th already runs in the next state, which gives
    // 25. Sliding out has 13 moves and a leaving step, which gives 27.
    EXPECT_EQ(calls[HELP_ROLLING_OUT], 2 * 13 - 1);
    EXPECT_EQ(calls[HELP_SLIDING_OUT], 2 * 14 - 1);
    EXPECT_EQ(plays, (std::vector<int>{0, calls[HELP_ROLLING_OUT], 0, 0, calls[HELP_SLIDING_OUT], 0}));

    const std::vector<fake::AudioCall> all = audio_.callsOf(fake::AudioCall::Play);
    ASSERT_FALSE(all.empty());
    // Only help.ogg was written for this test, so the first play identifies the help sound's
    // voice.
    const platform::VoiceId help = all.front().voice;
    std::size_t lastPosition = 0;
    for (const fake::AudioCall& c : HelpCalls(help)) {
        EXPECT_NE(c.kind, fake::AudioCall::Stop);
        EXPECT_NE(c.kind, fake::AudioCall::SetPosition);
        if (c.kind == fake::AudioCall::Play) {
            EXPECT_FALSE(c.looping);
            // Equal positions are allowed because two updates share each tick. Opening and closing
            // take 27 steps of 11 ms each, 594 ms together, which is far less than the three
            // seconds of sound, so the playback has no reason to start over.
            EXPECT_GE(c.position, lastPosition) << "a play must not rewind";
            lastPosition = c.position;
        }
    }
    EXPECT_GT(lastPosition, 0u) << "one playback ran on through both motions";
}

TEST_F(BookSoundTest, WithoutASoundDeviceLoadSaysSoOnceThenLoadsThePictures) {
    platform::SetAudioDevice(nullptr);
    CCommonUI* ui = CCommonUI::GetInstance();

    std::vector<std::string> expected = {"MessageBox"};  // the first sound's OnCreate, and no other
    for (int i = 0; i < 15; ++i) {
        expected.push_back("LoadTexture");
    }
    std::vector<std::string> words;
    for (const std::string& call : CallsOf({"MessageBox", "LoadTexture"})) {
        words.push_back(call.substr(0, call.find(' ')));
    }
    EXPECT_EQ(words, expected);
    ASSERT_EQ(device_->messageBoxes().size(), 1u);
    EXPECT_EQ(device_->messageBoxes()[0].caption, "ERROR");
    EXPECT_EQ(device_->messageBoxes()[0].text, "DirectSound 생성실패[CSound::OnCreate()]");

    // The panel's motion plays its sound on every call: mute, and no box.
    ui->helpState = HELP_ROLLING_OUT;
    ui->Update();
    ui->Update();
    EXPECT_EQ(device_->messageBoxes().size(), 1u);
}

}  // namespace

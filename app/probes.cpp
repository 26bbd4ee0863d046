/*
 * Answers questions about the running game by name and prints the answers that change. Probe finds
 * the current stage by dynamic_cast and reads the stage, the bag, the shared interface object or
 * the input, returning text in each case. ProbeNames lists the names once, and ProbeLines walks
 * that list after a frame, comparing each value with the last one it printed. Reading a key here
 * leaves the transition memory of the game's own polls alone.
 */
#include "app/probes.h"

#include <cstdlib>

#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "screens/CEnding.h"
#include "screens/CStage_Title.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

namespace probes {
namespace {

constexpr const char* kKeyPrefix = "key.";

// N when probe is prefix followed by a number below count, else -1.
int Indexed(const std::string& probe, const std::string& prefix, int count) {
    // Requires one to three characters after the prefix, which also keeps the sum below far from
    // overflowing. "obj" and "obj1234" are both refused.
    if (probe.rfind(prefix, 0) != 0 || probe.size() == prefix.size() || probe.size() > prefix.size() + 3) {
        return -1;
    }
    int n = 0;
    for (std::size_t i = prefix.size(); i < probe.size(); ++i) {
        if (probe[i] < '0' || probe[i] > '9') {
            return -1;
        }
        // Builds the number digit by digit: "obj12" gives 1, then 1 * 10 + 2 = 12, which is
        // returned if count is above 12.
        n = n * 10 + (probe[i] - '0');
    }
    return n < count ? n : -1;
}

bool StageProbe(const std::string& probe) {
    return probe == "mode" || probe == "items" || Indexed(probe, "obj", kBagObjects) >= 0 ||
           Indexed(probe, "coll", kCollCount) >= 0 || Indexed(probe, "back", kBackCount) >= 0;
}

bool TitleProbe(const std::string& probe) {
    return probe == "opening" || probe == "help" || probe == "credits";
}

std::string TitleValue(const std::string& probe, const CStage_Title* title) {
    if (!title) {
        return "no-title";
    }
    if (probe == "opening") {
        return std::to_string(title->openingState);
    }
    // Whatever is not "help" is answered as credits here, so callers must pass a name that
    // TitleProbe accepts.
    return std::to_string(probe == "help" ? title->helpPageState : title->creditsState);
}

// The DirectInput code of a key probe, or 0.
int KeyOf(const std::string& probe) {
    if (probe.rfind(kKeyPrefix, 0) != 0) {
        return 0;
    }
    // Looks up what follows the prefix, so "key.Return" searches for "Return". Zero can stand for
    // "no such key" because no code in the table is 0.
    const auto key = ScriptKeys().find(probe.substr(std::char_traits<char>::length(kKeyPrefix)));
    return key == ScriptKeys().end() ? 0 : key->second;
}

// The keyboard as the frame's polls read it, without touching what they
// remember of it.
bool KeyDown(int dik) {
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    // Reads into a local buffer instead of keyboard->keys and never calls CheckKey. Going through
    // CheckKey would move the previous state on, and the game's next poll would see KEY_HOLD where
    // it expected KEY_DOWN.
    BYTE keys[256] = {};
    if (!keyboard->device || keyboard->device->GetDeviceState(sizeof(keys), keys) < 0) {
        // With no device or a failed read, falls back to the state the last successful poll
        // stored, the same one CheckKey would use.
        return (keyboard->keys[dik] & 0x80) != 0;
    }
    return (keys[dik] & 0x80) != 0;
}

std::string StageValue(const std::string& probe, CStage_One* stage) {
    // The null test comes first because the branches below read through stage. Outside the
    // playable stage even "items" answers "no-stage", though the bag itself is a separate object.
    if (!stage) {
        return "no-stage";
    }
    CBag* bag = CBag::GetInstance();
    if (probe == "mode") {
        return std::to_string(stage->mode);
    }
    if (probe == "items") {
        return std::to_string(bag->itemCount);
    }
    if (int i = Indexed(probe, "obj", kBagObjects); i >= 0) {
        return std::to_string(bag->objects[i].state);
    }
    if (int k = Indexed(probe, "coll", kCollCount); k >= 0) {
        return std::to_string(stage->collObj[k].state);
    }
    // Takes the name to be a valid "back" probe without testing for -1, so StageProbe must have
    // accepted it beforehand, as Probe makes sure.
    return std::to_string(stage->backObj[Indexed(probe, "back", kBackCount)].state);
}

}  // namespace

const std::map<std::string, int>& ScriptKeys() {
    // Built on the first call and shared from then on. The map keeps its names sorted, which also
    // fixes the order of the key probes in ProbeNames.
    static const std::map<std::string, int> keys = {
        {"Return", DIK_RETURN}, {"Escape", DIK_ESCAPE}, {"space", DIK_SPACE}, {"s", DIK_S},
        {"d", DIK_D},           {"a", DIK_A},           {"w", DIK_W},         {"i", DIK_I},
        {"Right", DIK_RIGHT},   {"Left", DIK_LEFT},     {"F2", DIK_F2},
    };
    return keys;
}

bool KnownProbe(const std::string& probe) {
    return probe == "stage" || probe == "step" || probe == "gameover" || probe == "autowalk" || probe == "menu" ||
           TitleProbe(probe) || probe == "turn" || probe == "active" || probe == "button" || probe == "pointer" ||
           KeyOf(probe) != 0 || StageProbe(probe);
}

std::string Probe(const std::string& probe) {
    CStage* current = CStageManager::GetInstance()->currentStage;
    // Null both when there is no stage and when the current one is of another type; dynamic_cast
    // accepts a null pointer.
    auto* stage = dynamic_cast<CStage_One*>(current);
    if (probe == "stage") {
        if (stage) {
            return "one";
        }
        if (dynamic_cast<CStage_Title*>(current)) {
            return "title";
        }
        if (dynamic_cast<CEnding*>(current)) {
            return "ending";
        }
        return "none";
    }
    // Handled before the shared interface object is fetched, since these values come from the
    // title stage itself.
    if (TitleProbe(probe)) {
        return TitleValue(probe, dynamic_cast<CStage_Title*>(current));
    }
    if (probe == "active") {
        return GetActiveWindow() ? "1" : "0";
    }
    if (probe == "pointer") {
        return std::to_string(g_MouseX) + "," + std::to_string(g_MouseY);
    }
    // A nonzero code means a known key name; other names fall through to the tests below.
    if (int dik = KeyOf(probe)) {
        return KeyDown(dik) ? "1" : "0";
    }
    CCommonUI* ui = CCommonUI::GetInstance();
    if (probe == "step") {
        return std::to_string(ui->worldStep);
    }
    if (probe == "gameover") {
        return std::to_string(ui->gameOver);
    }
    if (probe == "autowalk") {
        return std::to_string(ui->autoWalk);
    }
    if (probe == "menu") {
        // Joins two numbers with a dot: mode 2 in phase 1 reads "2.1".
        return std::to_string(ui->titleMode) + "." + std::to_string(ui->titlePhase);
    }
    if (probe == "turn") {
        return std::to_string(ui->pageTurnDir);
    }
    // The window's button messages, which come in with the frame's other
    // input: a frame that has seen the press has polled the button down.
    if (probe == "button") {
        return std::to_string(ui->leftButtonDown);
    }
    // The StageProbe check guards StageValue's unchecked index, and an unknown name ends here as
    // an empty string.
    return StageProbe(probe) ? StageValue(probe, stage) : "";
}

const std::vector<std::string>& ProbeNames() {
    // The lambda runs once, on the first call. AfterFrame prints in this order, so changes within
    // one frame come out in a fixed sequence.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"stage", "step",   "gameover", "autowalk", "menu", "opening", "help",
                                        "credits", "turn", "active", "button",  "pointer", "mode", "items"};
        for (const auto& key : ScriptKeys()) {
            out.push_back(kKeyPrefix + key.first);
        }
        for (int i = 0; i < kBagObjects; ++i) {
            out.push_back("obj" + std::to_string(i));
        }
        for (int k = 0; k < kCollCount; ++k) {
            out.push_back("coll" + std::to_string(k));
        }
        for (int b = 0; b < kBackCount; ++b) {
            out.push_back("back" + std::to_string(b));
        }
        return out;
    }();
    return names;
}

ProbeLines ProbeLines::FromEnvironment(std::FILE* out) {
    const char* wanted = std::getenv("QM_E2E_PROBES");
    // A variable that is set but empty counts as unset. The null stream is what turns AfterFrame
    // into a no-op.
    return ProbeLines(wanted && *wanted ? out : nullptr);
}

void ProbeLines::AfterFrame() {
    if (!out_) {
        return;
    }
    bool wrote = false;
    for (const std::string& name : ProbeNames()) {
        std::string value = Probe(name);
        auto last = last_.find(name);
        // A name not yet in last_ is printed whatever its value, which is how the first frame
        // reports everything.
        if (last != last_.end() && last->second == value) {
            continue;
        }
        std::fprintf(out_, "probe %s %s\n", name.c_str(), value.c_str());
        // Moves value away, so this has to follow the print that still uses it.
        last_[name] = std::move(value);
        wrote = true;
    }
    // One flush covers all the lines of a frame, and a frame without changes costs none.
    if (wrote) {
        std::fflush(out_);
    }
}

}  // namespace probes

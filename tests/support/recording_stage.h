// A stage that writes what is done to it into a shared log, and can be told
// to act inside its Update (switch stages, post the quit message, ...).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/stage.h"

namespace testing_support {

struct StageLog {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
};

class RecordingStage : public CStage {
public:
    RecordingStage(std::string name, StageLog* log) : name_(std::move(name)), log_(log) {}
    void Init() override { log_->Add(name_ + ".Init"); }
    void Update() override {
        log_->Add(name_ + ".Update");
        ++updates;
        if (onUpdate) {
            // Copied: the action may free this stage.
            auto action = onUpdate;
            action(*this);
        }
    }
    void Render() override { log_->Add(name_ + ".Render"); }
    void Release() override { log_->Add(name_ + ".Release"); }
    ~RecordingStage() override { log_->Add(name_ + ".~"); }

    std::function<void(RecordingStage&)> onUpdate;
    int updates = 0;

private:
    std::string name_;
    StageLog* log_;
};

}  // namespace testing_support

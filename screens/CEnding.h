// Stand-in for the ending until it is written.
#pragma once

#include "app/stage.h"

class CEnding : public CStage {
public:
    void Init() override {}
    void Update() override {}
    void Render() override {}
    void Release() override {}
    ~CEnding() override = default;
};

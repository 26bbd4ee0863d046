// Stand-in for the playable stage until it is written.
#pragma once

#include "app/stage.h"

class CStage_One : public CStage {
public:
    void Init() override {}
    void Update() override {}
    void Render() override {}
    void Release() override {}
    ~CStage_One() override = default;
};

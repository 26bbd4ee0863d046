// Stand-in for the playable stage until it is written: it shows the book, so
// that the title's switch into a new game and everything before it are real.
#pragma once

#include "app/stage.h"

class CStage_One : public CStage {
public:
    void Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    ~CStage_One() override = default;
};

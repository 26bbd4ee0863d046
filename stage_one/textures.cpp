// The stage's pictures: loaded at the end of Init, every slot given back by
// Release, with the frame arrays Init allocated.
#include <cstdio>

#include "app/display.h"
#include "stage_one/CStage_One.h"
#include "stage_one/frame_arrays.h"

namespace {

template <int N>
void LoadAll(IDirect3DTexture9* (&slots)[N], const char (&paths)[N][kPathChars]) {
    for (int i = 0; i < N; ++i) {
        CDisplay::LoadTexture(slots[i], paths[i]);
    }
}

template <int N>
void ReleaseAll(IDirect3DTexture9* (&slots)[N]) {
    for (IDirect3DTexture9*& slot : slots) {
        CDisplay::ReleaseAndClear(slot);
    }
}

}  // namespace

void CStage_One::LoadTextures() {
    for (int i = 0; i < kCharCount; ++i) {
        CDisplay::LoadTexture(charTex[i], charTexPath[i]);
        std::printf("%s\n", charTexPath[i]);
    }
    std::fflush(stdout);
    LoadAll(headTex, headTexPath);
    LoadAll(backTex, backTexPath);
    LoadAll(collTex, collTexPath);
    CDisplay::LoadTexture(escMenuTex[0], "Data\\image\\One\\esc.png");
    CDisplay::LoadTexture(escMenuTex[1], "Data\\image\\One\\esc_quit.png");
    CDisplay::LoadTexture(escMenuTex[2], "Data\\image\\One\\esc_main.png");
    CDisplay::LoadTexture(escMenuTex[3], "Data\\image\\One\\esc_resume.png");
    CDisplay::LoadTexture(supportTex[0], "Data\\image\\Support\\gameover1.png");
    CDisplay::LoadTexture(supportTex[1], "Data\\image\\Support\\gameover2.png");
    CDisplay::LoadTexture(supportTex[2], "Data\\image\\Support\\gameover3.png");
    CDisplay::LoadTexture(supportTex[3], "Data\\image\\Support\\warning.png");
    CDisplay::LoadTexture(supportTex[4], "Data\\image\\Support\\gameover4.png");
    for (int i = 0; i < 8; ++i) {
        char path[48];
        std::snprintf(path, sizeof path, "Data\\image\\One\\Back_OBJ\\smoke%d.png", i + 1);
        CDisplay::LoadTexture(smokeTex[i], path);
    }
    CDisplay::LoadTexture(tentBurnTex, "Data\\image\\One\\Back_OBJ\\tent_burn.png");
}

void CStage_One::Release() {
    for (int i = 0; i < kCharCount; ++i) {
        CDisplay::ReleaseAndClear(charTex[i]);
        frame_arrays::Free(charObj[i].frames);
    }
    ReleaseAll(headTex);
    ReleaseAll(backTex);
    for (int i = 0; i < kCollCount; ++i) {
        CDisplay::ReleaseAndClear(collTex[i]);
        frame_arrays::Free(collObj[i].frames);
    }
    ReleaseAll(smokeTex);
    ReleaseAll(supportTex);
    ReleaseAll(escMenuTex);
    CDisplay::ReleaseAndClear(tentBurnTex);
}

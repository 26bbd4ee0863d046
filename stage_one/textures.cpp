// The stage's pictures: loaded at the end of Init, every slot given back by
// Release, with the frame arrays Init allocated.
#include <cstdio>
#include <utility>

#include "app/display.h"
#include "app/texture_batch.h"
#include "platform/error_line.h"
#include "stage_one/CStage_One.h"
#include "stage_one/frame_arrays.h"

namespace {

template <int N>
void AddAll(CTextureBatch& batch, IDirect3DTexture9* (&slots)[N], const char (&paths)[N][kPathChars]) {
    for (int i = 0; i < N; ++i) {
        batch.Add(slots[i], paths[i]);
    }
}

// Every picture listed once, in load order: the device decodes them ahead on
// its workers while the data files are read and the pictures are loaded one
// by one.
void AddPictures(CStage_One& s, CTextureBatch& pictures) {
    AddAll(pictures, s.charTex, s.charTexPath);
    AddAll(pictures, s.headTex, s.headTexPath);
    AddAll(pictures, s.backTex, s.backTexPath);
    AddAll(pictures, s.collTex, s.collTexPath);
    pictures.Add(s.escMenuTex[0], "Data\\image\\One\\esc.png");
    pictures.Add(s.escMenuTex[1], "Data\\image\\One\\esc_quit.png");
    pictures.Add(s.escMenuTex[2], "Data\\image\\One\\esc_main.png");
    pictures.Add(s.escMenuTex[3], "Data\\image\\One\\esc_resume.png");
    pictures.Add(s.supportTex[0], "Data\\image\\Support\\gameover1.png");
    pictures.Add(s.supportTex[1], "Data\\image\\Support\\gameover2.png");
    pictures.Add(s.supportTex[2], "Data\\image\\Support\\gameover3.png");
    pictures.Add(s.supportTex[3], "Data\\image\\Support\\warning.png");
    pictures.Add(s.supportTex[4], "Data\\image\\Support\\gameover4.png");
    pictures.AddNumbered(s.smokeTex, 8, "Data\\image\\One\\Back_OBJ\\smoke");
    pictures.Add(s.tentBurnTex, "Data\\image\\One\\Back_OBJ\\tent_burn.png");
}

}  // namespace

CTexturePrefetch CStage_One::PrefetchTextures() {
    CTextureBatch pictures;
    AddPictures(*this, pictures);
    return CTexturePrefetch(pictures.Paths());
}

void CStage_One::LoadTextures(CTexturePrefetch&& decoding) {
    CTextureBatch pictures;
    AddPictures(*this, pictures);
    pictures.Prefetch(std::move(decoding));

    for (int i = 0; i < kCharCount; ++i) {
        pictures.LoadNext(1);
        // The path comes from a list: written so that no byte of it acts on a terminal.
        std::printf("%s\n", platform::Printable(charTexPath[i]).c_str());
    }
    std::fflush(stdout);
    pictures.Load();
}

void CStage_One::Release() {
    for (int i = 0; i < kCharCount; ++i) {
        CDisplay::ReleaseAndClear(charTex[i]);
        frame_arrays::Free(charObj[i].frames);
    }
    CDisplay::ReleaseAndClear(headTex);
    CDisplay::ReleaseAndClear(backTex);
    for (int i = 0; i < kCollCount; ++i) {
        CDisplay::ReleaseAndClear(collTex[i]);
        frame_arrays::Free(collObj[i].frames);
    }
    CDisplay::ReleaseAndClear(smokeTex);
    CDisplay::ReleaseAndClear(supportTex);
    CDisplay::ReleaseAndClear(escMenuTex);
    CDisplay::ReleaseAndClear(tentBurnTex);
}

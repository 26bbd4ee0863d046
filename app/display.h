// The one Direct3D wrapper: device, sprite batch and font, and the drawing
// operation every picture of the game goes through.
#pragma once

#include <cstddef>

#include "platform/d3dx9.h"

class CDisplay {
public:
    static CDisplay* GetInstance();

    // 0 on success, E_FAIL on failure. Each program brings its own: the
    // windowed one, or the full-screen one.
    HRESULT InitDevice();
    HRESULT InitFont();
    void SetCamera();

    // Draws src of texture (the whole texture when src is null) with its
    // top-left corner at (x, y), each texel covering sx by sy pixels, turned
    // by rotation radians about (x + sx*right/2, y + sy*bottom/2) (about (x, y)
    // without src), its alpha scaled by the low 8 bits of alpha. A missing
    // texture draws nothing.
    void DrawSprite(IDirect3DTexture9* texture, const RECT* src, int x, int y, float sx, float sy, float rotation,
                    int alpha);

    // The texture-slot rule: loads path into slot only while the slot is
    // empty, at the image's own size; a file that cannot be read leaves it
    // empty, silently.
    static void LoadTexture(IDirect3DTexture9*& slot, const char* path);
    // Releases what slot holds. The slot keeps its (now stale) value, as the
    // owners' release operations leave it; see ReleaseAndClear.
    static void ReleaseTexture(IDirect3DTexture9* slot);
    static void ReleaseAndClear(IDirect3DTexture9*& slot);
    // The same for every slot of a table.
    template <std::size_t N>
    static void ReleaseTextures(IDirect3DTexture9* const (&slots)[N]) {
        for (IDirect3DTexture9* slot : slots) {
            ReleaseTexture(slot);
        }
    }
    template <std::size_t N>
    static void ReleaseAndClear(IDirect3DTexture9* (&slots)[N]) {
        for (IDirect3DTexture9*& slot : slots) {
            ReleaseAndClear(slot);
        }
    }

    ID3DXSprite* sprite = nullptr;
    IDirect3DDevice9* device = nullptr;
    IDirect3D9* d3d = nullptr;
    D3DPRESENT_PARAMETERS presentParams = {};
    ID3DXFont* font = nullptr;
    // What the last InitDevice could not do, in words for the start-up's
    // one line ("no sprite batch", ...); null when nothing failed.
    const char* failure = nullptr;

    // Releases sprite batch, device, Direct3D object and font, in that order.
    ~CDisplay();

private:
    CDisplay() = default;
    // Records what failed; returns E_FAIL.
    HRESULT Fail(const char* what);
    // The windowed set-up from the cursor on: shared by both programs.
    friend HRESULT FinishDeviceSetUp(CDisplay* display);
};

// The presentation parameters both set-ups use: an 800x600 back buffer with
// a 16-bit depth buffer, presented immediately.
void FillPresentParams(D3DPRESENT_PARAMETERS& params, BOOL windowed, D3DFORMAT backBufferFormat);

// Steps after the device exists (cursor, samplers, font, sprite batch), the
// same for the windowed and the full-screen set-up.
HRESULT FinishDeviceSetUp(CDisplay* display);

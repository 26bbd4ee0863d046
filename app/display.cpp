/*
 * Turns the game's drawing requests into Direct3D 9 and D3DX calls on one shared object. Device
 * set-up fills the presentation parameters, then runs the steps that need a live device, ending
 * with the sprite batch that DrawSprite draws through. Textures live in slots owned by their
 * callers, and a null slot means "not loaded" throughout. Methods that need the device or sprite
 * batch test for null and return early, so a partly set-up display can still be called.
 */
#include "app/display.h"

#include "app/single_instance.h"

namespace {

CDisplay* g_display = nullptr;

// Releases what the slot holds, if anything, and empties it.
template <typename Object>
void GiveBack(Object*& slot) {
    // The slot is taken by reference, so the caller's own pointer becomes null and a second call
    // does nothing.
    if (slot) {
        slot->Release();
        slot = nullptr;
    }
}

}  // namespace

CDisplay* CDisplay::GetInstance() {
    return single_instance::OnFirstUse(g_display, [] { return new CDisplay(); });
}

CDisplay::~CDisplay() {
    GiveBack(sprite);
    GiveBack(device);
    GiveBack(d3d);
    GiveBack(font);
}

void FillPresentParams(D3DPRESENT_PARAMETERS& params, BOOL windowed, D3DFORMAT backBufferFormat) {
    // Clears the whole structure first, so fields not set below are zero rather than left over
    // from an earlier fill.
    params = D3DPRESENT_PARAMETERS{};
    params.BackBufferWidth = 800;
    params.BackBufferHeight = 600;
    params.BackBufferFormat = backBufferFormat;
    params.BackBufferCount = 1;
    params.MultiSampleType = D3DMULTISAMPLE_NONE;
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.hDeviceWindow = nullptr;
    params.Windowed = windowed;
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = D3DFMT_D16;
    params.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    // Zero is required in windowed mode and asks for the default rate in full screen.
    params.FullScreen_RefreshRateInHz = 0;
    params.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
}

HRESULT CDisplay::Fail(const char* what) {
    failure = what;
    return E_FAIL;
}

HRESULT FinishDeviceSetUp(CDisplay* display) {
    SetCursor(nullptr);
    display->device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    display->device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    display->device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_POINT);
    display->InitFont();  // a missing font only means no text
    // Success is compared with 0 exactly, and a failure goes through Fail so that the start-up
    // report can name this step.
    return D3DXCreateSprite(display->device, &display->sprite) == 0 ? 0 : display->Fail("no sprite batch");
}

HRESULT CDisplay::InitFont() {
    if (!device) {
        return E_FAIL;
    }
    if (D3DXCreateFontA(device, 20, 0, 0, 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, 0,
                        "Lucida sans", &font) < 0) {
        return E_FAIL;
    }
    return 0;
}

void CDisplay::SetCamera() {
    if (!device) {
        return;
    }
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    device->SetTransform(D3DTS_WORLD, &world);

    const D3DXVECTOR3 eye(0.0f, 0.0f, -5.0f);
    const D3DXVECTOR3 at(0.0f, 0.0f, 0.0f);
    const D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    device->SetTransform(D3DTS_VIEW, &view);

    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, 3.14159265f / 4.0f, 1.0f, 1.0f, 100.0f);
    device->SetTransform(D3DTS_PROJECTION, &projection);
}

void CDisplay::DrawSprite(IDirect3DTexture9* texture, const RECT* src, int x, int y, float sx, float sy,
                          float rotation, int alpha) {
    if (!sprite) {
        return;
    }
    const float right = src ? static_cast<float>(src->right) : 0.0f;
    const float bottom = src ? static_cast<float>(src->bottom) : 0.0f;
    const float cx = src ? sx * right / 2.0f : 0.0f;
    const float cy = src ? sy * bottom / 2.0f : 0.0f;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float ty = sy < 1.0f ? fy + bottom * (1.0f - sy) : fy;

    D3DXMATRIX m;
    const D3DXVECTOR2 scaling(sx, sy);
    const D3DXVECTOR2 centre(fx + cx, fy + cy);
    D3DXMatrixTransformation2D(&m, nullptr, 0.0f, &scaling, &centre, rotation, nullptr);
    sprite->SetTransform(&m);

    // The matrix scales about the origin, so the position is divided by the scale first and comes
    // out where the caller asked. With x = 100 and sx = 2, 50 is passed and lands at 100. Neither
    // scale may be 0.
    const D3DXVECTOR3 position(fx / sx, ty / sy, 0.0f);
    // The mask wraps rather than clamps: alpha 256 becomes 0, fully transparent.
    sprite->Draw(texture, src, nullptr, &position, D3DCOLOR_ARGB(alpha & 0xFF, 255, 255, 255));
}

void CDisplay::LoadTexture(IDirect3DTexture9*& slot, const char* path) {
    // A non-null value counts as loaded, whatever it points to, so a slot must be cleared with
    // ReleaseAndClear before it can be filled again.
    if (slot) {
        return;
    }
    D3DXCreateTextureFromFileExA(GetInstance()->device, path, D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 1, 0,
                                 D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr,
                                 nullptr, &slot);
}

void CDisplay::ReleaseTexture(IDirect3DTexture9* slot) {
    if (slot) {
        slot->Release();
    }
}

void CDisplay::ReleaseAndClear(IDirect3DTexture9*& slot) { GiveBack(slot); }

/*
 * Answers the Direct3D 9 calls by keeping reference counts, sampler values and transforms here and
 * passing the rest to platform::device(). Direct3DCreate9 opens the video, the object it returns
 * reports modes and capabilities, and CreateDevice makes the renderer together with the device
 * object. Each texture holds a reference to that device, so the renderer is released only after
 * the last texture. Where the machine itself fails, SetDeviceFailure is called before the error is
 * returned.
 */
#include "platform/d3d9.h"

#include <cstring>

#include "platform/win32.h"

namespace {
// Textures are counted in their constructor, the other two kinds just before their new; each
// destructor takes its object off again.
int g_liveObjects = 0;
}

ULONG D3DObject::Release() {
    // The count is copied first because refs_ no longer exists after delete this.
    const ULONG left = --refs_;
    if (left == 0) {
        delete this;
    }
    return left;
}

namespace platform {
int LiveD3DObjects() { return g_liveObjects; }
}  // namespace platform

// ---- texture ---------------------------------------------------------------

IDirect3DTexture9::IDirect3DTexture9(IDirect3DDevice9* device, platform::TextureId id, int width, int height)
    : device_(device), id_(id), width_(width), height_(height) {
    // This reference keeps the device, and with it the renderer, alive while the texture exists.
    device_->AddRef();
    ++g_liveObjects;
}

IDirect3DTexture9::~IDirect3DTexture9() {
    // The texture must go before the device reference: that reference may be the last, and
    // dropping it releases the renderer.
    platform::device().ReleaseTexture(id_);
    device_->Release();
    --g_liveObjects;
}

// ---- device ----------------------------------------------------------------

IDirect3DDevice9::~IDirect3DDevice9() {
    platform::device().ReleaseRenderer();
    --g_liveObjects;
}

HRESULT IDirect3DDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) {
    // Stored only: the sprite batch samples with its own states. The type is
    // tested as a number: a caller may pass any value cast to the enum.
    const int slot = static_cast<int>(type);
    // Only sampler 0 and types 0 to 7 are kept; anything else is ignored and still reported as
    // S_OK.
    if (sampler == 0 && slot >= 0 && slot < 8) {
        samplers_[slot] = value;
    }
    return S_OK;
}

DWORD IDirect3DDevice9::samplerState(D3DSAMPLERSTATETYPE type) const {
    const int slot = static_cast<int>(type);
    return slot >= 0 && slot < 8 ? samplers_[slot] : 0;
}

static int TransformSlot(D3DTRANSFORMSTATETYPE state) {
    switch (state) {
        case D3DTS_WORLD:
            return 0;
        case D3DTS_VIEW:
            return 1;
        case D3DTS_PROJECTION:
            return 2;
    }
    // No slot for this state: SetTransform then fails, while transform() falls back to the world
    // matrix in slot 0.
    return -1;
}

HRESULT IDirect3DDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    const int slot = TransformSlot(state);
    if (slot < 0 || !matrix) {
        return E_FAIL;
    }
    transforms_[slot] = *matrix;
    return S_OK;
}

const D3DMATRIX& IDirect3DDevice9::transform(D3DTRANSFORMSTATETYPE state) const {
    const int slot = TransformSlot(state);
    return transforms_[slot < 0 ? 0 : slot];
}

HRESULT IDirect3DDevice9::Clear(DWORD, const D3DRECT*, DWORD flags, D3DCOLOR color, float, DWORD) {
    // Only the colour target is cleared, and always whole: rectangles, depth and stencil values
    // are ignored.
    if (flags & D3DCLEAR_TARGET) {
        platform::device().Clear(color);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::BeginScene() {
    platform::device().BeginScene();
    return S_OK;
}

HRESULT IDirect3DDevice9::EndScene() {
    platform::device().EndScene();
    return S_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT*, const RECT*, HWND, const void*) {
    platform::device().Present();
    return S_OK;
}

// ---- Direct3D object -------------------------------------------------------

IDirect3D9* Direct3DCreate9(UINT sdkVersion) {
    if (sdkVersion != D3D_SDK_VERSION) {
        return nullptr;
    }
    if (!platform::device().OpenVideo()) {
        platform::SetDeviceFailure();
        return nullptr;
    }
    ++g_liveObjects;
    return new IDirect3D9();
}

IDirect3D9::~IDirect3D9() { --g_liveObjects; }

static bool IsXrgb800x600Capable(D3DFORMAT format) { return format == D3DFMT_X8R8G8B8; }

UINT IDirect3D9::GetAdapterModeCount(UINT adapter, D3DFORMAT format) {
    if (adapter != D3DADAPTER_DEFAULT || !IsXrgb800x600Capable(format)) {
        return 0;
    }
    int count = 0;
    const int total = platform::device().DisplayModeCount();
    // No modes is a failure only if the device gave words for it; otherwise the count is simply 0.
    if (total <= 0 && !platform::device().LastFailure().empty()) {
        platform::SetDeviceFailure();
    }
    for (int i = 0; i < total; ++i) {
        platform::DisplayMode mode;
        // The same xrgb32 filter as in EnumAdapterModes, so that indices below this count name the
        // modes found there.
        if (platform::device().GetDisplayMode(i, mode) && mode.xrgb32) {
            ++count;
        }
    }
    return static_cast<UINT>(count);
}

HRESULT IDirect3D9::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT index, D3DDISPLAYMODE* out) {
    if (adapter != D3DADAPTER_DEFAULT || !IsXrgb800x600Capable(format) || !out) {
        return E_FAIL;
    }
    // Modes of the asked format only, numbered from 0.
    UINT seen = 0;
    const int total = platform::device().DisplayModeCount();
    for (int i = 0; i < total; ++i) {
        platform::DisplayMode mode;
        if (!platform::device().GetDisplayMode(i, mode)) {
            platform::SetDeviceFailure();
            return E_FAIL;
        }
        if (!mode.xrgb32) {
            continue;
        }
        // With device modes 16-bit, 32-bit, 32-bit, index 1 gives the third: the first is skipped
        // uncounted, the second raises seen to 1.
        if (seen == index) {
            out->Width = static_cast<UINT>(mode.width);
            out->Height = static_cast<UINT>(mode.height);
            out->RefreshRate = static_cast<UINT>(mode.refreshRate);
            out->Format = D3DFMT_X8R8G8B8;
            return S_OK;
        }
        ++seen;
    }
    return E_FAIL;
}

HRESULT IDirect3D9::CheckDeviceType(UINT, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) {
    // The step concerns no input device; Keyboard merely fills the parameter that Permits
    // requires.
    return platform::device().Permits(platform::Step::CheckDeviceType, platform::InputUnit::Keyboard) ? S_OK : E_FAIL;
}

HRESULT IDirect3D9::CheckDeviceFormat(UINT, D3DDEVTYPE, D3DFORMAT, DWORD, D3DRESOURCETYPE, D3DFORMAT) {
    return platform::device().Permits(platform::Step::CheckDepthFormat, platform::InputUnit::Keyboard) ? S_OK
                                                                                                       : E_FAIL;
}

HRESULT IDirect3D9::GetDeviceCaps(UINT, D3DDEVTYPE, D3DCAPS9* caps) {
    // Zeroed before permission is asked, so the caller reads zeros on failure as well as on
    // success.
    if (caps) {
        std::memset(caps, 0, sizeof(*caps));
    }
    return platform::device().Permits(platform::Step::DeviceCaps, platform::InputUnit::Keyboard) ? S_OK : E_FAIL;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS* params,
                                 IDirect3DDevice9** out) {
    if (!out) {
        return E_FAIL;
    }
    *out = nullptr;
    // Any back buffer other than 800x600 on the default adapter is refused before the machine is
    // touched.
    if (adapter != D3DADAPTER_DEFAULT || !params || params->BackBufferWidth != 800 ||
        params->BackBufferHeight != 600) {
        return E_FAIL;
    }
    platform::DisplayMode mode;
    mode.width = static_cast<int>(params->BackBufferWidth);
    mode.height = static_cast<int>(params->BackBufferHeight);
    mode.refreshRate = static_cast<int>(params->FullScreen_RefreshRateInHz);
    // Another format is not refused here; the renderer just gets a mode with xrgb32 false.
    mode.xrgb32 = params->BackBufferFormat == D3DFMT_X8R8G8B8;
    if (!platform::device().CreateRenderer(params->Windowed == FALSE, mode)) {
        platform::SetDeviceFailure();
        return E_FAIL;
    }
    ++g_liveObjects;
    *out = new IDirect3DDevice9();
    return S_OK;
}

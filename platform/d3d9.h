// The Direct3D 9 object, device and texture the game uses, over the device
// contract. Objects are reference counted: a texture, the sprite batch and the
// font each hold the device, so the renderer goes only with the last of them,
// whatever order their owners release them in.
#pragma once

#include "platform/device.h"
#include "platform/win32.h"

// Direct3DCreate9 returns null for any other value.
constexpr UINT D3D_SDK_VERSION = 32;
constexpr UINT D3DADAPTER_DEFAULT = 0;

enum D3DDEVTYPE { D3DDEVTYPE_HAL = 1 };
// Only D3DFMT_X8R8G8B8 yields display modes; asking for another format gives a count of 0.
enum D3DFORMAT { D3DFMT_UNKNOWN = 0, D3DFMT_X8R8G8B8 = 22, D3DFMT_D16 = 80 };
enum D3DMULTISAMPLE_TYPE { D3DMULTISAMPLE_NONE = 0 };
enum D3DSWAPEFFECT { D3DSWAPEFFECT_DISCARD = 1 };
enum D3DPOOL { D3DPOOL_MANAGED = 1 };
enum D3DRESOURCETYPE { D3DRTYPE_SURFACE = 1 };
enum D3DTRANSFORMSTATETYPE { D3DTS_VIEW = 2, D3DTS_PROJECTION = 3, D3DTS_WORLD = 256 };
// These values index samplers_ directly, so a new one of 8 or more would need a larger array and
// wider range checks.
enum D3DSAMPLERSTATETYPE { D3DSAMP_MAGFILTER = 5, D3DSAMP_MINFILTER = 6, D3DSAMP_MIPFILTER = 7 };
enum D3DTEXTUREFILTERTYPE { D3DTEXF_POINT = 1 };

constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x00000020;
constexpr DWORD D3DPRESENTFLAG_LOCKABLE_BACKBUFFER = 0x00000001;
constexpr UINT D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000;
constexpr DWORD D3DCLEAR_TARGET = 0x00000001;
constexpr DWORD D3DUSAGE_DEPTHSTENCIL = 0x00000002;

typedef DWORD D3DCOLOR;
// Each channel is masked to its low 8 bits before shifting, so 256 becomes 0 instead of spilling
// into its neighbour. D3DCOLOR_ARGB(255, 16, 32, 48) gives 0xFF102030.
#define D3DCOLOR_ARGB(a, r, g, b)                                                             \
    (static_cast<D3DCOLOR>(((static_cast<DWORD>(a) & 0xFF) << 24) | ((static_cast<DWORD>(r) & 0xFF) << 16) | \
                           ((static_cast<DWORD>(g) & 0xFF) << 8) | (static_cast<DWORD>(b) & 0xFF)))

// CreateDevice reads the back buffer's size and format, Windowed and the refresh rate; the other
// fields have no effect there.
struct D3DPRESENT_PARAMETERS {
    UINT BackBufferWidth;
    UINT BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    UINT BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow;
    BOOL Windowed;
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat;
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT PresentationInterval;
};

struct D3DDISPLAYMODE {
    UINT Width;
    UINT Height;
    UINT RefreshRate;
    D3DFORMAT Format;
};

// Read by nobody; its content does not matter.
struct D3DCAPS9 {
    DWORD DeviceType;
    UINT AdapterOrdinal;
    DWORD Caps;
};

struct D3DMATRIX {
    float m[4][4];
};

struct D3DRECT {
    LONG x1, y1, x2, y2;
};

class IDirect3DDevice9;

// Shared reference counting of the COM-like objects.
class D3DObject {
public:
    ULONG AddRef() { return ++refs_; }
    // Returns the references left. At 0 the object has been deleted, so the caller must not touch
    // the pointer again.
    ULONG Release();

protected:
    // Protected, so that owners outside the class cannot delete an object others still hold;
    // virtual, because Release deletes through this base and the derived destructor has to run.
    virtual ~D3DObject() = default;

private:
    // Starts at 1: whoever creates the object owns that reference and gives it up with Release,
    // without an AddRef first. The count is a plain integer, so calls must not overlap between
    // threads.
    ULONG refs_ = 1;
};

class IDirect3DTexture9 : public D3DObject {
public:
    // Takes over the texture id, which the destructor releases, so the id must not be released
    // elsewhere. The device must not be null, as a reference to it is taken at once.
    IDirect3DTexture9(IDirect3DDevice9* device, platform::TextureId id, int width, int height);
    platform::TextureId id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    ~IDirect3DTexture9() override;

private:
    // A counted reference, held from constructor to destructor.
    IDirect3DDevice9* device_;
    platform::TextureId id_;
    int width_;
    int height_;
};

class IDirect3DDevice9 : public D3DObject {
public:
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value);
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil);
    HRESULT BeginScene();
    HRESULT EndScene();
    HRESULT Present(const RECT* src, const RECT* dst, HWND overrideWindow, const void* dirtyRegion);

    // What SetSamplerState stored (nothing draws with it).
    DWORD samplerState(D3DSAMPLERSTATETYPE type) const;
    // The last matrix set for a transform state.
    const D3DMATRIX& transform(D3DTRANSFORMSTATETYPE state) const;

protected:
    ~IDirect3DDevice9() override;

private:
    // The constructor is private, so that a device object comes from CreateDevice, after the
    // renderer was made.
    friend class IDirect3D9;
    IDirect3DDevice9() = default;
    DWORD samplers_[8] = {};
    // World, view and projection, in that order. They start as all zeros, not as identity
    // matrices, until SetTransform is called.
    D3DMATRIX transforms_[3] = {};
};

class IDirect3D9 : public D3DObject {
public:
    UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format);
    // The mode number runs from 0 to one below GetAdapterModeCount for the same format; out is
    // filled only on success.
    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* out);
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat,
                            BOOL windowed);
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat);
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps);
    // On success the caller owns the one reference in *out. Every failure with a non-null out
    // leaves *out null.
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** out);

protected:
    ~IDirect3D9() override;

private:
    friend IDirect3D9* Direct3DCreate9(UINT sdkVersion);
    IDirect3D9() = default;
};

// The caller owns the returned object and ends it with Release. Null means a wrong version or a
// video output that could not be opened.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);

namespace platform {
// Direct3D objects alive now (tests check that nothing leaks).
int LiveD3DObjects();
}  // namespace platform

// The D3DX helpers the game uses: the sprite batch, the font, texture loading
// from PNG files and the matrix functions.
#pragma once

#include "platform/d3d9.h"

constexpr DWORD D3DXSPRITE_ALPHABLEND = 0x00000010;
constexpr UINT D3DX_DEFAULT_NONPOW2 = 0xFFFFFFFDu;
constexpr DWORD D3DX_FILTER_LINEAR = 0x00000003;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DT_WORDBREAK = 0x00000010;

struct D3DXVECTOR2 {
    float x, y;
    D3DXVECTOR2() : x(0), y(0) {}
    D3DXVECTOR2(float ax, float ay) : x(ax), y(ay) {}
};

struct D3DXVECTOR3 {
    float x, y, z;
    D3DXVECTOR3() : x(0), y(0), z(0) {}
    D3DXVECTOR3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
};

// Row-vector convention: a point p maps to p * M.
struct D3DXMATRIX : D3DMATRIX {
    float& operator()(int row, int col) { return m[row][col]; }
    float operator()(int row, int col) const { return m[row][col]; }
};

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out);
D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at, const D3DXVECTOR3* up);
D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fovY, float aspect, float zNear, float zFar);
// M = S(scaling about scalingCentre, turned by scalingRotation) * R(rotation
// about rotationCentre) * T(translation). Null arguments mean "none".
D3DXMATRIX* D3DXMatrixTransformation2D(D3DXMATRIX* out, const D3DXVECTOR2* scalingCentre, float scalingRotation,
                                       const D3DXVECTOR2* scaling, const D3DXVECTOR2* rotationCentre, float rotation,
                                       const D3DXVECTOR2* translation);

class ID3DXSprite : public D3DObject {
public:
    HRESULT Begin(DWORD flags);
    HRESULT End();
    HRESULT SetTransform(const D3DXMATRIX* transform);
    HRESULT GetTransform(D3DXMATRIX* transform) const;
    // Draws src of the texture (all of it when src is null) with its
    // top-left at position, through the current transform. A null texture
    // draws nothing.
    HRESULT Draw(IDirect3DTexture9* texture, const RECT* src, const D3DXVECTOR3* centre, const D3DXVECTOR3* position,
                 D3DCOLOR color);

protected:
    ~ID3DXSprite() override;

private:
    friend HRESULT D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** out);
    explicit ID3DXSprite(IDirect3DDevice9* device);
    IDirect3DDevice9* device_;
    D3DXMATRIX transform_;
    bool begun_ = false;
};

class ID3DXFont : public D3DObject {
public:
    // Draws text (count -1: up to the terminating NUL) in rect, through the
    // sprite batch when given. Only DT_WORDBREAK is honoured: lines break
    // between words and at line breaks, and the text is clipped to rect.
    // Returns the height of the text drawn.
    int DrawTextA(ID3DXSprite* sprite, LPCSTR text, int count, RECT* rect, DWORD format, D3DCOLOR color);

protected:
    ~ID3DXFont() override;

private:
    friend HRESULT D3DXCreateFontA(IDirect3DDevice9* device, int height, UINT width, UINT weight, UINT mipLevels,
                                   BOOL italic, DWORD charSet, DWORD outputPrecision, DWORD quality,
                                   DWORD pitchAndFamily, LPCSTR faceName, ID3DXFont** out);
    ID3DXFont(IDirect3DDevice9* device, int height);
    IDirect3DDevice9* device_;
    int height_;
};

HRESULT D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** out);
HRESULT D3DXCreateFontA(IDirect3DDevice9* device, int height, UINT width, UINT weight, UINT mipLevels, BOOL italic,
                        DWORD charSet, DWORD outputPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName,
                        ID3DXFont** out);
// Loads a PNG at its own size (the width, height, mip, format, pool, filter
// and colour-key arguments are taken as the game passes them). The path is the
// game's Data\... form; see platform::MapDataPath.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, LPCSTR path, UINT width, UINT height, UINT mipLevels,
                                     DWORD usage, D3DFORMAT format, D3DPOOL pool, DWORD filter, DWORD mipFilter,
                                     D3DCOLOR colourKey, void* srcInfo, void* palette, IDirect3DTexture9** out);

// Beyond D3DX: the files (the game's Data\... paths) that the
// D3DXCreateTextureFromFileExA calls to come will load, in their order, so
// that the device can decode them ahead meanwhile; each load still gives
// what it would have given without. EndTexturePrefetch drops what no load
// took. 0: no batch was started (ending it does nothing).
DWORD BeginTexturePrefetch(const char* const* paths, int count);
void EndTexturePrefetch(DWORD batch);

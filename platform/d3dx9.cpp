/*
 * Implements the matrix, sprite, font and texture helpers on top of platform::device(), which must
 * be installed before anything but the matrix functions is called. The create functions null the
 * out pointer before they ask the device, and build the object only once it has agreed. A sprite
 * keeps its own transform and applies it here, so the device receives finished corner positions,
 * and its draws must fall between Begin and End. Sprites and fonts hold a reference on the
 * Direct3D device for as long as they live.
 */
#include "platform/d3dx9.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/win32.h"

// ---- matrices ----------------------------------------------------------------

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out) {
    std::memset(out->m, 0, sizeof(out->m));
    for (int i = 0; i < 4; ++i) {
        out->m[i][i] = 1.0f;
    }
    return out;
}

namespace {

D3DXVECTOR3 Sub(const D3DXVECTOR3& a, const D3DXVECTOR3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero-length vector comes back unchanged, which avoids dividing by zero.
D3DXVECTOR3 Normalize(const D3DXVECTOR3& v) {
    const float len = std::sqrt(Dot(v, v));
    return len > 0 ? D3DXVECTOR3{v.x / len, v.y / len, v.z / len} : v;
}

// A 2D affine map in row-vector form: (x, y) -> (x*a + y*c + e, x*b + y*d + f).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Composes two maps so that first is applied before second; swapping them changes the result.
// Translate(-10, 0) followed by Scale(2, 2) gives a = 2 and e = -10 * 2 = -20, so x = 10 lands on
// 10 * 2 - 20 = 0.
Affine Then(const Affine& first, const Affine& second) {
    Affine r;
    r.a = first.a * second.a + first.b * second.c;
    r.b = first.a * second.b + first.b * second.d;
    r.c = first.c * second.a + first.d * second.c;
    r.d = first.c * second.b + first.d * second.d;
    r.e = first.e * second.a + first.f * second.c + second.e;
    r.f = first.e * second.b + first.f * second.d + second.f;
    return r;
}

Affine Translate(float x, float y) {
    Affine t;
    t.e = x;
    t.f = y;
    return t;
}

// The angle is in radians. A quarter turn gives a = 0, b = 1, c = -1, d = 0, which takes (1, 0) to
// (0, 1): clockwise on a screen whose y grows downwards.
Affine Rotate(float angle) {
    Affine r;
    r.a = std::cos(angle);
    r.b = std::sin(angle);
    r.c = -r.b;
    r.d = r.a;
    return r;
}

Affine Scale(float sx, float sy) {
    Affine s;
    s.a = sx;
    s.d = sy;
    return s;
}

}  // namespace

D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at, const D3DXVECTOR3* up) {
    const D3DXVECTOR3 z = Normalize(Sub(*at, *eye));
    // up need not be perpendicular to the view direction, but must not be parallel to it: the
    // cross product would be zero, and both x and y with it.
    const D3DXVECTOR3 x = Normalize(Cross(*up, z));
    const D3DXVECTOR3 y = Cross(z, x);
    D3DXMatrixIdentity(out);
    // The axes fill the columns, so that p * M yields the dot product of p with each axis.
    out->m[0][0] = x.x, out->m[0][1] = y.x, out->m[0][2] = z.x;
    out->m[1][0] = x.y, out->m[1][1] = y.y, out->m[1][2] = z.y;
    out->m[2][0] = x.z, out->m[2][1] = y.z, out->m[2][2] = z.z;
    // This row moves the eye to the origin: eye * M comes out as (0, 0, 0).
    out->m[3][0] = -Dot(x, *eye);
    out->m[3][1] = -Dot(y, *eye);
    out->m[3][2] = -Dot(z, *eye);
    return out;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fovY, float aspect, float zNear, float zFar) {
    std::memset(out->m, 0, sizeof(out->m));
    // A 90 degree fovY gives a yScale of 1; with an aspect of 4/3 the x scale is then 0.75.
    const float yScale = 1.0f / std::tan(fovY / 2.0f);
    out->m[0][0] = yScale / aspect;
    out->m[1][1] = yScale;
    // Together with m[3][2] this maps zNear to depth 0 and zFar to depth 1 after the divide by w.
    // With 1 and 101 the terms are 1.01 and -1.01: z = 1 gives 0, and z = 101 gives 101 / 101 = 1.
    // The two distances must differ.
    out->m[2][2] = zFar / (zFar - zNear);
    // Copies the view-space z into w, which makes the later divide shrink distant points.
    out->m[2][3] = 1.0f;
    out->m[3][2] = -zNear * zFar / (zFar - zNear);
    return out;
}

D3DXMATRIX* D3DXMatrixTransformation2D(D3DXMATRIX* out, const D3DXVECTOR2* scalingCentre, float scalingRotation,
                                       const D3DXVECTOR2* scaling, const D3DXVECTOR2* rotationCentre, float rotation,
                                       const D3DXVECTOR2* translation) {
    const D3DXVECTOR2 sc = scalingCentre ? *scalingCentre : D3DXVECTOR2(0, 0);
    const D3DXVECTOR2 s = scaling ? *scaling : D3DXVECTOR2(1, 1);
    const D3DXVECTOR2 rc = rotationCentre ? *rotationCentre : D3DXVECTOR2(0, 0);
    const D3DXVECTOR2 t = translation ? *translation : D3DXVECTOR2(0, 0);

    // Each Then appends a step, so the lines run in the order a point meets them. The scaling acts
    // along axes turned by scalingRotation: turn back, scale, turn forward again, all about sc.
    Affine m = Translate(-sc.x, -sc.y);
    m = Then(m, Rotate(-scalingRotation));
    m = Then(m, Scale(s.x, s.y));
    m = Then(m, Rotate(scalingRotation));
    m = Then(m, Translate(sc.x, sc.y));
    // Moving rc to the origin and back keeps that point fixed under the rotation; only the last
    // translation shifts it.
    m = Then(m, Translate(-rc.x, -rc.y));
    m = Then(m, Rotate(rotation));
    m = Then(m, Translate(rc.x, rc.y));
    m = Then(m, Translate(t.x, t.y));

    // The affine map fills only the x and y columns, with its offset in row 3; the identity lets z
    // and w pass through unchanged.
    D3DXMatrixIdentity(out);
    out->m[0][0] = m.a;
    out->m[0][1] = m.b;
    out->m[1][0] = m.c;
    out->m[1][1] = m.d;
    out->m[3][0] = m.e;
    out->m[3][1] = m.f;
    return out;
}

// ---- sprite batch --------------------------------------------------------------

ID3DXSprite::ID3DXSprite(IDirect3DDevice9* device) : device_(device) {
    device_->AddRef();
    D3DXMatrixIdentity(&transform_);
}

ID3DXSprite::~ID3DXSprite() { device_->Release(); }

HRESULT D3DXCreateSprite(IDirect3DDevice9* device, ID3DXSprite** out) {
    if (!device || !out) {
        return E_FAIL;
    }
    *out = nullptr;
    if (!platform::device().CreateSpriteBatch()) {
        platform::SetDeviceFailure();
        return E_FAIL;
    }
    *out = new ID3DXSprite(device);
    return S_OK;
}

HRESULT ID3DXSprite::Begin(DWORD) {
    // Batches do not nest: a second Begin fails and leaves the open batch as it was.
    if (begun_) {
        return E_FAIL;
    }
    begun_ = true;
    platform::device().BeginBatch();
    return S_OK;
}

HRESULT ID3DXSprite::End() {
    if (!begun_) {
        return E_FAIL;
    }
    begun_ = false;
    platform::device().EndBatch();
    return S_OK;
}

HRESULT ID3DXSprite::SetTransform(const D3DXMATRIX* transform) {
    if (!transform) {
        return E_FAIL;
    }
    transform_ = *transform;
    return S_OK;
}

HRESULT ID3DXSprite::GetTransform(D3DXMATRIX* transform) const {
    if (!transform) {
        return E_FAIL;
    }
    *transform = transform_;
    return S_OK;
}

HRESULT ID3DXSprite::Draw(IDirect3DTexture9* texture, const RECT* src, const D3DXVECTOR3* centre,
                          const D3DXVECTOR3* position, D3DCOLOR color) {
    if (!texture || !begun_) {
        return E_FAIL;
    }
    const RECT whole{0, 0, texture->width(), texture->height()};
    const RECT r = src ? *src : whole;
    const float w = static_cast<float>(r.right - r.left);
    const float h = static_cast<float>(r.bottom - r.top);
    // An empty or inverted source counts as success, for example left = 40 and right = 40.
    if (w <= 0 || h <= 0) {
        return S_OK;  // nothing to draw
    }
    // centre is subtracted before the transform, so the source point at centre lands where the
    // transform takes position. Their z values are not used.
    const float px = (position ? position->x : 0.0f) - (centre ? centre->x : 0.0f);
    const float py = (position ? position->y : 0.0f) - (centre ? centre->y : 0.0f);
    const D3DXMATRIX& m = transform_;
    auto place = [&](float u, float v) {
        const float X = px + u;
        const float Y = py + v;
        return platform::Point2{X * m.m[0][0] + Y * m.m[1][0] + m.m[3][0], X * m.m[0][1] + Y * m.m[1][1] + m.m[3][1]};
    };
    // Clockwise from the top left, the order DrawQuad expects for the corners of src.
    const platform::Point2 corners[4] = {place(0, 0), place(w, 0), place(w, h), place(0, h)};
    const platform::IntRect texels{r.left, r.top, r.right, r.bottom};
    // The top byte of the colour is its alpha: 0x80FFFFFF passes 128, about half opacity.
    platform::device().DrawQuad(texture->id(), texels, corners, static_cast<std::uint8_t>(color >> 24));
    return S_OK;
}

// ---- font ----------------------------------------------------------------------

ID3DXFont::ID3DXFont(IDirect3DDevice9* device, int height) : device_(device), height_(height) { device_->AddRef(); }

ID3DXFont::~ID3DXFont() { device_->Release(); }

HRESULT D3DXCreateFontA(IDirect3DDevice9* device, int height, UINT, UINT, UINT, BOOL, DWORD, DWORD, DWORD, DWORD,
                        LPCSTR faceName, ID3DXFont** out) {
    if (!device || !out) {
        return E_FAIL;
    }
    *out = nullptr;
    if (!platform::device().OpenFont(faceName ? faceName : "", height)) {
        return E_FAIL;
    }
    *out = new ID3DXFont(device, height);
    return S_OK;
}

int ID3DXFont::DrawTextA(ID3DXSprite*, LPCSTR text, int count, RECT* rect, DWORD, D3DCOLOR color) {
    if (!text || !rect) {
        return 0;
    }
    // A negative count reads up to the NUL. Otherwise exactly count characters are copied, so text
    // must hold at least that many.
    const std::string s = count < 0 ? std::string(text) : std::string(text, static_cast<size_t>(count));
    platform::device().DrawText(s, platform::IntRect{rect->left, rect->top, rect->right, rect->bottom}, color);
    return height_;
}

// ---- textures --------------------------------------------------------------------

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, LPCSTR path, UINT, UINT, UINT, DWORD, D3DFORMAT,
                                     D3DPOOL, DWORD, DWORD, D3DCOLOR, void*, void*, IDirect3DTexture9** out) {
    if (!device || !path || !out) {
        return E_FAIL;
    }
    *out = nullptr;
    int width = 0;
    int height = 0;
    // The path goes through the same mapping as in BeginTexturePrefetch, so that a load names its
    // file just as the batch did.
    const platform::TextureId id = platform::device().LoadTexture(platform::ResolveDataPath(path), width, height);
    if (id == 0) {
        return E_FAIL;
    }
    *out = new IDirect3DTexture9(device, id, width, height);
    return S_OK;
}

// Null entries are skipped and the others keep their order, which the device relies on to match
// them with later loads.
DWORD BeginTexturePrefetch(const char* const* paths, int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        if (paths[i]) {
            files.push_back(platform::ResolveDataPath(paths[i]));
        }
    }
    // With no files left the device is not asked, and the 0 returned makes EndTexturePrefetch do
    // nothing.
    return files.empty() ? 0 : platform::device().BeginTexturePrefetch(files);
}

void EndTexturePrefetch(DWORD batch) {
    if (batch != 0) {
        platform::device().EndTexturePrefetch(batch);
    }
}

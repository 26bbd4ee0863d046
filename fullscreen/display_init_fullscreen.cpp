// The full-screen program's display set-up: an 800x600 mode of 32-bit colour
// on the default adapter, checked, then the same steps as the windowed one.
#include "app/display.h"
#include "app/winmain.h"

HRESULT CDisplay::InitDevice() {
    failure = nullptr;
    d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d) {
        return Fail("no Direct3D object");
    }
    presentParams = D3DPRESENT_PARAMETERS{};

    constexpr const char* kNoMode = "no 800x600 display mode of 32-bit colour";
    const UINT count = d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8);
    // The cast makes a count of 0x80000000 or more negative, so it is refused just as 0 is.
    if (static_cast<int>(count) <= 0) {
        return Fail(kNoMode);
    }
    D3DDISPLAYMODE found{};
    bool haveMode = false;
    for (UINT i = 0; i < count; ++i) {
        D3DDISPLAYMODE mode{};
        // One unreadable mode ends the set-up, even if a later one would have matched.
        if (d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, i, &mode) < 0) {
            return Fail("the display modes could not be read");
        }
        // The first match wins whatever its refresh rate, since only the size and format are
        // compared.
        if (mode.Width == 800 && mode.Height == 600 && mode.Format == D3DFMT_X8R8G8B8) {
            found = mode;
            haveMode = true;
            break;
        }
    }
    if (!haveMode) {
        return Fail(kNoMode);
    }
    // The two formats are the display's and the back buffer's; FALSE asks about full screen, where
    // the display mode itself must suit the device.
    if (d3d->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, FALSE) < 0) {
        return Fail("the hardware device cannot show 800x600 in 32-bit colour full screen");
    }
    // Asks whether a D16 surface can serve as depth buffer while the display runs in X8R8G8B8.
    if (d3d->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL,
                               D3DRTYPE_SURFACE, D3DFMT_D16) < 0) {
        return Fail("no 16-bit depth buffer with 32-bit colour");
    }
    D3DCAPS9 caps;
    // Only the success of this query counts here; no capability is compared.
    if (d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps) < 0) {
        return Fail("the device's capabilities could not be read");
    }

    // Must precede CreateDevice, which reads these parameters. The format passed is the one
    // matched in the loop above.
    FillPresentParams(presentParams, FALSE, found.Format);
    if (d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, g_hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                          &presentParams, &device) < 0) {
        return Fail("no Direct3D device");
    }
    // Reached only with a device created, as each failure above has already returned through Fail.
    return FinishDeviceSetUp(this);
}

// The windowed program's display set-up.
#include "app/display.h"
#include "app/winmain.h"

// Creates the Direct3D object and a windowed device, then hands over to FinishDeviceSetUp. It
// stops at the first failure, and what exists by then stays in the members for the destructor.
HRESULT CDisplay::InitDevice() {
    failure = nullptr;
    d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d) {
        return Fail("no Direct3D object");
    }
    FillPresentParams(presentParams, TRUE, D3DFMT_UNKNOWN);
    if (d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, g_hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                          &presentParams, &device) < 0) {
        return Fail("no Direct3D device");
    }
    return FinishDeviceSetUp(this);
}

/*
 * Starts the program, runs its message loop, draws its frames and shuts it down. WinMain creates
 * the window, the display, the title stage and the input devices in that order, then handles
 * either one message or one frame per pass. WndProc stores the pointer position and button state
 * in shared variables that the rest of the game reads. Both the normal end and a failed display
 * set-up go through ShutDown, which therefore has to cope with stages and devices that were never
 * created.
 */
#include "app/winmain.h"

#include <ctime>
#include <string>

#include "app/display.h"
#include "app/input.h"
#include "app/probes.h"
#include "app/stage_manager.h"
#include "book/CCommonUI.h"
#include "platform/crt.h"
#include "platform/error_line.h"
#include "screens/CStage_Title.h"

HWND g_hWnd = nullptr;
std::int32_t g_MouseX = 0;
std::int32_t g_MouseY = 0;

namespace {

constexpr const char* kClassName = "Quill&Moss";

void ReleaseInputDevice(IDirectInputDevice8A*& device, IDirectInput8A*& directInput) {
    if (device) {
        // The device is unacquired and released before the DirectInput object that created it.
        device->Unacquire();
        device->Release();
        device = nullptr;
    }
    if (directInput) {
        directInput->Release();
        directInput = nullptr;
    }
}

// One line on stderr for a start-up that cannot go on: what failed, then
// the machine's own words for it when the failed call left some.
void ReportStartFailure(const char* what, const char* step) {
    char reason[512] = "";
    // The last error is read here, so no other system call should come between the failure and
    // this report. If no text is produced, reason stays empty and is left out of the line.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, reason,
                   sizeof reason, nullptr);
    std::string line = what;
    if (step) {
        line += std::string(": ") + step;
    }
    if (reason[0]) {
        line += std::string(": ") + reason;
    }
    platform::WriteErrorLine(line);
}

}  // namespace

int ShutDown(HINSTANCE module) {
    CStageManager* manager = CStageManager::GetInstance();
    if (manager->currentStage) {
        // Runs Release but keeps the pointer: the manager's destructor frees the object later.
        manager->currentStage->Release();
    }
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    ReleaseInputDevice(keyboard->device, keyboard->directInput);
    InputMouse* mouse = InputMouse::GetInstance();
    ReleaseInputDevice(mouse->device, mouse->directInput);
    UnregisterClassA(kClassName, module);
    return 0;
}

HWND CreateGameWindow(HINSTANCE module) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(WNDCLASSEXA);
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = module;
    wc.lpszClassName = kClassName;
    // The result is not looked at because a failed registration makes the window creation below
    // return null, which WinMain reports.
    RegisterClassExA(&wc);
    return CreateWindowExA(0, kClassName, kClassName, WS_OVERLAPPEDWINDOW, 100, 100, 800, 600, nullptr, nullptr,
                           module, nullptr);
}

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    ShowCursor(FALSE);

    g_hWnd = CreateGameWindow(module);
    if (!g_hWnd) {
        ReportStartFailure("the game window could not be created", nullptr);
        return kExitNoWindow;
    }

    // The title's files decode while the display is set up.
    CStage_Title::PrefetchResources();

    // Clears any error left by earlier steps, so that it is not reported as the reason for a
    // display failure.
    SetLastError(ERROR_SUCCESS);
    CDisplay* display = CDisplay::GetInstance();
    if (display->InitDevice() < 0) {
        ReportStartFailure("the display could not be set up", display->failure);
        ShutDown(module);
        return kExitNoDisplay;
    }

    crt::srand(static_cast<unsigned>(std::time(nullptr)));

    CStageManager* manager = CStageManager::GetInstance();
    manager->hWnd = g_hWnd;
    CStage* title = new CStage_Title();
    // The first stage is installed directly instead of through ChangeStage, so its first Update
    // comes with the first frame. The window handle must be in place before Init, as ChangeStage
    // also arranges.
    manager->currentStage = title;
    title->hWnd = manager->hWnd;
    title->Init();

    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    // A failure here does not stop the start-up: device stays null, and the polls then work from
    // their zeroed state, which reads as nothing pressed.
    if (DirectInput8Create(module, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                           reinterpret_cast<void**>(&keyboard->directInput), nullptr) == DI_OK) {
        keyboard->OnCreate(g_hWnd);
    }
    InputMouse* mouse = InputMouse::GetInstance();
    if (DirectInput8Create(module, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                           reinterpret_cast<void**>(&mouse->directInput), nullptr) == DI_OK) {
        mouse->OnCreate(g_hWnd);
    }

    ShowWindow(g_hWnd, SW_SHOWDEFAULT);
    UpdateWindow(g_hWnd);

    probes::ProbeLines probeLines = probes::ProbeLines::FromEnvironment();
    // Zeroed so that the loop condition is false for WM_QUIT before any message has arrived.
    MSG msg{};
    while (msg.message != WM_QUIT) {
        // A frame is drawn when the queue is empty, so waiting input is handled before the next
        // Update sees it.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            RenderFrame();
            probeLines.AfterFrame();
        }
    }
    return ShutDown(module);
}

LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_DESTROY:
            // Puts WM_QUIT in the queue, which ends the loop in WinMain.
            PostQuitMessage(0);
            return 0;
        case WM_KEYDOWN:
            return 0;
        case WM_MOUSEMOVE:
            // The position is packed into one value, x in the low word and y in the high word:
            // 0x00640032 is x = 50, y = 100.
            g_MouseX = LOWORD(lParam);
            g_MouseY = HIWORD(lParam);
            return 0;
        case WM_LBUTTONDOWN:
            // This flag follows window messages and is separate from the transitions InputMouse
            // works out from DirectInput.
            CCommonUI::GetInstance()->leftButtonDown = 1;
            return 0;
        case WM_LBUTTONUP:
            CCommonUI::GetInstance()->leftButtonDown = 0;
            return 0;
        default:
            return DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

void RenderFrame() {
    CDisplay* display = CDisplay::GetInstance();
    if (display->device) {
        display->device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(0, 0, 0, 0), 1.0f, 0);
    }
    display->SetCamera();
    if (display->device) {
        display->device->BeginScene();
    }
    if (display->sprite) {
        // The sprite batch is opened inside the scene and closed before EndScene, so what the
        // stage draws through it belongs to this frame.
        display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
    }
    CStageManager* manager = CStageManager::GetInstance();
    if (manager->currentStage) {
        manager->currentStage->Update();
    }
    // Reads currentStage again because Update may have called ChangeStage, which frees the old
    // stage. The new one is then rendered in this same frame, having had its Init and first
    // Update.
    if (CStage* stage = manager->currentStage) {
        stage->Render();
    }
    if (display->sprite) {
        display->sprite->End();
    }
    if (display->device) {
        display->device->EndScene();
        display->device->Present(nullptr, nullptr, nullptr, nullptr);
    }
}

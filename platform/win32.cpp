/*
 * Answers a small set of Win32 calls from one shared WindowState and the platform device. One
 * window class and one window can exist at a time, and the class must be registered before the
 * window is created and can go only after it is destroyed. Device events become messages when
 * PeekMessageA finds the queue empty; DispatchMessageA passes them to the registered window
 * procedure, and DefWindowProcA turns WM_CLOSE into DestroyWindow. A device failure is kept as the
 * last error, with its words for FormatMessageA.
 */
#include "platform/win32.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "platform/code_page.h"
#include "platform/device.h"
#include "platform/paths.h"

struct HWND__ {
    int unused;
};
struct HINSTANCE__ {
    int unused;
};

namespace {

// Only the addresses of these two objects count: they serve as the module and window handles, and
// their contents are not read.
HINSTANCE__ g_module;
HWND__ g_windowObject;

struct WindowState {
    bool classRegistered = false;
    std::string className;
    WNDPROC wndProc = nullptr;
    bool windowExists = false;
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    DWORD lastError = ERROR_SUCCESS;
    std::string lastErrorText;  // the device's words for ERROR_GEN_FAILURE
    // How often each message reached DefWindowProcA, read back through DefaultProcessed.
    std::map<UINT, int> defaultProcessed;
};

WindowState& State() {
    static WindowState state;
    return state;
}

HWND TheWindow() { return &g_windowObject; }

MSG MakeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = TheWindow();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = platform::device().Ticks();
    return msg;
}

// Moves what the device has seen into the queue, as the window's messages.
void PumpDeviceEvents() {
    WindowState& s = State();
    platform::DeviceEvent e;
    while (platform::device().PollEvent(e)) {
        // Events are still taken from the device without a window, but dropped, so that old input
        // cannot reach a window created later.
        if (!s.windowExists) {
            continue;
        }
        switch (e.type) {
            case platform::DeviceEvent::CloseRequested:
                s.queue.push_back(MakeMessage(WM_CLOSE, 0, 0));
                break;
            case platform::DeviceEvent::MouseMove:
                // The position is packed into one value, x in the low 16 bits and y in the high:
                // (300, 200) gives 200 * 65536 + 300 = 13107500.
                s.queue.push_back(MakeMessage(WM_MOUSEMOVE, 0, MAKELPARAM(e.x, e.y)));
                break;
            case platform::DeviceEvent::LeftButtonDown:
                s.queue.push_back(MakeMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(e.x, e.y)));
                break;
            case platform::DeviceEvent::LeftButtonUp:
                s.queue.push_back(MakeMessage(WM_LBUTTONUP, 0, MAKELPARAM(e.x, e.y)));
                break;
            case platform::DeviceEvent::KeyDown:
                s.queue.push_back(MakeMessage(WM_KEYDOWN, static_cast<WPARAM>(e.key), 0));
                break;
            case platform::DeviceEvent::FocusGained:
            case platform::DeviceEvent::FocusLost:
                // Focus changes queue nothing; GetActiveWindow asks the device for the focus when
                // it is called.
                break;
        }
    }
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR moduleName) { return moduleName ? nullptr : &g_module; }

// No display count is kept as Windows does: each call sets the cursor outright, and a loop that
// hides until the result is negative ends after one call.
int ShowCursor(BOOL show) {
    platform::device().ShowSystemCursor(show != FALSE);
    return show ? 0 : -1;
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    WindowState& s = State();
    if (!wc || !wc->lpszClassName || s.classRegistered) {
        return 0;
    }
    s.classRegistered = true;
    s.className = wc->lpszClassName;
    s.wndProc = wc->lpfnWndProc;
    return 1;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    WindowState& s = State();
    if (!className || !s.classRegistered || s.className != className || s.windowExists) {
        return FALSE;
    }
    s.classRegistered = false;
    s.className.clear();
    s.wndProc = nullptr;
    return TRUE;
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD, int x, int y, int width, int height, HWND,
                     HMENU, HINSTANCE, void*) {
    WindowState& s = State();
    if (!className || !s.classRegistered || s.className != className || s.windowExists) {
        return nullptr;
    }
    // Only this failure sets the last error; the refusals above leave it as it was.
    if (!platform::device().CreateWindow(windowName ? windowName : "", x, y, width, height)) {
        platform::SetDeviceFailure();
        return nullptr;
    }
    s.windowExists = true;
    return TheWindow();
}

BOOL ShowWindow(HWND hWnd, int) {
    if (hWnd != TheWindow() || !State().windowExists) {
        return FALSE;
    }
    platform::device().ShowWindow();
    return FALSE;  // "was previously hidden"
}

BOOL UpdateWindow(HWND hWnd) { return hWnd == TheWindow() && State().windowExists ? TRUE : FALSE; }

BOOL DestroyWindow(HWND hWnd) {
    WindowState& s = State();
    if (hWnd != TheWindow() || !s.windowExists) {
        return FALSE;
    }
    // Cleared before the window procedure runs, so that a DestroyWindow called from its WM_DESTROY
    // handling returns FALSE instead of recursing.
    s.windowExists = false;
    platform::device().DestroyWindow();
    if (s.wndProc) {
        s.wndProc(hWnd, WM_DESTROY, 0, 0);
    }
    return TRUE;
}

HWND GetActiveWindow() {
    return State().windowExists && platform::device().HasFocus() ? TheWindow() : nullptr;
}

HCURSOR SetCursor(HCURSOR) { return nullptr; }

// The window, range and remove arguments are ignored: the oldest message is returned and taken off
// the queue. msg must not be null.
BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT) {
    WindowState& s = State();
    if (s.queue.empty()) {
        PumpDeviceEvents();
    }
    if (!s.queue.empty()) {
        *msg = s.queue.front();
        s.queue.pop_front();
        return TRUE;
    }
    // The quit message comes only once nothing else is waiting.
    if (s.quitPosted) {
        // Cleared so that one PostQuitMessage gives one WM_QUIT; quitCode stays for
        // PostedQuitCode.
        s.quitPosted = false;
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(s.quitCode);
        return TRUE;
    }
    return FALSE;
}

// No WM_CHAR is made, so a key press reaches the window procedure as WM_KEYDOWN alone.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
    WindowState& s = State();
    if (!msg || msg->hwnd != TheWindow() || !s.wndProc) {
        return 0;
    }
    return s.wndProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// WM_CLOSE re-enters the window procedure: DestroyWindow sends it WM_DESTROY before this call
// returns, and that message may come back here to be counted too.
LRESULT DefWindowProcA(HWND hWnd, UINT msg, WPARAM, LPARAM) {
    ++State().defaultProcessed[msg];
    if (msg == WM_CLOSE) {
        DestroyWindow(hWnd);
    }
    return 0;
}

// The request is a flag, not a queue entry; a second call before delivery just replaces the code.
void PostQuitMessage(int exitCode) {
    State().quitPosted = true;
    State().quitCode = exitCode;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    // The -A box takes its words in the ANSI code page; the device shows UTF-8.
    platform::device().ShowMessageBox(platform::AnsiToUtf8(text).c_str(), platform::AnsiToUtf8(caption).c_str(),
                                      (type & MB_ICONERROR) != 0);
    return 1;  // IDOK
}

DWORD GetTickCount() { return platform::device().Ticks(); }

DWORD GetFileAttributesA(LPCSTR path) {
    if (!path || !platform::device().FileExists(platform::ResolveDataPath(path))) {
        return INVALID_FILE_ATTRIBUTES;
    }
    return FILE_ATTRIBUTE_NORMAL;
}

DWORD GetLastError() { return State().lastError; }

void SetLastError(DWORD code) {
    State().lastError = code;
    // Without this, FormatMessageA could give an earlier device failure's words for the new code.
    State().lastErrorText.clear();
}

// Knows words only for the code that is the last error now, and only when the device supplied
// them; otherwise it returns 0 and leaves buffer alone.
DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void*) {
    const WindowState& s = State();
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer || size == 0 || messageId == ERROR_SUCCESS ||
        messageId != s.lastError || s.lastErrorText.empty()) {
        return 0;
    }
    // size includes the terminator: a 10-character text with size 8 is cut to 7 characters and
    // returns 7. Size 0 was refused above, so size - 1 cannot wrap.
    const std::size_t n = s.lastErrorText.size() < size - 1 ? s.lastErrorText.size() : size - 1;
    std::memcpy(buffer, s.lastErrorText.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// Right and bottom are outside: with left 10 and right 20, x 19 is in and 20 is not, so adjoining
// rectangles never share a point.
BOOL PtInRect(const RECT* rect, POINT pt) {
    return rect && pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top && pt.y < rect->bottom ? TRUE
                                                                                                        : FALSE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    RECT r{0, 0, 0, 0};
    if (a && b) {
        r.left = a->left > b->left ? a->left : b->left;
        r.top = a->top > b->top ? a->top : b->top;
        r.right = a->right < b->right ? a->right : b->right;
        r.bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
    }
    // Rectangles that only touch do not meet: 0..10 and 10..20 give left 10 and right 10, and dst
    // becomes all zeros. The result is built in r first, so dst may be a or b.
    const bool hit = a && b && r.left < r.right && r.top < r.bottom;
    if (dst) {
        *dst = hit ? r : RECT{0, 0, 0, 0};
    }
    return hit ? TRUE : FALSE;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

int wsprintfA(LPSTR out, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    // 1025 allows 1024 characters and the terminator. vsnprintf returns the length the full text
    // needs, so a 1500-character result is reported as the 1024 written.
    const int n = std::vsnprintf(out, 1025, format, args);
    va_end(args);
    return n < 0 ? 0 : (n > 1024 ? 1024 : n);
}

namespace platform {

// The device is not told, so a window it holds stays open.
void ResetWindowState() { State() = WindowState{}; }
int PostedQuitCode() { return State().quitCode; }
bool WindowClassRegistered() { return State().classRegistered; }
bool WindowExists() { return State().windowExists; }

int DefaultProcessed(UINT message) {
    const auto& counts = State().defaultProcessed;
    const auto it = counts.find(message);
    return it == counts.end() ? 0 : it->second;
}

// Writes both fields directly, since SetLastError would clear the text.
void SetDeviceFailure() {
    State().lastError = ERROR_GEN_FAILURE;
    State().lastErrorText = device().LastFailure();
}

}  // namespace platform

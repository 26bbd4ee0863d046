// The window, message, rectangle, tick-count and message-box services the
// game calls, under their Win32 names. Only what the game uses is declared;
// constant values are our own unless the game depends on one.
#pragma once

#include <cstdint>

typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::int32_t BOOL;
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::int32_t HRESULT;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef const char* LPCSTR;
typedef char* LPSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
struct HICON__;
typedef HICON__* HICON;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
struct HMENU__;
typedef HMENU__* HMENU;
typedef HINSTANCE HMODULE;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
};

typedef unsigned short ATOM;

// Window messages.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;

constexpr UINT CS_CLASSDC = 0x0040;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr int SW_SHOWDEFAULT = 10;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;

// Last error. The layer's calls that fail because the machine said no
// (CreateWindowExA, Direct3DCreate9, IDirect3D9::CreateDevice,
// D3DXCreateSprite) set ERROR_GEN_FAILURE and keep the machine's words for it,
// which FormatMessageA gives back; successful calls leave the value alone.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_GEN_FAILURE = 31;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

#define LOWORD(l) (static_cast<WORD>(static_cast<std::uintptr_t>(l) & 0xFFFF))
#define HIWORD(l) (static_cast<WORD>((static_cast<std::uintptr_t>(l) >> 16) & 0xFFFF))
#define MAKELPARAM(lo, hi) \
    (static_cast<LPARAM>(static_cast<DWORD>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16))))

// Files. Only what the game can read counts: a regular file, by a game path
// ("Data\\..."); anything else is INVALID_FILE_ATTRIBUTES.
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
DWORD GetFileAttributesA(LPCSTR path);

// Module, class and window.
HMODULE GetModuleHandleA(LPCSTR moduleName);
int ShowCursor(BOOL show);
ATOM RegisterClassExA(const WNDCLASSEXA* wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL ShowWindow(HWND hWnd, int showCommand);
BOOL UpdateWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
HWND GetActiveWindow();
HCURSOR SetCursor(HCURSOR cursor);

// Messages.
BOOL PeekMessageA(MSG* msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT DefWindowProcA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Modal message box. Text and caption in the ANSI code page (code_page.h),
// as the -A functions take them.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Time.
DWORD GetTickCount();

DWORD GetLastError();
void SetLastError(DWORD code);
// With FORMAT_MESSAGE_FROM_SYSTEM: the text of messageId (only the last
// error's has one) into buffer, cut to size - 1 characters and terminated;
// returns its length, 0 when there is no text. Other forms are not offered.
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                     void* arguments);

// Rectangles.
BOOL PtInRect(const RECT* rect, POINT pt);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);

// "%d" and friends, as the C library formats them; at most 1024 characters.
int wsprintfA(LPSTR out, LPCSTR format, ...);

namespace platform {
// Forgets the window, class, queue and quit flag: a test starts from a fresh
// process state.
void ResetWindowState();
// The exit code of the last WM_QUIT posted (for WinMain's return).
int PostedQuitCode();
// Class registered and window existing (tests read these).
bool WindowClassRegistered();
bool WindowExists();
// How many times DefWindowProcA was given message (tests read this).
int DefaultProcessed(UINT message);
// The layer's side of a call that failed because the device said no: sets
// ERROR_GEN_FAILURE with the device's words (Device::LastFailure).
void SetDeviceFailure();
}  // namespace platform

// The program's shell: WinMain starts the game up, runs the message loop,
// which draws a frame whenever no message waits, and shuts the game down.
#pragma once

#include <cstdint>

#include "platform/win32.h"

extern HWND g_hWnd;
extern std::int32_t g_MouseX;
extern std::int32_t g_MouseY;

// Exit codes. The game's own ends (closing the window, a quit button) give 0;
// a start-up that could not open the window or the display says so on stderr
// and gives its own code, so that a failed start is not mistaken for a clean one.
constexpr int kExitNoWindow = 2;
constexpr int kExitNoDisplay = 3;

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
// Start-up's window class and hidden window (null when there is none).
HWND CreateGameWindow(HINSTANCE module);
LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
void RenderFrame();
// When the loop ends: the current stage's Release, the input devices given
// back, the window class unregistered. Returns WinMain's exit code, 0.
int ShutDown(HINSTANCE module);

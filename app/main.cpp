// The programs' entry: the real machine under the game, then WinMain.
#include "app/winmain.h"
#include "platform/crt.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"

int main() {
    // Outlives the exit-time destruction of the singletons, which still
    // release textures through it.
    static sdl::SdlDevice device;
    platform::SetDevice(&device);
    static sdl::SdlAudio audio;  // after the device, so destroyed before it
    platform::SetAudioDevice(&audio);
    const int code = WinMain(nullptr, nullptr, nullptr, 0);
    crt::RunAtExit();
    device.Shutdown();
    return code;
}

// The C library functions whose behaviour the game relies on beyond what
// glibc gives: data paths written with backslashes, the Microsoft C runtime's
// rand (its linear congruential generator and 15-bit results), and exit with
// the exit-time destruction order of the singletons.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace crt {

// fopen of a game path ("Data\Text\..."), mapped with platform::MapDataPath.
// For reading (the game writes nothing), and only a regular file: see
// platform::OpenRegularFile, whose words for a failure why takes.
std::FILE* fopen(const char* path, const char* mode);
std::FILE* fopen(const char* path, const char* mode, std::string& why);

// The generator the game was balanced with: state = state * 214013 + 2531011,
// result (state >> 16) & 0x7FFF, so values are 0..32767.
constexpr int RAND_MAX_VALUE = 32767;
void srand(unsigned seed);
int rand();

// Exit-time destruction. Singletons register their destruction on first use;
// RunAtExit runs every registered function in the reverse order of
// registration and forgets them. The programs run it when WinMain returns
// and from exit(); tests run it to play the end of a process.
void atexit(std::function<void()> fn);
void RunAtExit();

// Ends the process as the C library's exit does: exit-time destruction, then
// the end. (Through the device, so a test sees a request instead.)
[[noreturn]] void exit(int code);

}  // namespace crt

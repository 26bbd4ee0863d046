// The game's single instances (the display, the stage manager, the keyboard
// and the mouse, the book, the bag, the pictures decoded ahead): each made on
// first use and destroyed at exit in reverse order of creation, so that the
// display, made first, goes last.
#pragma once

#include "platform/crt.h"

namespace single_instance {

// The instance, made by make() the first time, when its destruction at exit
// is registered too.
template <typename T, typename Make>
T* OnFirstUse(T*& instance, Make make) {
    if (!instance) {
        instance = make();
        crt::atexit([&instance] {
            delete instance;
            instance = nullptr;
        });
    }
    return instance;
}

}  // namespace single_instance

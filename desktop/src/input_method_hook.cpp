// GLFW opens the X input method once it has loaded and looked up its own
// libraries, just before the slowest part of its start, reading the compose
// table: from here on the GL driver may load without making GLFW wait.
// Defined in the program itself, this XOpenIM is the one GLFW binds to; it
// takes the parameters as plain pointers, so no X headers are needed.
#include <dlfcn.h>

#include "entry.h"

extern "C" void* XOpenIM(void* display, void* database, char* res_name, char* res_class) {
    using OpenIM = void* (*)(void*, void*, char*, char*);
    // Looked up before the driver may load: a lookup waits for a load.
    static const auto open_im = reinterpret_cast<OpenIM>(::dlsym(RTLD_NEXT, "XOpenIM"));
    qv::desktop::windowing_libraries_loaded();
    return open_im ? open_im(display, database, res_name, res_class) : nullptr;
}

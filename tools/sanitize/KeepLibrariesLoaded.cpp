// Linked into every program of a sanitized build. The graphics driver and the window system load and unload libraries
// of their own; once one is unloaded, what it still pointed to looks leaked, and its frames can no longer be named.
// Keeping every library loaded until the end leaves the leak check with the program's own leaks only.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

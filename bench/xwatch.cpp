// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the X server and stamps, with the wall clock, the moment a window becomes viewable.
//
//   bench_xwatch tray [timeout_s]   first window embedded in the tray host (trayer) and
//                                   viewable there: prints "<epoch seconds> <WM_CLASS>", exits
//   bench_xwatch windows            every top-level window that becomes viewable, until killed
//                                   (also one made, but not shown, before the watch began):
//                                   one line "<epoch seconds> <title>" each
//
// Both print "ready" first, once every later window is sure to be seen. Events, not polling:
// a new child of the root is watched from its creation, and a window mapped inside a parent
// that is not shown yet (an openbox frame, a trayer socket) is checked again whenever a window
// above it is mapped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <poll.h>

namespace {

Display *display = nullptr;
Window root = 0;
bool trayMode = false;
std::set<Window> clients; // windows made as children of the root, watched since
std::set<Window> pending; // mapped, not yet viewable, not yet reported
std::set<Window> reported;

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // windows may vanish at any moment
}

double wallClock()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::string lower(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string windowClass(Window window)
{
    XClassHint hint = {nullptr, nullptr};
    if (!XGetClassHint(display, window, &hint))
        return std::string();
    std::string result = hint.res_name ? hint.res_name : "";
    result += "/";
    result += hint.res_class ? hint.res_class : "";
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return result;
}

std::string windowTitle(Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The window's parent chain up to the root; false when the window is gone.
bool ancestors(Window window, std::vector<Window> *chain)
{
    chain->clear();
    Window current = window;
    while (current != root) {
        Window rootReturn, parent, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, current, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        chain->push_back(parent);
        current = parent;
    }
    return true;
}

// Reports the window if it is viewable where this watch wants it; otherwise keeps it pending
// and listens to its parents, whose mapping may make it viewable.
void check(Window window, double when)
{
    if (!clients.count(window) || reported.count(window))
        return;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        pending.erase(window);
        return;
    }
    if (attributes.map_state == IsUnmapped) {
        pending.erase(window);
        return;
    }
    std::vector<Window> chain;
    if (!ancestors(window, &chain)) {
        pending.erase(window);
        return;
    }
    if (trayMode) {
        // Embedded: inside a window of the tray host (itself in a window manager's frame).
        bool inTray = false;
        for (Window parent : chain)
            inTray = inTray || (parent != root &&
                                lower(windowClass(parent)).find("trayer") != std::string::npos);
        if (!inTray) {
            pending.erase(window);
            return;
        }
    } else {
        // A program's top-level window, directly below the root or in a frame; not a menu,
        // not the window manager's frame itself.
        if (attributes.override_redirect || windowClass(window).empty()) {
            pending.erase(window);
            return;
        }
    }
    if (attributes.map_state != IsViewable) {
        pending.insert(window);
        for (Window parent : chain)
            if (parent != root)
                XSelectInput(display, parent, StructureNotifyMask | SubstructureNotifyMask);
        return;
    }
    pending.erase(window);
    reported.insert(window);
    if (trayMode) {
        std::printf("%.6f %s\n", when, windowClass(window).c_str());
        std::fflush(stdout);
        std::exit(0);
    }
    std::printf("%.6f %s\n", when, windowTitle(window).c_str());
    std::fflush(stdout);
}

void watch(Window window)
{
    clients.insert(window);
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
    check(window, wallClock());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "tray") != 0 && std::strcmp(argv[1], "windows") != 0)) {
        std::fprintf(stderr, "usage: %s tray [timeout_s] | windows\n", argv[0]);
        return 2;
    }
    trayMode = std::strcmp(argv[1], "tray") == 0;
    const double timeout = argc > 2 ? std::atof(argv[2]) : 60;
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    if (!trayMode) {
        // Windows made before the watch began but not shown yet (a program may make its
        // windows ahead) are watched too; those already on the screen are not reported.
        Window rootReturn, parent, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsUnmapped) {
                    clients.insert(children[i]);
                    XSelectInput(display, children[i], StructureNotifyMask | PropertyChangeMask);
                }
            }
            if (children)
                XFree(children);
        }
    }
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    const double deadline = wallClock() + timeout;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double when = wallClock();
            switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root)
                    watch(event.xcreatewindow.window);
                break;
            case ReparentNotify:
                if (event.xreparent.event == event.xreparent.window)
                    check(event.xreparent.window, when);
                break;
            case MapNotify: {
                if (event.xmap.event == event.xmap.window)
                    check(event.xmap.window, when);
                // A parent shown: windows waiting below it may be viewable now.
                const std::set<Window> waiting = pending;
                for (Window window : waiting)
                    check(window, when);
                break;
            }
            case DestroyNotify:
                clients.erase(event.xdestroywindow.window);
                pending.erase(event.xdestroywindow.window);
                reported.erase(event.xdestroywindow.window);
                break;
            default:
                break;
            }
        }
        if (trayMode && wallClock() > deadline) {
            std::fprintf(stderr, "no tray icon was embedded within %.0f s\n", timeout);
            return 1;
        }
        pollfd pfd = {fd, POLLIN, 0};
        poll(&pfd, 1, 100);
    }
}

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

// Asks a window to close, as a window manager does when its close button is pressed. xdotool can only destroy one.
int main(int count, char** arguments)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display || count != 2) {
        return EXIT_FAILURE;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(arguments[1]);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return EXIT_SUCCESS;
}

// Starts a program and prints how many milliseconds pass until it maps a top-level window whose
// title contains the given text: the time a user waits to see that window.
//
//   map_timer TITLE TIMEOUT_MS PROGRAM [ARGUMENT]...
//
// Exit codes: 0 seen (the program is then killed), 1 not seen in time, 2 wrong arguments.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Freer {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Freer>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Title(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8) {
    const std::pair<xcb_atom_t, xcb_atom_t> names[] = {{netName, utf8},
                                                       {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}};
    for (const auto& [atom, type] : names) {
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, atom, type, 0, 1024), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_timer TITLE TIMEOUT_MS PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[2]));

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // New top-level windows are announced on the root; each is then watched for its own map,
    // which a reparenting window manager would otherwise report to its frame only.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootMask);
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    xcb_flush(c);

    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's own output would mix with the figure on standard output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    int result = 1;
    const uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::vector<xcb_window_t> mapped;
    auto seen = [&](xcb_window_t window) {
        if (Title(c, window, netName, utf8).find(wanted) == std::string::npos) {
            return false;
        }
        const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - started);
        std::printf("%.1f\n", ms.count());
        return true;
    };
    while (result != 0 && Clock::now() - started < timeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (event == nullptr) {
            if (xcb_connection_has_error(c) != 0) {
                break;
            }
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        const Reply<xcb_generic_event_t> owned(event);
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &windowMask);
            xcb_flush(c);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            mapped.push_back(map->window);
            if (seen(map->window)) {
                result = 0;
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            // A title set after the map still counts from the moment it is readable.
            const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
            for (const xcb_window_t window : mapped) {
                if (window == property->window && seen(window)) {
                    result = 0;
                }
            }
            break;
        }
        default:
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return result;
}

/*
 * Maps or unmaps the desktop's dock windows over the application's own xcb connection and returns
 * how many it found. SetVisible first looks up two atoms, then gathers each screen's windows two
 * levels deep and tests them with IsDock. The queries wait for their replies; a failed one gives a
 * null reply, which the helpers turn into no atom, no children or no dock.
 */
#include "common/desktop/X11Panels.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// xcb hands out replies that the caller frees.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    // The 1 means "only if it exists": a name that nobody has interned yields XCB_ATOM_NONE
    // instead of a new atom.
    auto reply = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    // The children lie inside the reply, which is freed on return, so they are copied out.
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

bool IsDock(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, xcb_atom_t dock) {
    // Reads at most 32 four-byte units, so up to 32 atoms. A window may list several types, and a
    // dock type at any of those places counts.
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, type, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 8 bytes are two atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == dock) {
            return true;
        }
    }
    return false;
}

} // namespace

int X11Panels::SetVisible(bool visible) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // There is no X11 interface on another platform, such as Wayland, and the result is then 0.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c == nullptr) {
        return 0;
    }
    const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    if (type == XCB_ATOM_NONE || dock == XCB_ATOM_NONE) {
        return 0;
    }
    int found = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem;
         xcb_screen_next(&it)) {
        // Panels are top-level windows; a window manager that frames them puts them one
        // level further down.
        std::vector<xcb_window_t> candidates = Children(c, it.data->root);
        // Fixed before the loop appends to the same vector, so the appended children are not
        // expanded in turn. With three top-level windows, one of them holding two children, the
        // loop runs three times and leaves five candidates. Indexing stays valid when insert
        // reallocates.
        const std::size_t topLevel = candidates.size();
        for (std::size_t i = 0; i < topLevel; ++i) {
            const std::vector<xcb_window_t> inner = Children(c, candidates[i]);
            candidates.insert(candidates.end(), inner.begin(), inner.end());
        }
        for (const xcb_window_t window : candidates) {
            if (!IsDock(c, window, type, dock)) {
                continue;
            }
            // Counts the docks matched, whether or not their visibility changes.
            ++found;
            if (visible) {
                xcb_map_window(c, window);
            } else {
                xcb_unmap_window(c, window);
            }
        }
    }
    // Map and unmap requests are only queued until now; without the flush they could wait in the
    // buffer.
    xcb_flush(c);
    return found;
}

#include "common/desktop/X11Panels.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

// Panels of a real X server of the test's own (Xvfb): a dock window is unmapped and mapped
// again; ordinary windows stay as they are.
class tst_X11Panels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hideAndShowDocks();
};

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_window_t MapWindow(xcb_connection_t* c, xcb_screen_t* screen, const char* type) {
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t kind = Atom(c, type);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &kind);
    xcb_map_window(c, window);
    return window;
}

bool IsMapped(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool mapped = reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return mapped;
}

} // namespace

void tst_X11Panels::hideAndShowDocks() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(c));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t dock = MapWindow(c, screen, "_NET_WM_WINDOW_TYPE_DOCK");
    const xcb_window_t normal = MapWindow(c, screen, "_NET_WM_WINDOW_TYPE_NORMAL");
    // A round trip: the server has seen every request before the test looks.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QVERIFY(IsMapped(c, dock));

    QCOMPARE(X11Panels::SetVisible(false), 1);
    QTRY_VERIFY(!IsMapped(c, dock));
    QVERIFY(IsMapped(c, normal));

    QCOMPARE(X11Panels::SetVisible(true), 1);
    QTRY_VERIFY(IsMapped(c, dock));
    xcb_disconnect(c);
}

// The test needs an X server of its own: it starts Xvfb and connects Qt to it.
int main(int argc, char** argv) {
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        std::puts("SKIP: Xvfb is not installed");
        return 77;
    }
    // Xvfb picks a free display itself and writes its number once it is ready.
    QProcess xvfb;
    xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    QByteArray display;
    while (display.isEmpty() && xvfb.waitForReadyRead(10'000)) {
        display = xvfb.readAllStandardOutput().trimmed();
    }
    if (display.isEmpty()) {
        std::puts("Xvfb did not start");
        return 1;
    }
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication app(argc, argv);
        tst_X11Panels test;
        result = QTest::qExec(&test, argc, argv);
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    return result;
}

#include "tst_X11Panels.moc"

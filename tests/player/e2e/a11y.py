#!/usr/bin/python3
"""Reads and drives the player's windows through the accessibility bus (AT-SPI).

  a11y.py value FRAME NAME          value of the scroll bar NAME in the window FRAME
  a11y.py slider FRAME NAME         value of the slider NAME
  a11y.py set-slider FRAME NAME N   moves the slider NAME to N
  a11y.py description FRAME NAME    description of the control NAME, whatever its role
  a11y.py pixels FRAME NAME         a digest of what the screen shows where the control NAME
                                    lies: what is drawn, not what the program says it drew
  a11y.py set-value FRAME NAME N    moves the scroll bar NAME to N
  a11y.py text FRAME N              text of the window's N-th text box (0 is the first)
  a11y.py set-text FRAME N TEXT     replaces the text of the N-th text box
  a11y.py centre FRAME NAME         screen position of the middle of the button NAME (its name
                                    or its description): "x y"
  a11y.py toggle FRAME NAME         clicks the menu entry NAME (for check entries: no box opens)
  a11y.py panels FRAME              captions of the frames (group boxes) in the window
  a11y.py labels FRAME              texts of the window's labels
  a11y.py frames                    titles of the program's windows

FRAME is a window's exact title. Exits with 2 when the window or the control is not there.
Buttons that open a box are clicked with the pointer (xdotool): a click through the bus would
wait for the box to close.
"""
import ctypes
import hashlib
import sys

import pyatspi


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "velmora":
            return app
    sys.exit(2)


def frames():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None]


def frame(title):
    for f in frames():
        if f.name == title:
            return f
    sys.exit(2)


def control(title, name, roles):
    for node in walk(frame(title)):
        if node.getRoleName() in roles and name in (node.name, node.description):
            return node
    sys.exit(2)


def screen_digest(box):
    # XGetImage from the root window through libX11: no screenshot tool needed.
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit(2)
    z_pixmap, all_planes = 2, 0xFFFFFFFF
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), box.x, box.y, box.width,
                          box.height, all_planes, z_pixmap)
    if not image:
        sys.exit(2)
    digest = hashlib.md5()
    for y in range(box.height):
        for x in range(box.width):
            digest.update(x11.XGetPixel(image, x, y).to_bytes(4, "little"))
    return digest.hexdigest()


def boxes(title):
    return [node for node in walk(frame(title)) if node.getRoleName() in {"text", "entry"}]


def main(argv):
    command = argv[1]
    if command == "frames":
        for f in frames():
            print(f.name)
    elif command == "panels":
        for node in walk(frame(argv[2])):
            if node.getRoleName() == "panel":
                print(node.name)
    elif command == "labels":
        for node in walk(frame(argv[2])):
            if node.getRoleName() == "label":
                print(node.name)
    elif command == "value":
        print(int(control(argv[2], argv[3], {"scroll bar"}).queryValue().currentValue))
    elif command == "slider":
        print(int(control(argv[2], argv[3], {"slider"}).queryValue().currentValue))
    elif command == "set-slider":
        control(argv[2], argv[3], {"slider"}).queryValue().currentValue = float(argv[4])
    elif command == "description":
        for node in walk(frame(argv[2])):
            if node.name == argv[3]:
                print(node.description)
                return
        sys.exit(2)
    elif command == "pixels":
        for node in walk(frame(argv[2])):
            if node.name == argv[3]:
                print(screen_digest(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
                return
        sys.exit(2)
    elif command == "set-value":
        control(argv[2], argv[3], {"scroll bar"}).queryValue().currentValue = float(argv[4])
    elif command == "text":
        print(boxes(argv[2])[int(argv[3])].queryText().getText(0, -1))
    elif command == "set-text":
        boxes(argv[2])[int(argv[3])].queryEditableText().setTextContents(argv[4])
    elif command == "centre":
        box = control(argv[2], argv[3], {"push button"}).queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif command == "toggle":
        control(argv[2], argv[3], {"menu item", "check menu item"}).queryAction().doAction(0)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)

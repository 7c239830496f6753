#!/usr/bin/python3
"""Reads and drives the player's windows through the accessibility bus (AT-SPI).

  a11y.py value FRAME NAME          value of the scroll bar NAME in the window FRAME
  a11y.py text FRAME NAME           text of the box NAME
  a11y.py set-text FRAME NAME TEXT  replaces the text of the box NAME
  a11y.py press FRAME NAME          presses the button NAME (name or description)
  a11y.py panels FRAME              names of the frames (group boxes) in the window, one a line
  a11y.py frames                    names of the program's windows, one a line

FRAME is a window's exact title. Exits with 2 when the window or the control is not there.
"""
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


def main(argv):
    command = argv[1]
    if command == "frames":
        for f in frames():
            print(f.name)
    elif command == "panels":
        for node in walk(frame(argv[2])):
            if node.getRoleName() == "panel":
                print(node.name)
    elif command == "value":
        print(int(control(argv[2], argv[3], {"scroll bar"}).queryValue().currentValue))
    elif command == "text":
        text = control(argv[2], argv[3], {"text", "entry"}).queryText()
        print(text.getText(0, -1))
    elif command == "set-text":
        box = control(argv[2], argv[3], {"text", "entry"})
        box.queryEditableText().setTextContents(argv[4])
    elif command == "press":
        control(argv[2], argv[3], {"push button"}).queryAction().doAction(0)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)

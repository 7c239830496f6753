#!/usr/bin/python3
"""Sends a burst of D-Bus method calls without waiting between them, then waits for every answer.

Usage: dbus_burst.py COUNT DEST PATH CALL...
A CALL is INTERFACE.METHOD, or INTERFACE.METHOD=TEXT for a method of one string argument. Each
of the COUNT rounds sends every CALL once; prints the answers, the errors by name and the time.
"""
import sys
import time

from gi.repository import Gio, GLib


def main():
    count, dest, path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    calls = []
    for spec in sys.argv[4:]:
        name, has_text, text = spec.partition("=")
        iface, _, method = name.rpartition(".")
        calls.append((iface, method, GLib.Variant("(s)", (text,)) if has_text else None))
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    loop = GLib.MainLoop()
    state = {"answers": 0, "errors": {}, "left": count * len(calls)}

    def done(connection, result):
        try:
            connection.call_finish(result)
            state["answers"] += 1
        except GLib.Error as error:
            name = Gio.DBusError.get_remote_error(error) or error.message
            state["errors"][name] = state["errors"].get(name, 0) + 1
        state["left"] -= 1
        if state["left"] == 0:
            loop.quit()

    started = time.monotonic()
    for _ in range(count):
        for iface, method, args in calls:
            bus.call(dest, path, iface, method, args, None, Gio.DBusCallFlags.NONE, 60000,
                     None, done)
    GLib.timeout_add_seconds(90, loop.quit)
    loop.run()
    seconds = time.monotonic() - started
    errors = ", ".join(f"{n} {name}" for name, n in sorted(state["errors"].items()))
    print(f"{count * len(calls)} calls: {state['answers']} answered, errors: {errors or 'none'}, "
          f"{seconds:.2f} s")
    return 0 if state["left"] == 0 else 1


sys.exit(main())

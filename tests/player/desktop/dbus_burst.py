#!/usr/bin/python3
"""Sends a burst of D-Bus method calls as fast as the bus takes them, then one call that waits.

Usage: dbus_burst.py COUNT DEST PATH CALL...
A CALL is INTERFACE.METHOD, or INTERFACE.METHOD=TEXT for a method of one string argument. Each
of the COUNT rounds sends every CALL once, asking for no answer (a sender that keeps tens of
thousands of answers pending is slower than the player); then a Peer.Ping, answered only once the
player has taken every call before it. Prints the calls sent and the time until that answer.
"""
import sys
import time

from gi.repository import Gio, GLib


def main():
    count, dest, path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    messages = []
    for call in sys.argv[4:]:
        name, has_text, text = call.partition("=")
        iface, _, method = name.rpartition(".")
        messages.append((iface, method, GLib.Variant("(s)", (text,)) if has_text else None))
    started = time.monotonic()
    for _ in range(count):
        for iface, method, args in messages:
            message = Gio.DBusMessage.new_method_call(dest, path, iface, method)
            if args is not None:
                message.set_body(args)
            message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
            bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    try:
        bus.call_sync(dest, path, "org.freedesktop.DBus.Peer", "Ping", None, None,
                      Gio.DBusCallFlags.NONE, 120000, None)
    except GLib.Error as error:
        print(f"{count * len(messages)} calls sent, no answer after them: {error.message}")
        return 1
    print(f"{count * len(messages)} calls sent and taken in {time.monotonic() - started:.2f} s")
    return 0


sys.exit(main())

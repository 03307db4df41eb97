#!/usr/bin/python3
# Touches a GNOME session's screen through mutter's remote desktop interface, as fingers on a touch
# screen would. Touches need a place on the screen, which mutter takes only from a screen cast
# stream of the monitor linked to the session (PipeWire must run for it). Start it before the
# program. Reads commands from
# standard input, one a line, answering "done" after each:
#   down SLOT X Y    a finger lands
#   move SLOT X Y    it moves
#   up SLOT          it is lifted
#   wait MS          nothing for a while
import sys
import time

from gi.repository import Gio, GLib

REMOTE_DESKTOP = 'org.gnome.Mutter.RemoteDesktop'
SCREEN_CAST = 'org.gnome.Mutter.ScreenCast'

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)


session = call(REMOTE_DESKTOP, '/org/gnome/Mutter/RemoteDesktop', REMOTE_DESKTOP, 'CreateSession', None, '(o)').unpack()[0]
session_id = call(REMOTE_DESKTOP, session, 'org.freedesktop.DBus.Properties', 'Get',
                  GLib.Variant('(ss)', (REMOTE_DESKTOP + '.Session', 'SessionId')), '(v)').unpack()[0]
cast = call(SCREEN_CAST, '/org/gnome/Mutter/ScreenCast', SCREEN_CAST, 'CreateSession',
            GLib.Variant('(a{sv})', ({'remote-desktop-session-id': GLib.Variant('s', session_id)},)), '(o)').unpack()[0]
stream = call(SCREEN_CAST, cast, SCREEN_CAST + '.Session', 'RecordMonitor',
              GLib.Variant('(sa{sv})', ('', {})), '(o)').unpack()[0]
call(REMOTE_DESKTOP, session, REMOTE_DESKTOP + '.Session', 'Start')
time.sleep(0.5)  # the stream's first frame, before which touches have no place


def touch(method, args, signature):
    call(REMOTE_DESKTOP, session, REMOTE_DESKTOP + '.Session', method, GLib.Variant(signature, args))


# Mutter makes the session's touch screen at its first touch: a program that starts before it
# never hears of the touch screen. So it is made now, by a touch in the corner, before any
# program starts.
touch('NotifyTouchDown', (stream, 0, 1023.0, 767.0), '(sudd)')
touch('NotifyTouchUp', (0,), '(u)')

print('ready', flush=True)
def command(words):
    if words[0] == 'down':
        touch('NotifyTouchDown', (stream, int(words[1]), float(words[2]), float(words[3])), '(sudd)')
    elif words[0] == 'move':
        touch('NotifyTouchMotion', (stream, int(words[1]), float(words[2]), float(words[3])), '(sudd)')
    elif words[0] == 'up':
        touch('NotifyTouchUp', (int(words[1]),), '(u)')
    elif words[0] == 'wait':
        time.sleep(int(words[1]) / 1000)
    else:
        raise ValueError('no such command')


for line in sys.stdin:
    try:
        for part in line.split(';'):
            command(part.split())
    except Exception as error:  # told, and the test reads this log when what it asked fails
        print(f'error: {line.strip()}: {error}', flush=True)
    print('done', flush=True)

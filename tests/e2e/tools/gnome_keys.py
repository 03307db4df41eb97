#!/usr/bin/python3
# Types on a GNOME session's keyboard through mutter's remote desktop interface, as a keyboard
# would: the keys reach the shell's own bindings and its dialogs, which no X or Wayland client tool
# can do there. The session mutter opens lasts as long as this process's connection to the bus, so
# it stays running and reads its keys from standard input, one line each, answering "done" after
# each:
#   Alt_L+F2     pressed in order, released in reverse
#   down Alt_L   pressed and held
#   up Alt_L     released
import sys
import time

from gi.repository import Gio, GLib

KEYSYMS = {'Super_L': 0xffeb, 'Alt_L': 0xffe9, 'Control_L': 0xffe3, 'Shift_L': 0xffe1, 'Tab': 0xff09,
           'Return': 0xff0d, 'Escape': 0xff1b, 'F2': 0xffbf, 'F4': 0xffc1, 'Print': 0xff61}
REMOTE_DESKTOP = 'org.gnome.Mutter.RemoteDesktop'
SESSION = REMOTE_DESKTOP + '.Session'

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None, reply=None):
    return bus.call_sync(REMOTE_DESKTOP, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)


session = call('/org/gnome/Mutter/RemoteDesktop', REMOTE_DESKTOP, 'CreateSession', None, '(o)').unpack()[0]
call(session, SESSION, 'Start')


def key(name, pressed):
    keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
    call(session, SESSION, 'NotifyKeyboardKeysym', GLib.Variant('(ub)', (keysym, pressed)))
    time.sleep(0.03)


print('ready', flush=True)
for line in sys.stdin:
    words = line.split()
    if len(words) == 2 and words[0] in ('down', 'up'):
        key(words[1], words[0] == 'down')
    elif len(words) == 1:
        names = words[0].split('+')
        for name in names:
            key(name, True)
        for name in reversed(names):
            key(name, False)
    print('done', flush=True)

#!/usr/bin/python3
# Types and clicks on a GNOME session through mutter's remote desktop interface, as a keyboard and
# a mouse would: the keys reach the shell's own bindings and its dialogs, which no X or Wayland
# client tool can do there. The session mutter opens lasts as long as this process's connection to
# the bus, so it stays running and reads from standard input, one line each, answering "done"
# after each:
#   Alt_L+F2     pressed in order, released in reverse
#   down Alt_L   pressed and held
#   up Alt_L     released
#   click X Y    the pointer to (X, Y) and a left click there
import sys
import time

from gi.repository import Gio, GLib

KEYSYMS = {'Super_L': 0xffeb, 'Alt_L': 0xffe9, 'Control_L': 0xffe3, 'Shift_L': 0xffe1, 'Tab': 0xff09,
           'Return': 0xff0d, 'Escape': 0xff1b, 'F2': 0xffbf, 'F4': 0xffc1, 'Print': 0xff61}
REMOTE_DESKTOP = 'org.gnome.Mutter.RemoteDesktop'
SESSION = REMOTE_DESKTOP + '.Session'
BUTTON_LEFT = 0x110  # as the kernel numbers it

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None, reply=None):
    return bus.call_sync(REMOTE_DESKTOP, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 5000, None)


session = call('/org/gnome/Mutter/RemoteDesktop', REMOTE_DESKTOP, 'CreateSession', None, '(o)').unpack()[0]
call(session, SESSION, 'Start')
# Mutter makes the session's pointer at its first move (GNOME 48 does): a program that starts
# before it never hears of the pointer entering its window and takes no click. So it is made now,
# before any program starts.
for step in (1.0, -1.0):
    call(session, SESSION, 'NotifyPointerMotionRelative', GLib.Variant('(dd)', (step, 0.0)))
    time.sleep(0.05)


def key(name, pressed):
    keysym = KEYSYMS[name] if name in KEYSYMS else ord(name)
    call(session, SESSION, 'NotifyKeyboardKeysym', GLib.Variant('(ub)', (keysym, pressed)))
    time.sleep(0.03)


def pointer():
    # Where the pointer is, as the shell knows it (its Eval is open to the test: see e2e_gnome).
    ok, answer = bus.call_sync('org.gnome.Shell', '/org/gnome/Shell', 'org.gnome.Shell', 'Eval',
                               GLib.Variant('(s)', ('global.get_pointer().slice(0, 2).join(" ")',)),
                               GLib.VariantType('(bs)'), Gio.DBusCallFlags.NONE, 5000, None).unpack()
    if not ok:
        raise RuntimeError('the shell does not tell where the pointer is: ' + answer)
    x, y = answer.strip('"').split()
    return int(x), int(y)


def click(x, y):
    # Without a screen cast stream mutter moves the pointer only by steps, so it goes from where it
    # is, straight: never by way of an edge, where a step that pushes against it loses an axis (the
    # hot corner's pressure barriers hold it at the top left, too). Steps are measured again until
    # the pointer is there.
    for _ in range(5):
        at = pointer()
        if at == (x, y):
            break
        call(session, SESSION, 'NotifyPointerMotionRelative', GLib.Variant('(dd)', (float(x - at[0]), float(y - at[1]))))
        time.sleep(0.05)
    else:
        raise RuntimeError(f'the pointer does not reach ({x}, {y}): it is at {pointer()}')
    for pressed in (True, False):
        call(session, SESSION, 'NotifyPointerButton', GLib.Variant('(ib)', (BUTTON_LEFT, pressed)))
        time.sleep(0.05)


print('ready', flush=True)
for line in sys.stdin:
    words = line.split()
    try:
        if len(words) == 3 and words[0] == 'click':
            click(int(words[1]), int(words[2]))
        elif len(words) == 2 and words[0] in ('down', 'up'):
            key(words[1], words[0] == 'down')
        elif len(words) == 1:
            names = words[0].split('+')
            for name in names:
                key(name, True)
            for name in reversed(names):
                key(name, False)
    except Exception as error:  # told, and the test reads this log when what it asked fails
        print(f'error: {line.strip()}: {error}', flush=True)
    print('done', flush=True)

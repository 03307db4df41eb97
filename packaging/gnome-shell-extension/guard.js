// Crayon Garden's gesture guard. GNOME Shell starts its own touch gestures from the stage, before
// any window sees the fingers: a swipe of three or four fingers opens the overview or moves to
// another workspace, a finger from the top edge takes a window out of full screen, one from the
// bottom edge brings up the screen keyboard. On a touch screen a child's hand does all of these
// by accident and leaves the book. While the book is in front, full screen, with its keyboard lock
// holding, no gesture of the stage may begin; everything else is left as it was.
//
// The guard watches the window rather than being told by the book, so a book that ends in any way
// (its own "yes", a crash, kill -9) gives the gestures back the moment its window goes. The one
// thing it is told is when the desktop's shortcuts work over the book again (Super+Escape, the
// grown-up's way out, or a desktop that would not hold them back), which only the book hears from
// GNOME: the gestures then work too, until the book says its lock holds again. It tells through
// the object below, on the session bus under the shell's own name, whose presence also tells the
// book that the guard is there.
//
// The shell switches its gestures on and off as it sees fit (the top edge's only over a full-screen
// window, the screen keyboard's on each new input device). The guard keeps what the shell last
// wanted for each and, while it holds, keeps them all off, switching one off again whenever the
// shell switches it on; when the guard lets go, each is as the shell last wanted it.

const BOOK_WINDOW_CLASS = 'crayon-garden';
const GUARD_PATH = '/org/crayongarden/GestureGuard';
const GUARD_INTERFACE = `<node>
  <interface name="org.crayongarden.GestureGuard">
    <method name="SetKeyboardLockOpen">
      <arg type="b" direction="in" name="open"/>
    </method>
    <property name="Holding" type="b" access="read"/>
  </interface>
</node>`;

class CrayonGardenGestureGuard {
    enable() {
        this._lockOpen = false;
        this._gestures = new Map();  // each gesture of the stage -> {wanted, handler}
        this._writing = false;
        this._displayHandlers = [
            global.display.connect('notify::focus-window', () => this._watch()),
            global.display.connect('in-fullscreen-changed', () => this._watch()),
        ];
        this._bus = Gio.DBusExportedObject.wrapJSObject(GUARD_INTERFACE, this);
        this._bus.export(Gio.DBus.session, GUARD_PATH);
        this._watch();
    }

    disable() {
        this._bus.unexport();
        this._bus = null;
        for (const id of this._displayHandlers)
            global.display.disconnect(id);
        for (const [gesture, kept] of this._gestures) {
            gesture.disconnect(kept.handler);
            gesture.enabled = kept.wanted;
        }
        this._gestures.clear();
    }

    _bookInFront() {
        const window = global.display.focus_window;
        return window !== null && window.get_wm_class() === BOOK_WINDOW_CLASS && window.is_fullscreen();
    }

    _holding() {
        return !this._lockOpen && this._bookInFront();
    }

    // Called whenever the window in front may have changed. Gestures the shell adds late (the
    // screen keyboard's, once a touch screen appears) are kept from then on.
    _watch() {
        if (!this._bookInFront())
            this._lockOpen = false;
        for (const gesture of global.stage.get_actions()) {
            if (!(gesture instanceof Clutter.GestureAction) || this._gestures.has(gesture))
                continue;
            const kept = {wanted: gesture.enabled, handler: 0};
            kept.handler = gesture.connect('notify::enabled', () => {
                if (this._writing)
                    return;
                kept.wanted = gesture.enabled;
                this._apply(gesture, kept);
            });
            this._gestures.set(gesture, kept);
        }
        for (const [gesture, kept] of this._gestures)
            this._apply(gesture, kept);
    }

    _apply(gesture, kept) {
        const enabled = kept.wanted && !this._holding();
        if (gesture.enabled === enabled)
            return;
        this._writing = true;
        gesture.enabled = enabled;
        this._writing = false;
    }

    // Told by the book over the session bus.
    SetKeyboardLockOpen(open) {
        this._lockOpen = open && this._bookInFront();
        this._watch();
    }

    get Holding() {
        return this._holding();
    }
}

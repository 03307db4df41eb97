// Keeps KWin's touch-screen gestures off the colouring book while it is in front and full screen:
// a child's three fingers must not open the overview or the window view, nor slide the book away
// to another desktop. KWin gives a script no way to switch a gesture off, so the effects the
// gestures open are unloaded while the book is held and loaded again when it is not (its window
// is left, leaves full screen or goes), and the book is shown on every desktop meanwhile, so a
// swipe between desktops still finds it in front.
var BOOK = "crayon-garden";
var GESTURE_EFFECTS = ["overview", "windowview", "desktopgrid"];

var held = null;       // the book's window while it is held
var unloaded = [];     // the effects unloaded for it, to load again

function effects(method, name, answer) {
    if (answer) {
        callDBus("org.kde.KWin", "/Effects", "org.kde.kwin.Effects", method, name, answer);
    } else {
        callDBus("org.kde.KWin", "/Effects", "org.kde.kwin.Effects", method, name);
    }
}

function isBook(window) {
    return window && String(window.resourceClass) == BOOK;
}

function hold(book) {
    held = book;
    book.onAllDesktops = true;
    GESTURE_EFFECTS.forEach(function (name) {
        effects("isEffectLoaded", name, function (loaded) {
            if (!loaded || held !== book || unloaded.indexOf(name) >= 0) return;
            unloaded.push(name);
            effects("unloadEffect", name);
        });
    });
}

function release() {
    var book = held;
    held = null;
    try {
        if (book) book.onAllDesktops = false;
    } catch (gone) {
        // the window went first: nothing to give back
    }
    unloaded.forEach(function (name) { effects("loadEffect", name); });
    unloaded = [];
}

function update() {
    var active = workspace.activeClient;
    var wanted = isBook(active) && active.fullScreen ? active : null;
    if (wanted === held) return;
    if (held) release();
    if (wanted) hold(wanted);
}

function watch(window) {
    if (!isBook(window)) return;
    window.fullScreenChanged.connect(update);
}

workspace.clientList().forEach(watch);
workspace.clientAdded.connect(watch);
workspace.clientActivated.connect(update);
workspace.clientRemoved.connect(function (window) {
    if (window === held) release();
    update();
});
update();

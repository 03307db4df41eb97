/* Gives every screen of a KWin a physical size, loaded into KWin with LD_PRELOAD. KWin's virtual
 * screens (kwin_wayland --virtual) report none, and KWin scales a touch screen swipe by the
 * screen's millimetres per pixel: with no size every swipe measures 0 mm and no swipe of fingers
 * ever completes, as it would on any real touch screen. The size given is a 1024 x 768 screen at
 * 96 dots per inch (271 x 203 mm), close to a small laptop's or a tablet's.
 *
 * KWin calls KWin::Output::physicalSize() const through its procedure linkage table, so a
 * definition loaded first stands in for KWin's own. The function returns a QSize (two ints,
 * width then height), which the x86-64 and AArch64 calling conventions return in one register, as
 * they do this struct; the name is the function's C++ (Itanium ABI) name. */
struct screen_size {
    int width;
    int height;
};

struct screen_size _ZNK4KWin6Output12physicalSizeEv(const void* output);

struct screen_size _ZNK4KWin6Output12physicalSizeEv(const void* output) {
    (void)output;
    struct screen_size size = {271, 203};
    return size;
}

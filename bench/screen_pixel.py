"""One pixel of the X screen ($DISPLAY) as 0xRRGGBB, read straight from the server through Xlib:
quick enough to watch the screen change every few milliseconds. For the measuring scripts here."""
import ctypes

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XGetPixel.restype = ctypes.c_ulong
_x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.c_void_p]
_display = _x11.XOpenDisplay(None)
_root = _x11.XDefaultRootWindow(_display)

# The start-up cover's colour, the title card's sky.
COVER = (144 << 16) | (211 << 8) | 255


def pixel(x, y):
    image = _x11.XGetImage(_display, _root, x, y, 1, 1, 0xFFFFFFFF, 2)
    value = _x11.XGetPixel(image, 0, 0) & 0xFFFFFF
    _x11.XDestroyImage(image)
    return value

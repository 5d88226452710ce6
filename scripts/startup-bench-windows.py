#!/usr/bin/env python3
"""The start-up benchmark's stopwatch (scripts/startup-bench.sh): it asks the
X server itself, every fifth of a millisecond, whether a window of a name is
shown, and presses the keys it times through the X server's test extension,
so that no program started between the key and the window counts into the
figure. Times are given in milliseconds to a tenth.

  startup-bench-windows.py start TITLE PROGRAM     starts PROGRAM; prints its
                                                   process id, the milliseconds
                                                   to its window TITLE shown,
                                                   and the window's id
  startup-bench-windows.py open WINDOW TITLE KEY...
                                                   gives WINDOW the keyboard,
                                                   presses the keys (X key
                                                   names, a chord joined by +;
                                                   the last one is timed, once
                                                   what the others open is
                                                   open); prints the
                                                   milliseconds to a window
                                                   TITLE shown, and its id
  startup-bench-windows.py close WINDOW TITLE KEY  gives WINDOW the keyboard,
                                                   presses the key and waits
                                                   until no window TITLE is
                                                   shown

Every wait lasts 60 s at most."""
import ctypes
import subprocess
import sys
import time

WAIT_S = 60
# How often the X server is asked whether the window shows.
POLL_S = 0.0002
IS_VIEWABLE = 2
REVERT_TO_PARENT = 2
# What the keys before the timed one open (a menu) is open after this.
OPENING_S = 0.3
# A window given the keyboard has taken it after this.
FOCUS_S = 0.1

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


# A window that goes while it is looked at is not the one looked for: its
# error is ignored rather than ending the stopwatch.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
x11.XSetErrorHandler(ERROR_HANDLER)
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
root = x11.XDefaultRootWindow(display)


def children_of(window):
    root_back, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root_back), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return []
    found = [children[k] for k in range(count.value)]
    if children:
        x11.XFree(children)
    return found


def name_of(window):
    name = ctypes.c_char_p()
    if not x11.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return None
    text = name.value.decode("latin-1")
    x11.XFree(name)
    return text


def is_viewable(window):
    attributes = WindowAttributes()
    return x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and \
        attributes.map_state == IS_VIEWABLE


def shown_window(title):
    """A viewable window named `title`, or None. A named window of another
    title is a program's window, not a frame around one: its own windows are
    not searched, so that the look costs as little for a program made of
    many windows as for a bare one, and loads the X server no more while it
    is timed."""
    waiting = [root]
    while waiting:
        for child in children_of(waiting.pop()):
            name = name_of(child)
            if name == title and is_viewable(child):
                return child
            if name is None:
                waiting.append(child)
    return None


def await_window(title, shown=True):
    until = time.monotonic() + WAIT_S
    while time.monotonic() < until:
        window = shown_window(title)
        if (window is not None) == shown:
            return window
        time.sleep(POLL_S)
    sys.exit("no window %r %s" % (title, "shown" if shown else "gone"))


def press(chord):
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(key.encode())) for key in chord.split("+")]
    for code in codes:
        xtest.XTestFakeKeyEvent(display, code, True, 0)
    for code in reversed(codes):
        xtest.XTestFakeKeyEvent(display, code, False, 0)
    x11.XFlush(display)


# With no window manager, nothing gives a window the keyboard.
def focus(window):
    x11.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    x11.XSync(display, False)
    time.sleep(FOCUS_S)


def elapsed_ms(start):
    return "%.1f" % ((time.monotonic() - start) * 1000)


def main(command, *arguments):
    if command == "start":
        title, *program = arguments
        start = time.monotonic()
        started = subprocess.Popen(program, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = await_window(title)
        print(started.pid, elapsed_ms(start), window)
    elif command == "open":
        window, title, *keys = arguments
        focus(int(window))
        for chord in keys[:-1]:
            press(chord)
            time.sleep(OPENING_S)
        start = time.monotonic()
        press(keys[-1])
        window = await_window(title)
        print(elapsed_ms(start), window)
    elif command == "close":
        window, title, key = arguments
        focus(int(window))
        press(key)
        await_window(title, shown=False)


if __name__ == "__main__":
    main(*sys.argv[1:])

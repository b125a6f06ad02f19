// The X display as a user at it sees it: finds a program's window, presses
// keys through the XTest extension (the server delivers them as from a
// keyboard) and reads the window's pixels through shared memory (XShm).
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/types.h>

#include <cstddef>

namespace zelvoria::xkey {

class XScreen {
 public:
  // Opens the display of $DISPLAY; throws std::runtime_error when there is
  // none or it lacks XTest or XShm.
  XScreen();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  // Waits up to `seconds` for a viewable window of process `pid` (its
  // _NET_WM_PID) and makes it the one read; gives it the keyboard focus.
  // False when none came.
  bool watchWindowOf(pid_t pid, double seconds);
  int width() const { return width_; }
  int height() const { return height_; }

  // Reads the window's pixels; the bytes stay valid until the next capture.
  const unsigned char* capture();
  std::size_t imageBytes() const;

  // A key pressed and let go at once, as XTest events; `keysym` is an X
  // keysym (XK_Down, XK_o, ...). Sent without waiting for the server.
  void press(unsigned long keysym);

 private:
  Window findWindow(Window under, pid_t pid);
  void releaseImage();

  Display* display_ = nullptr;
  Atom pid_atom_ = 0;
  Window window_ = 0;
  int width_ = 0;
  int height_ = 0;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
};

}  // namespace zelvoria::xkey

/*
 * Finds a process's window by searching the X window tree, then sends keys and reads pixels over
 * the same connection. watchWindowOf() must succeed before capture(): it sets window_, image_ and
 * the shared segment_, sized for the window as it is at that moment. It also moves the keyboard
 * focus, which decides where the keys of press() go.
 */
#include "tools/xkey-latency/x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace zelvoria::xkey {
namespace {

// The window may go away at any moment (the program ended or failed): a
// request on it then fails and says so, instead of Xlib ending the process.
int NoteError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

XScreen::XScreen() {
  // The handler holds for the whole process, not for one display.
  XSetErrorHandler(&NoteError);
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("cannot open the display $DISPLAY");
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("the display has no XTest extension");
  }
  if (!XShmQueryExtension(display_)) throw std::runtime_error("the display has no XShm extension");
  pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
}

XScreen::~XScreen() {
  // Comes first because the detach request needs the connection still open.
  releaseImage();
  XCloseDisplay(display_);
}

void XScreen::releaseImage() {
  if (image_ == nullptr) return;
  XShmDetach(display_, &segment_);
  XDestroyImage(image_);
  shmdt(segment_.shmaddr);
  image_ = nullptr;
}

// Searches depth first, testing each child before what lies below it; `under` itself is not
// tested. A window that vanishes meanwhile makes XQueryTree fail and yields 0, so the search goes
// on with its siblings.
Window XScreen::findWindow(Window under, pid_t pid) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, under, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, children[i], pid_atom_, 0, 1, False, XA_CARDINAL, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr) {
      XWindowAttributes attributes{};
      // Xlib hands back format 32 items as longs, 8 bytes each on 64-bit Linux, hence the cast.
      if (items == 1 && format == 32 &&
          *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid) &&
          XGetWindowAttributes(display_, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
      XFree(data);
    }
    // A window manager's frame holds the program's window.
    if (found == 0) found = findWindow(children[i], pid);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool XScreen::watchWindowOf(pid_t pid, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Window found = 0;
  while (found == 0 && std::chrono::steady_clock::now() < give_up) {
    found = findWindow(DefaultRootWindow(display_), pid);
    if (found == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (found == 0) return false;
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, found, &attributes);
  // The old image is dropped only now: after a timeout the former window stays the one read.
  releaseImage();
  window_ = found;
  width_ = attributes.width;
  height_ = attributes.height;
  // The image comes before its memory because its bytes_per_line sets the segment size: 2560 bytes
  // a row by 480 rows is 1,228,800.
  image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                           ZPixmap, nullptr, &segment_, static_cast<unsigned>(width_),
                           static_cast<unsigned>(height_));
  if (image_ == nullptr) throw std::runtime_error("XShmCreateImage failed");
  segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height_,
                          IPC_CREAT | 0600);
  if (segment_.shmid < 0) throw std::runtime_error("shmget failed");
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  XShmAttach(display_, &segment_);
  // Waits until the server has handled the attach, since the segment id is removed next.
  XSync(display_, False);
  // Gone once both sides have let go of it, even if this program is killed.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
  return true;
}

std::size_t XScreen::imageBytes() const {
  return image_ == nullptr ? 0 : static_cast<std::size_t>(image_->bytes_per_line) * height_;
}

const unsigned char* XScreen::capture() {
  // The server writes into the shared segment, so later calls return the same address with newer
  // pixels until watchWindowOf() finds a window again.
  if (!XShmGetImage(display_, window_, image_, 0, 0, AllPlanes)) {
    throw std::runtime_error("the window can no longer be read (gone?)");
  }
  return reinterpret_cast<const unsigned char*>(image_->data);
}

void XScreen::press(unsigned long keysym) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  // The last argument is a delay in milliseconds, and CurrentTime is 0. No modifier is sent, so a
  // keysym that needs Shift gives the bare key.
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
}

}  // namespace zelvoria::xkey

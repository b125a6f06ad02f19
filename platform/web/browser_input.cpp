#include "platform/web/browser_input.h"

#include <emscripten/emscripten.h>

#include "platform/sdl/picture_layout.h"
#include "platform/web/browser_keys.h"

namespace zelvoria {
namespace {

// The events between the page's handlers and the host. Everything runs on
// the page's one thread, so no lock is needed.
std::vector<InputEvent>& queue() {
  static std::vector<InputEvent> events;
  return events;
}

int last_x = -1;
int last_y = -1;

void pointerAt(double x, double y, int canvas_w, int canvas_h) {
  const PictureLayout layout = layoutPicture(canvas_w, canvas_h);
  const ScreenPoint point = outputToScreen(x, y, layout.target);
  if (point.x == last_x && point.y == last_y) return;
  last_x = point.x;
  last_y = point.y;
  InputEvent event;
  event.type = InputEvent::Type::kMouseMove;
  event.x = static_cast<int16_t>(point.x);
  event.y = static_cast<int16_t>(point.y);
  queue().push_back(event);
}

BrowserKeyDown browserKey(const char* code, const char* key, int modifiers) {
  BrowserKeyDown down;
  down.code = code;
  down.key = key;
  down.shift = (modifiers & 1) != 0;
  down.ctrl = (modifiers & 2) != 0;
  down.alt = (modifiers & 4) != 0;
  down.alt_graph = (modifiers & 8) != 0;
  return down;
}

}  // namespace

void takeBrowserInput(std::vector<InputEvent>& out) {
  out.insert(out.end(), queue().begin(), queue().end());
  queue().clear();
}

bool browserInputWaiting() {
  return !queue().empty();
}

void clearBrowserInput() {
  queue().clear();
  last_x = -1;
  last_y = -1;
}

}  // namespace zelvoria

extern "C" {

// A keydown of the page; `modifiers` bit 0 Shift, 1 Ctrl, 2 Alt, 3 AltGr.
// Returns 1 when the key went to the program.
EMSCRIPTEN_KEEPALIVE int zelvoria_key_down(const char* code, const char* key, int modifiers) {
  return zelvoria::translateBrowserKey(zelvoria::browserKey(code, key, modifiers),
                                       zelvoria::queue())
             ? 1
             : 0;
}

// A keyup of the page: Shift, Ctrl and Alt going up reach the program (1),
// other keys do not (0).
EMSCRIPTEN_KEEPALIVE int zelvoria_key_up(const char* code, const char* key, int modifiers) {
  if (!zelvoria::isBrowserModifierCode(code)) return 0;
  zelvoria::queue().push_back(
      zelvoria::browserModifiersHeld(zelvoria::browserKey(code, key, modifiers)));
  return 1;
}

// A key the page keeps for itself (Alt+Enter): a press of no key, so the
// Alt held with it is not one on its own.
EMSCRIPTEN_KEEPALIVE void zelvoria_key_kept() {
  zelvoria::InputEvent event;
  event.type = zelvoria::InputEvent::Type::kKeyDown;
  zelvoria::queue().push_back(event);
}

// The page lost the keyboard (another window or tab took it): nothing is
// held any more.
EMSCRIPTEN_KEEPALIVE void zelvoria_focus_lost() {
  zelvoria::InputEvent event;
  event.type = zelvoria::InputEvent::Type::kFocusLost;
  zelvoria::queue().push_back(event);
}

// The pointer at (x, y) in canvas pixels of a canvas `w` x `h`.
EMSCRIPTEN_KEEPALIVE void zelvoria_pointer_move(double x, double y, int w, int h) {
  zelvoria::pointerAt(x, y, w, h);
}

// A button (1 left, 2 right, 4 middle) pressed or released at (x, y).
EMSCRIPTEN_KEEPALIVE void zelvoria_pointer_button(double x, double y, int w, int h, int button,
                                                  int pressed) {
  zelvoria::pointerAt(x, y, w, h);
  zelvoria::InputEvent event;
  event.type = zelvoria::InputEvent::Type::kMouseButton;
  event.button = static_cast<uint8_t>(button);
  event.pressed = pressed != 0;
  zelvoria::queue().push_back(event);
}

// Where the picture lands in a canvas of `w` x `h` pixels: x, y, width,
// height of the target and the whole enlargement factors, into `out`.
EMSCRIPTEN_KEEPALIVE void zelvoria_picture_layout(int w, int h, int* out) {
  const zelvoria::PictureLayout layout = zelvoria::layoutPicture(w, h);
  out[0] = layout.target.x;
  out[1] = layout.target.y;
  out[2] = layout.target.w;
  out[3] = layout.target.h;
  out[4] = layout.factor_x;
  out[5] = layout.factor_y;
}

}  // extern "C"

#include "platform/sdl/desktop_notification.h"

#ifdef ZELVORIA_LIBNOTIFY
#include <dlfcn.h>
#include <libnotify/notify.h>

#include <type_traits>
#endif

namespace zelvoria {

#ifdef ZELVORIA_LIBNOTIFY
namespace {

// libnotify, loaded at the first notification and kept: a window that never
// rings an alarm does not carry it (some 2 MB with GLib), and a desktop
// without it installed only flashes the window.
struct Library {
  decltype(&notify_is_initted) is_initted = nullptr;
  decltype(&notify_init) init = nullptr;
  decltype(&notify_notification_new) make = nullptr;
  decltype(&notify_notification_update) update = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_markup_escape_text) escape = nullptr;
  decltype(&g_free) free = nullptr;
  decltype(&g_error_free) error_free = nullptr;
  bool loaded = false;
};

const Library& Notify() {
  static const Library library = [] {
    Library lib;
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return lib;
    // The GLib functions come from libnotify's own dependencies.
    auto find = [handle](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      return function != nullptr;
    };
    lib.loaded = find(lib.is_initted, "notify_is_initted") && find(lib.init, "notify_init") &&
                 find(lib.make, "notify_notification_new") &&
                 find(lib.update, "notify_notification_update") &&
                 find(lib.show, "notify_notification_show") &&
                 find(lib.escape, "g_markup_escape_text") && find(lib.free, "g_free") &&
                 find(lib.error_free, "g_error_free");
    return lib;
  }();
  return library;
}

}  // namespace

bool ShowDesktopNotification(const Attention& what, const char* icon) {
  const Library& notify = Notify();
  if (!notify.loaded) return false;
  // The one notification lives as long as the process: an alarm that rings
  // again replaces its last notification instead of piling up another.
  static NotifyNotification* note = nullptr;
  if (!notify.is_initted() && !notify.init("Zelvoria")) return false;
  // Notification bodies may be read as markup; the text is plain.
  gchar* body = notify.escape(what.text.c_str(), -1);
  if (note == nullptr) {
    note = notify.make(what.title.c_str(), body, icon);
  } else {
    notify.update(note, what.title.c_str(), body, icon);
  }
  notify.free(body);
  GError* error = nullptr;
  const bool shown = notify.show(note, &error) != FALSE;
  if (error != nullptr) notify.error_free(error);
  return shown;
}

bool DesktopNotificationsAvailable() {
  return Notify().loaded;
}

#else

bool ShowDesktopNotification(const Attention& /*what*/, const char* /*icon*/) {
  return false;
}

bool DesktopNotificationsAvailable() {
  return false;
}

#endif

}  // namespace zelvoria

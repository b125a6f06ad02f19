#include "platform/sdl/desktop_notification.h"

#ifdef ZELVORIA_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace zelvoria {

#ifdef ZELVORIA_LIBNOTIFY

bool ShowDesktopNotification(const Attention& what, const char* icon) {
  // libnotify keeps its connection for the life of the process, and so does
  // the one notification: an alarm that rings again replaces its last
  // notification instead of piling up another.
  static NotifyNotification* note = nullptr;
  if (!notify_is_initted() && !notify_init("Zelvoria")) return false;
  // Notification bodies may be read as markup; the text is plain.
  gchar* body = g_markup_escape_text(what.text.c_str(), -1);
  if (note == nullptr) {
    note = notify_notification_new(what.title.c_str(), body, icon);
  } else {
    notify_notification_update(note, what.title.c_str(), body, icon);
  }
  g_free(body);
  GError* error = nullptr;
  const bool shown = notify_notification_show(note, &error) != FALSE;
  if (error != nullptr) g_error_free(error);
  return shown;
}

bool DesktopNotificationsBuilt() {
  return true;
}

#else

bool ShowDesktopNotification(const Attention& /*what*/, const char* /*icon*/) {
  return false;
}

bool DesktopNotificationsBuilt() {
  return false;
}

#endif

}  // namespace zelvoria

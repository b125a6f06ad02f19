// The desktop's notification (freedesktop notifications over D-Bus) of
// something that needs the user while the window is not in front.
#pragma once

#include "platform/host.h"

namespace zelvoria {

// Shows `what` as a notification of the application "Zelvoria" with the
// icon `icon` (a name of the icon theme). False when there is no
// notification service (no session bus, no one answering on it), or no
// libnotify (not built in, or not installed); the caller then flashes the
// window instead.
bool ShowDesktopNotification(const Attention& what, const char* icon);

// True when the build has notifications and libnotify could be loaded.
bool DesktopNotificationsAvailable();

}  // namespace zelvoria

// The desktop notification of a ringing alarm, against a notification
// service of our own on a private session bus (dbus-daemon), and with no
// bus at all, where the window host falls back to flashing.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/desktop_notification.h"
#include "platform/sdl/sdl_host.h"

#ifdef ZELVORIA_TEST_GIO
#include <gio/gio.h>
#endif

namespace zelvoria {
namespace {

// Runs first in the process, before any test has reached a bus: GLib keeps
// a session bus it once reached.
TEST(DesktopNotification, WithoutASessionBusThereIsNone) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvoria-test-bus", 1);
  EXPECT_FALSE(ShowDesktopNotification({"Alarm 09:30", "Dentist"}, "zelvoria"));
}

#ifdef ZELVORIA_TEST_GIO

constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

struct Shown {
  std::string app, summary, body, icon;
  unsigned replaces = 0;
};

// A private session bus and a notification service on it that keeps what
// it was asked to show. The service answers on a thread of its own, since
// the notification call waits for the answer.
class NotificationService {
 public:
  NotificationService() {
    FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (daemon == nullptr) return;
    char address[512] = {}, pid[32] = {};
    if (fgets(address, sizeof address, daemon) && fgets(pid, sizeof pid, daemon)) {
      address_ = address;
      address_.erase(address_.find_last_not_of("\n") + 1);
      pid_ = atoi(pid);
    }
    pclose(daemon);
    if (address_.empty()) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    thread_ = std::thread([this] { serve(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_ || failed_; });
  }
  ~NotificationService() {
    // GLib ends a process whose session bus goes away; this one is ours to end.
    if (GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(session, FALSE);
      g_object_unref(session);
    }
    if (loop_ != nullptr) {
      g_main_context_invoke(
          context_,
          [](gpointer loop) {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
          },
          loop_);
    }
    if (thread_.joinable()) thread_.join();
    if (pid_ > 0) kill(pid_, SIGTERM);
  }

  bool running() const { return ready_; }
  std::vector<Shown> shown() {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                   GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto* service = static_cast<NotificationService*>(self);
    const std::string name = method;
    if (name == "Notify") {
      const gchar *app, *icon, *summary, *body;
      guint32 replaces;
      g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                    nullptr, nullptr, nullptr);
      {
        std::lock_guard lock(service->mutex_);
        service->shown_.push_back({app, summary, body, icon, replaces});
      }
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
    } else if (name == "GetCapabilities") {
      const gchar* caps[] = {"body", "body-markup", nullptr};
      g_dbus_method_invocation_return_value(invocation,
                                            g_variant_new("(^as)", const_cast<gchar**>(caps)));
    } else if (name == "GetServerInformation") {
      g_dbus_method_invocation_return_value(invocation,
                                            g_variant_new("(ssss)", "test", "test", "1", "1.2"));
    } else {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  void serve() {
    context_ = g_main_context_new();
    g_main_context_push_thread_default(context_);
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    GDBusNodeInfo* node = bus ? g_dbus_node_info_new_for_xml(kInterface, &error) : nullptr;
    static const GDBusInterfaceVTable kVtable = {Call, nullptr, nullptr, {}};
    bool ok = node != nullptr && g_dbus_connection_register_object(
                                     bus, "/org/freedesktop/Notifications", node->interfaces[0],
                                     &kVtable, this, nullptr, &error) != 0;
    if (ok) {
      GVariant* reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
          G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
      ok = reply != nullptr;
      if (reply != nullptr) g_variant_unref(reply);
    }
    if (error != nullptr) g_error_free(error);
    if (ok) loop_ = g_main_loop_new(context_, FALSE);
    {
      std::lock_guard lock(mutex_);
      ready_ = ok;
      failed_ = !ok;
    }
    changed_.notify_all();
    if (ok) g_main_loop_run(loop_);
    if (loop_ != nullptr) g_main_loop_unref(loop_);
    if (node != nullptr) g_dbus_node_info_unref(node);
    if (bus != nullptr) {
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }

  std::string address_;
  int pid_ = 0;
  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  bool failed_ = false;
  std::vector<Shown> shown_;
};

// One bus and service for the suite: GLib keeps the session bus it reached
// for the life of the process.
class DesktopNotificationService : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = new NotificationService; }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  void SetUp() override {
    if (!DesktopNotificationsAvailable())
      GTEST_SKIP() << "no libnotify in this build or on this machine";
    ASSERT_TRUE(service_->running()) << "no dbus-daemon to run a private session bus";
    before_ = service_->shown().size();
  }
  // What the service was asked to show during this test.
  std::vector<Shown> shown() const {
    std::vector<Shown> all = service_->shown();
    return std::vector<Shown>(all.begin() + static_cast<long>(before_), all.end());
  }

  static NotificationService* service_;
  std::size_t before_ = 0;
};
NotificationService* DesktopNotificationService::service_ = nullptr;

TEST_F(DesktopNotificationService, ShowsTheAlarmAndARingAgainReplacesIt) {
  EXPECT_TRUE(
      ShowDesktopNotification({"Alarm 09:30", "Dentist & <Dr. M\xC3\xBCller>"}, "zelvoria"));
  EXPECT_TRUE(ShowDesktopNotification({"Alarm 09:30", "Dentist"}, "zelvoria"));
  const std::vector<Shown> got = shown();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].app, "Zelvoria");
  EXPECT_EQ(got[0].summary, "Alarm 09:30");
  // The body is plain text for a service that reads markup.
  EXPECT_EQ(got[0].body, "Dentist &amp; &lt;Dr. M\xC3\xBCller&gt;");
  EXPECT_EQ(got[0].icon, "zelvoria");
  EXPECT_EQ(got[1].replaces, 7u);  // the id the service gave the first one
}

TEST_F(DesktopNotificationService, TheWindowNotInFrontShowsIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlHostSettings settings;
  settings.audio = false;
  settings.notification_icon = "zelvoria-dorvane";
  SdlHost host(settings);
  // The dummy video driver gives the window no input focus.
  host.requestAttention({"Alarm 07:05", "Bus"});
  const std::vector<Shown> got = shown();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].summary, "Alarm 07:05");
  EXPECT_EQ(got[0].body, "Bus");
  EXPECT_EQ(got[0].icon, "zelvoria-dorvane");
}

#endif

}  // namespace
}  // namespace zelvoria

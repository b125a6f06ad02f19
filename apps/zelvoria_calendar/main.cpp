// zelvoria-calendar: Dorvane's reminders and alarms to and from iCalendar,
// on the window programs' drive C: unless --c names another.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/desktop/user_folders.h"
#include "apps/zelvoria_run/run_options.h"
#include "bridge/calendar_command.h"

int main(int argc, char** argv) {
  using namespace zelvoria;
  CalendarCommandSetting setting;
  try {
    setting.drive_c = chooseSuiteFolders(processEnvironment(), executableFolder()).drive_c;
  } catch (const std::runtime_error&) {
    // No home to find it in: --c must name the drive.
  }
  setting.current_dir = std::filesystem::current_path();
  const LocalDateTime local = hostLocalDateTime();
  setting.today = {local.year, local.month, local.day};
  setting.now = std::time(nullptr);
  return RunCalendarCommand(std::vector<std::string>(argv + 1, argv + argc), setting, std::cout,
                            std::cerr);
}

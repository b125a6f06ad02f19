/*
 * Turns a CalendarContents into iCalendar text with libical. ExportCalendar first merges reminder
 * texts and icon keys into one map by date and makes a DayEvent of each entry, then makes an
 * AlarmEvent of each used alarm record whose date and time can be read. What cannot be placed on a
 * day is listed in left_out instead of stopping the export. Text passes through cp437ToUtf8 before
 * it reaches libical, and the component tree is freed once its text has been copied.
 */
#include "bridge/ics_export.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "calendar/alarm_records.h"
#include "calendar/month_view.h"
#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

// Ends each UID. The rest is built from the date, time and count, with nothing random, so
// exporting the same contents again gives the same UIDs.
constexpr const char* kUidDomain = "@dorvane.zelvoria";

// icaltime_null_date marks the value as a date without a time, which is what makes the event an
// all-day one.
icaltimetype DateValue(const CalendarDay& day) {
  icaltimetype t = icaltime_null_date();
  t.year = day.year;
  t.month = day.month;
  t.day = day.day;
  return t;
}

icalcomponent* DayEvent(const CalendarDay& day, const std::vector<std::string>& lines, bool icon,
                        icaltimetype stamp) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(
      event, icalproperty_new_uid((CompactDate(day) + "-day" + kUidDomain).c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  icalcomponent_set_dtstart(event, DateValue(day));
  // DTEND is exclusive in iCalendar, so a one-day event ends on the following day.
  icalcomponent_set_dtend(event, DateValue(NextDay(day)));
  std::string summary, description;
  for (const std::string& line : lines) {
    if (summary.empty()) summary = cp437ToUtf8(line);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) description += '\n';
    description += cp437ToUtf8(lines[i]);
  }
  // A day that has only an icon comes with no lines and gets neither property.
  if (!summary.empty()) {
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
  }
  if (icon) icalcomponent_add_property(event, icalproperty_new_categories(kIconCategory));
  // Transparent events do not mark the day as busy.
  icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return event;
}

// Reads the time after TwoDigitTime has brought it to HH:MM form. The output values count only
// when it returns true: "24:00" sets hour to 24 and is then refused.
bool TimeOfDay(const std::string& text, int& hour, int& minute) {
  const std::string two = TwoDigitTime(text);
  if (two.size() != 5 || two[2] != ':') return false;
  for (int i : {0, 1, 3, 4}) {
    if (two[static_cast<std::size_t>(i)] < '0' || two[static_cast<std::size_t>(i)] > '9') {
      return false;
    }
  }
  hour = std::atoi(two.substr(0, 2).c_str());
  minute = std::atoi(two.substr(3, 2).c_str());
  return hour <= 23 && minute <= 59;
}

icalcomponent* AlarmEvent(const CalendarDay& day, int hour, int minute, int nth,
                          const std::string& message, icaltimetype stamp) {
  char uid[64];
  // The first alarm at 09:30 on 5 March 1994 gets "19940305T0930-alarm-1" before the domain, and a
  // second with the same stored date and time ends in "-alarm-2".
  std::snprintf(uid, sizeof uid, "%sT%02d%02d-alarm-%d%s", CompactDate(day).c_str(), hour, minute,
                nth, kUidDomain);
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(uid));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  // A null time has no zone and is not a date, so DTSTART is written as a local time without a UTC
  // mark.
  icaltimetype start = icaltime_null_time();
  start.year = day.year;
  start.month = day.month;
  start.day = day.day;
  start.hour = hour;
  start.minute = minute;
  icalcomponent_set_dtstart(event, start);
  const std::string text = cp437ToUtf8(message);
  icalcomponent_add_property(event, icalproperty_new_summary(text.c_str()));

  icalcomponent* alarm = icalcomponent_new_valarm();
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  icalcomponent_add_property(alarm, icalproperty_new_description(text.c_str()));
  // With the trigger's time null, libical writes its duration, and a duration of zero means the
  // moment the event starts.
  icaltriggertype trigger{};
  trigger.time = icaltime_null_time();
  trigger.duration = icaldurationtype_null_duration();
  icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
  icalcomponent_add_component(event, alarm);
  return event;
}

}  // namespace

IcsExport ExportCalendar(const CalendarContents& contents, std::time_t stamp_time) {
  IcsExport out;
  const icaltimetype stamp =
      icaltime_from_timet_with_zone(stamp_time, 0, icaltimezone_get_utc_timezone());
  icalcomponent* calendar = icalcomponent_new_vcalendar();
  icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Morvantics//Dorvane//EN"));
  icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));

  // The days with text, then the days that only carry an icon, by date.
  std::map<CalendarDay, std::vector<std::string>> days;
  for (const DayReminder& reminder : contents.days) {
    const int last = reminder.nextFreeLine() - 1;
    // A file of blank lines makes no event by itself; its day can still enter the map through an
    // icon key.
    if (last == 0) continue;
    days[reminder.day].assign(reminder.lines.begin(), reminder.lines.begin() + last);
  }
  for (const std::string& name : contents.unnamed_files) {
    out.left_out.push_back("CALENDAR\\" + name + ": its name gives no day");
  }
  for (const std::string& key : contents.icon_keys) {
    // try_emplace leaves a day that has text as it is and adds others with no lines. A key that
    // fits two days puts both in the map, and hasIcon is then true for both.
    for (const CalendarDay& day : DaysOfIconKey(key)) days.try_emplace(day);
  }
  // The map is ordered by CalendarDay, so the events come out by date.
  for (const auto& [day, lines] : days) {
    icalcomponent_add_component(calendar, DayEvent(day, lines, contents.hasIcon(day), stamp));
    ++out.days;
  }

  std::map<std::string, int> same_time;
  for (const StoredAlarm& alarm : contents.alarms) {
    // Free records are passed over without being listed, since they hold no alarm.
    if (alarm.free()) continue;
    CalendarDay day;
    int hour = 0, minute = 0;
    if (!ParseDateText(alarm.date, day) || !TimeOfDay(alarm.time, hour, minute)) {
      out.left_out.push_back("alarm record " + std::to_string(alarm.record) + " (\"" +
                             cp437ToUtf8(alarm.time) + "\" \"" + cp437ToUtf8(alarm.date) +
                             "\"): not a time and date");
      continue;
    }
    // Counts from 1, in record order, the alarms whose stored date and time texts match.
    const int nth = ++same_time[alarm.date + alarm.time];
    icalcomponent_add_component(calendar, AlarmEvent(day, hour, minute, nth, alarm.message, stamp));
    ++out.alarms;
  }

  // The _r form hands over a buffer the caller must free, so the text is copied into `out` first.
  // Freeing the calendar also frees the events and properties added to it.
  char* text = icalcomponent_as_ical_string_r(calendar);
  out.text = text;
  std::free(text);
  icalcomponent_free(calendar);
  return out;
}

}  // namespace zelvoria

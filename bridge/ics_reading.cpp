/*
 * Turns iCalendar text into day texts and timed alarms in the host's local time, with notes on
 * what was changed or left out. ReadIcs checks the frame, lets libical parse the text, refuses or
 * notes its errors and hands each VCALENDAR to ReadCalendar. There a first pass gathers the
 * occurrences that events with a RECURRENCE-ID replace, and a second runs one EventReader per
 * VEVENT, which appends to the shared IcsReading. Times are compared as Civil values, so two match
 * when they fall on the same local minute. An IcsError thrown at any depth abandons the whole
 * result.
 */
#include "bridge/ics_reading.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <memory>
#include <set>

#include "bridge/cp437_unicode.h"
#include "calendar/alarm_records.h"

namespace zelvoria {
namespace {

// Past this many steps of one rule the expansion stops, whatever it found.
constexpr int kMaxRuleSteps = 200000;

// Owns the parsed root. Freeing it frees its children too, so the component and property pointers
// walked elsewhere are borrowed and must not outlive it.
struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A minute of a day in local time.
struct Civil {
  CalendarDay day;
  int hour = 0;
  int minute = 0;
  // Orders by day, then hour, then minute, which lets Civil be a set key. Seconds are not held:
  // 09:00:10 and 09:00:50 are equal.
  auto operator<=>(const Civil&) const = default;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast keeps UTF-8 bytes above 127 from reaching tolower as negative values, which it does
  // not accept.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// libical returns null for a property that is absent, and a std::string must not be built from
// null.
std::string Text(const char* value) {
  return value != nullptr ? std::string(value) : std::string();
}

// The lines of the text without their CR LF or LF ends.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The <= allows a last pass at the very end of the text, so the result has at least one line: ""
  // gives one empty line, "a\n" gives "a" and "". Callers that take front() rely on this.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The file must open with BEGIN:VCALENDAR and close with END:VCALENDAR
// (blank lines and a byte-order mark aside): anything else, a cut-off
// download included, is not taken.
void CheckFrame(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> lines;
  for (std::string& line : SplitLines(text)) {
    const auto first = line.find_first_not_of(" \t");
    // Indentation and letter case are levelled for the test, and lines of blanks alone are
    // dropped, so front() and back() are the first and last lines with text.
    if (first != std::string::npos) lines.push_back(Lower(line.substr(first)));
  }
  if (lines.empty() || lines.front().rfind("begin:vcalendar", 0) != 0) {
    throw IcsError("not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  }
  if (lines.back().rfind("end:vcalendar", 0) != 0) {
    throw IcsError("the iCalendar file is cut short (it does not end with END:VCALENDAR)");
  }
}

// libical marks what it could not read with X-LIC-ERROR and drops it. An
// empty value (DESCRIPTION: with nothing after it, as many programs write)
// drops nothing of worth and is only noted; anything else refuses the file.
void CheckParseErrors(icalcomponent* component, std::vector<std::string>& notes) {
  for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
    const std::string what = Text(icalproperty_get_xlicerror(p));
    if (what.rfind("No value for ", 0) == 0) {
      // The note keeps the message up to its first full stop; without one, find gives npos and
      // substr keeps it all.
      notes.push_back("an empty property was skipped (" + what.substr(0, what.find('.')) + ")");
      continue;
    }
    throw IcsError("not valid iCalendar: " + (what.empty() ? std::string("parse error") : what));
  }
  // Alarms and other nested components carry error properties of their own, so the check descends,
  // and an error at any depth refuses the file.
  for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
       c != nullptr; c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
    CheckParseErrors(c, notes);
  }
}

// Splits seconds into a day number and a time of day, rounding down. C++ division rounds toward
// zero, so a negative rest is moved to the day before: -1 gives day 0 and rest -1, corrected to
// day -1 and 86399, which is 23:59.
Civil FromSeconds(long long seconds) {
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  return {DayFromNumber(static_cast<long>(days)), static_cast<int>(rest / 3600),
          static_cast<int>(rest / 60 % 60)};
}

// `t` plus `add` seconds in local time: through the host's zone (TZ) for a
// time with a zone or in UTC, as it stands for a floating time or a date.
Civil LocalOf(icaltimetype t, long long add = 0) {
  if (t.is_date || t.zone == nullptr) {
    const CalendarDay day{t.year, t.month, t.day};
    // Plain day arithmetic, with no zone or daylight saving. A floating 00:10 with `add` = -900
    // gives 600 - 900 = -300 seconds, which FromSeconds turns into 23:55 of the day before.
    const long long seconds = static_cast<long long>(DayNumber(day)) * 86400 +
                              (t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second) + add;
    return FromSeconds(seconds);
  }
  // The seconds are added in UTC before localtime_r runs, so they count as elapsed time, and the
  // daylight-saving rule applied is the one in force at the resulting moment.
  const std::time_t utc =
      icaltime_as_timet_with_zone(t, const_cast<icaltimezone*>(t.zone)) + static_cast<time_t>(add);
  std::tm local{};
  localtime_r(&utc, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min};
}

// Reads one VEVENT through a single call of read(). It keeps references to the span, the result
// and the replaced occurrences, so these must outlive it; the strings and times it builds are its
// own.
class EventReader {
 public:
  EventReader(icalcomponent* event, const RecurrenceSpan& span, IcsReading& out,
              const std::set<Civil>& overridden)
      : event_(event), span_(span), out_(out), overridden_(overridden) {
    // A summary is one line; one written with line breaks reads as one.
    for (const std::string& part : SplitLines(Text(icalcomponent_get_summary(event)))) {
      // Empty parts add no space: "Lunch", "" and "Room 2" become "Lunch Room 2".
      summary_ += (summary_.empty() || part.empty() ? "" : " ") + part;
    }
    label_ = "event \"" + (summary_.empty() ? std::string("(no summary)") : summary_) + "\"";
  }

  void read() {
    icalproperty* start_property = icalcomponent_get_first_property(event_, ICAL_DTSTART_PROPERTY);
    if (start_property == nullptr) throw IcsError(label_ + " has no DTSTART");
    start_ = icalcomponent_get_dtstart(event_);
    if (icaltime_is_null_time(start_)) throw IcsError(label_ + " has no readable DTSTART");
    // Must run before start_ is used any further: it may give start_ a zone, which LocalOf,
    // likeStart and expandRule then rely on.
    checkZone(start_property, start_);
    end_ = icalcomponent_get_dtend(event_);
    // When libical gives no end, the event ends where it starts, so `length` below is 0.
    if (icaltime_is_null_time(end_)) end_ = start_;
    checkYears(LocalOf(start_), "starts");
    // An all-day event's DTEND is the day after its last.
    checkYears(
        end_.is_date && icaltime_compare(end_, start_) > 0 ? LocalOf(end_, -86400) : LocalOf(end_),
        "ends");
    // The lines and the icon are worked out once, before the loop, since the occurrences share
    // them.
    makeLines();
    icon_ = hasIconCategory();

    // The span limits only recurring events. A single event is taken in whatever year it lies, as
    // long as checkYears accepts it.
    const std::vector<icaltimetype> starts = recurs() ? occurrences() : std::vector{start_};
    const long long length = icaltime_as_timet(end_) - icaltime_as_timet(start_);
    bool absolute_done = false;
    for (const icaltimetype& start : starts) {
      // This occurrence has an event of its own, which is read separately; keeping both would
      // enter it twice.
      if (overridden_.count(LocalOf(start)) != 0) continue;
      if (start.is_date) {
        allDay(start, length);
      } else {
        timed(start, length, absolute_done);
      }
    }
  }

 private:
  // Steps in when a TZID is given but libical attached no zone. A built-in zone of that name is
  // tried; failing that, the zone stays null and LocalOf takes the time as floating. A date needs
  // no zone.
  void checkZone(icalproperty* property, icaltimetype& time) {
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (tzid == nullptr || time.zone != nullptr || time.is_date) return;
    const char* name = icalparameter_get_tzid(tzid);
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name)) {
      time.zone = zone;
      return;
    }
    out_.notes.push_back(label_ + ": time zone \"" + Text(name) +
                         "\" is neither in the file nor known here; its times are read as local");
  }

  // Throws rather than skips, so one date outside the calendar's years, be it a start, an end, a
  // later day or an alarm, refuses the whole file.
  void checkYears(const Civil& at, const char* what) {
    if (InCalendarYears(at.day)) return;
    throw IcsError(label_ + " " + what + " on " + DateText(at.day) +
                   ": the calendar holds the years " + std::to_string(kFirstCalendarYear) + "-" +
                   std::to_string(kLastCalendarYear));
  }

  // Adds up the replaced characters, so that makeLines can give one total per event instead of a
  // note per line.
  Cp437Text convert(std::string_view utf8) {
    Cp437Text text = Cp437FromUtf8(utf8);
    replaced_ += text.replaced;
    return text;
  }

  // The summary, then the description's lines; when the description's
  // first line with text is the summary, the description alone.
  void makeLines() {
    std::vector<std::string> description = SplitLines(Text(icalcomponent_get_description(event_)));
    // Drops blank lines at the end only; those at the start or between lines stay. A missing
    // description arrives as one empty line and ends up as none.
    while (!description.empty() && description.back().find_first_not_of(' ') == std::string::npos) {
      description.pop_back();
    }
    const auto first_text =
        std::find_if(description.begin(), description.end(),
                     [](const std::string& l) { return l.find_first_not_of(' ') != l.npos; });
    // Compared in UTF-8, before conversion. With the summary "Dentist", a description of "Dentist"
    // and "Room 4" gives two lines, not three.
    const bool repeats_summary = first_text != description.end() && *first_text == summary_;
    if (!repeats_summary && !summary_.empty()) lines_.push_back(convert(summary_).bytes);
    for (const std::string& line : description) lines_.push_back(convert(line).bytes);
    if (replaced_ > 0) {
      out_.notes.push_back(label_ + ": " + std::to_string(replaced_) +
                           " character(s) without a code page 437 form became \"?\"");
    }
  }

  bool hasIconCategory() const {
    for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_CATEGORIES_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(event_, ICAL_CATEGORIES_PROPERTY)) {
      // One property may list several categories, comma-separated.
      for (const std::string& name : SplitOn(Text(icalproperty_get_categories(p)), ',')) {
        // The whole name must match, in any letter case: "Work, REMINDER" has the icon,
        // "Reminders" does not.
        if (Lower(name) == "reminder") return true;
      }
    }
    return false;
  }

  // Trims spaces around each part and keeps empty parts, so "a,,b" gives three and an empty text
  // gives one.
  static std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = text.find(separator, start);
      std::string part = text.substr(start, end == std::string::npos ? end : end - start);
      const auto a = part.find_first_not_of(' ');
      const auto b = part.find_last_not_of(' ');
      parts.push_back(a == std::string::npos ? std::string() : part.substr(a, b - a + 1));
      if (end == std::string::npos) return parts;
      start = end + 1;
    }
  }

  bool recurs() const {
    return icalcomponent_get_first_property(event_, ICAL_RRULE_PROPERTY) != nullptr ||
           icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY) != nullptr;
  }

  bool inSpan(const icaltimetype& t) const {
    // The year is judged on the local day: 23:30 UTC on 31 December belongs to the next year on a
    // host one hour ahead.
    const CalendarDay day = LocalOf(t).day;
    return day.year >= span_.first_year && day.year <= span_.last_year;
  }

  // A date or time of an RDATE or EXDATE, in the zone of DTSTART.
  icaltimetype likeStart(icaltimetype t) const {
    // Without this, a time lacking a zone would be read as floating and could miss the occurrence
    // it names. Times that have a zone, UTC included, and dates stay as they are.
    if (!t.is_date && t.zone == nullptr) t.zone = start_.zone;
    return t;
  }

  // Gathers the occurrences of the rules and the RDATEs, then takes out the EXDATEs, so that an
  // exclusion works on both sources. Sorting must come before std::unique, which only drops equal
  // neighbours, and the limit comes last, so that the earliest occurrences are the ones kept.
  std::vector<icaltimetype> occurrences() {
    std::vector<icaltimetype> found;
    bool cut = false;
    for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_RRULE_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(event_, ICAL_RRULE_PROPERTY)) {
      expandRule(icalproperty_get_rrule(p), found, cut);
    }
    for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_RDATE_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(event_, ICAL_RDATE_PROPERTY)) {
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      // An RDATE may hold a period instead of a time; only its start is used.
      const icaltimetype t =
          likeStart(icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time);
      if (!icaltime_is_null_time(t) && inSpan(t)) found.push_back(t);
    }
    std::set<Civil> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event_, ICAL_EXDATE_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(event_, ICAL_EXDATE_PROPERTY)) {
      excluded.insert(LocalOf(likeStart(icalproperty_get_exdate(p))));
    }
    std::erase_if(found, [&](const icaltimetype& t) { return excluded.count(LocalOf(t)) != 0; });
    std::sort(found.begin(), found.end(),
              [](const icaltimetype& a, const icaltimetype& b) { return LocalOf(a) < LocalOf(b); });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const icaltimetype& a, const icaltimetype& b) {
                              return LocalOf(a) == LocalOf(b);
                            }),
                found.end());
    if (found.size() > static_cast<std::size_t>(kMaxOccurrences)) {
      found.resize(static_cast<std::size_t>(kMaxOccurrences));
      cut = true;
    }
    const std::string span =
        std::to_string(span_.first_year) + "-" + std::to_string(span_.last_year);
    if (cut) {
      out_.left_out.push_back(label_ + ": recurs more than " + std::to_string(kMaxOccurrences) +
                              " times in " + span + "; the occurrences after the " +
                              std::to_string(kMaxOccurrences) + "th");
    }
    out_.notes.push_back(label_ + ": recurring, expanded over " + span + " (" +
                         std::to_string(found.size()) + " occurrence(s))");
    return found;
  }

  void expandRule(const icalrecurrencetype& rule, std::vector<icaltimetype>& found, bool& cut) {
    icalrecur_iterator* steps = icalrecur_iterator_new(rule, start_);
    if (steps == nullptr) {
      out_.left_out.push_back(label_ + ": a recurrence rule that cannot be expanded");
      return;
    }
    // Without a count, the steps may begin at the span (a day early, for
    // the zones); with one they must be counted from the start.
    icaltimetype from = start_;
    // Only the date is changed; `from` keeps the zone and time of day of DTSTART. With first_year
    // 2024 it is 31 December 2023, and it is used only when that is later than DTSTART.
    from.year = span_.first_year - 1;
    from.month = 12;
    from.day = 31;
    if (rule.count == 0 && icaltime_compare(from, start_) > 0) {
      icalrecur_iterator_set_start(steps, from);
    }
    for (int step = 0;; ++step) {
      // Stops at one occurrence more than the limit, so that exactly 1000 is not reported as cut
      // while 1001 is. Steps are counted apart from findings, since a rule may step through many
      // dates before the span.
      if (step >= kMaxRuleSteps || found.size() > static_cast<std::size_t>(kMaxOccurrences)) {
        cut = true;
        break;
      }
      icaltimetype next = icalrecur_iterator_next(steps);
      if (icaltime_is_null_time(next)) break;
      // LocalOf takes a time with a null zone as floating, so the zone of DTSTART is put on before
      // the year is tested.
      next.zone = start_.zone;
      // Steps come in rising order, so the first one past the span ends the rule; those before it
      // are merely not kept.
      if (LocalOf(next).day.year > span_.last_year) break;
      if (inSpan(next)) found.push_back(next);
    }
    icalrecur_iterator_free(steps);
  }

  void allDay(const icaltimetype& start, long long length) {
    if (!lines_.empty() || icon_) {
      const long first = DayNumber({start.year, start.month, start.day});
      // DTEND is exclusive: 1 May to 4 May is 259200 seconds, or 3 days. An event without an end
      // has length 0 and still gets one day.
      long days = std::max<long long>(1, length / 86400);
      if (days > kMaxEventDays) {
        out_.left_out.push_back(label_ + ": its days after the " + std::to_string(kMaxEventDays) +
                                "th");
        days = kMaxEventDays;
      }
      for (long d = 0; d < days; ++d) {
        const CalendarDay day = DayFromNumber(first + d);
        checkYears({day, 0, 0}, "lasts until");
        out_.texts.push_back({day, lines_, icon_, summary_});
      }
    } else {
      out_.left_out.push_back(label_ + " on " + DateText(LocalOf(start).day) + ": no text");
    }
    // allDay runs once per occurrence, so the flag keeps this message to one per event.
    if (icalcomponent_get_first_component(event_, ICAL_VALARM_COMPONENT) != nullptr &&
        !all_day_alarm_said_) {
      out_.left_out.push_back(label_ +
                              ": its alarm (the calendar's alarms ring at a time of a day, "
                              "which an all-day event does not have)");
      all_day_alarm_said_ = true;
    }
  }

  // Handles one occurrence with a time of day. Its alarms become TimedAlarm entries; an event
  // without a VALARM becomes a text on its day instead, with the time in front.
  void timed(const icaltimetype& start, long long length, bool& absolute_done) {
    bool any_alarm = false;
    for (icalcomponent* alarm = icalcomponent_get_first_component(event_, ICAL_VALARM_COMPONENT);
         alarm != nullptr;
         alarm = icalcomponent_get_next_component(event_, ICAL_VALARM_COMPONENT)) {
      any_alarm = true;
      icalproperty* trigger_property =
          icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
      if (trigger_property == nullptr) {
        out_.left_out.push_back(label_ + ": an alarm without TRIGGER");
        continue;
      }
      const icaltriggertype trigger = icalproperty_get_trigger(trigger_property);
      Civil at;
      if (!icaltime_is_null_time(trigger.time)) {
        // An alarm at a fixed time rings once, not once per occurrence.
        if (absolute_done) continue;
        at = LocalOf(trigger.time);
      } else {
        icalparameter* related =
            icalproperty_get_first_parameter(trigger_property, ICAL_RELATED_PARAMETER);
        const bool from_end =
            related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END;
        // The duration is signed seconds, counted from the start, or from the end when
        // RELATED=END. For an event from 09:00 to 10:00, a trigger of -900 gives 08:45 from the
        // start and, with 3600 added, 09:45 from the end.
        at = LocalOf(start, icaldurationtype_as_int(trigger.duration) + (from_end ? length : 0));
      }
      checkYears(at, "has an alarm");
      std::string message =
          summary_.empty() ? Text(icalcomponent_get_description(alarm)) : summary_;
      // An alarm holds one line. front() is valid even for an empty message, as SplitLines returns
      // at least one line.
      message = SplitLines(message).front();
      std::string bytes = Cp437FromUtf8(message).bytes;
      if (bytes.find_first_not_of(' ') == std::string::npos) bytes = std::string(kNoMessage);
      out_.alarms.push_back({at.day, at.hour, at.minute, bytes, summary_});
    }
    // Set after the loop, not inside it, so that several fixed-time alarms of one event are all
    // taken at the first occurrence and skipped at later ones.
    absolute_done = true;
    if (any_alarm) return;
    const Civil at = LocalOf(start);
    // A copy, because the time is written into its first line and lines_ must stay unchanged for
    // the next occurrence.
    std::vector<std::string> lines = lines_;
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.hour, at.minute);
    if (lines.empty()) {
      lines.emplace_back(clock);
    } else {
      lines.front() = std::string(clock) + " " + lines.front();
    }
    out_.texts.push_back({at.day, lines, icon_, summary_});
  }

  icalcomponent* event_;
  const RecurrenceSpan& span_;
  IcsReading& out_;
  const std::set<Civil>& overridden_;
  std::string summary_;
  std::string label_;
  icaltimetype start_{};
  icaltimetype end_{};
  std::vector<std::string> lines_;
  int replaced_ = 0;
  bool icon_ = false;
  bool all_day_alarm_said_ = false;
};

// Two passes are needed because a replacing event may stand before or after its series in the
// file.
void ReadCalendar(icalcomponent* calendar, const RecurrenceSpan& span, IcsReading& out) {
  // Occurrences that an event of their own (same UID, RECURRENCE-ID) replaces.
  std::map<std::string, std::set<Civil>> overridden;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype id = icalcomponent_get_recurrenceid(e);
    if (!icaltime_is_null_time(id)) {
      overridden[Text(icalcomponent_get_uid(e))].insert(LocalOf(id));
    }
  }
  // Static, because the reader keeps a reference to the set it is given.
  static const std::set<Civil> kNone;
  int others = 0;
  for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT);
       c != nullptr; c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
    const icalcomponent_kind kind = icalcomponent_isa(c);
    if (kind == ICAL_VTIMEZONE_COMPONENT) continue;
    if (kind != ICAL_VEVENT_COMPONENT) {
      ++others;
      continue;
    }
    // A replacing event gets the empty set: if it kept its original start, it would otherwise find
    // that start among the replaced ones and skip itself.
    const bool is_override = !icaltime_is_null_time(icalcomponent_get_recurrenceid(c));
    const auto found = overridden.find(Text(icalcomponent_get_uid(c)));
    EventReader(c, span, out, is_override || found == overridden.end() ? kNone : found->second)
        .read();
  }
  if (others > 0) {
    out.left_out.push_back(std::to_string(others) +
                           " component(s) that are not events (to-dos, journal entries, ...)");
  }
}

}  // namespace

IcsReading ReadIcs(std::string_view text, const RecurrenceSpan& span) {
  CheckFrame(text);
  // A string_view need not end in a null character, which the parser's C string must have.
  const std::string copy(text);
  Component root(icalparser_parse_string(copy.c_str()));
  if (!root) throw IcsError("not valid iCalendar: nothing could be read from it");
  IcsReading out;
  CheckParseErrors(root.get(), out.notes);
  // When the text holds several calendars side by side, libical wraps them in a root of another
  // kind, and each is read in turn into the same result.
  if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
    ReadCalendar(root.get(), span, out);
  } else {
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
      ReadCalendar(c, span, out);
    }
  }
  return out;
}

}  // namespace zelvoria

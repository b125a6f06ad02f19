#include "switcher/candidate_list.h"

#include <algorithm>
#include <cctype>

namespace zelvoria {

namespace {

constexpr int kFileAttributes =
    DosFileServices::kAttrReadOnly | DosFileServices::kAttrHidden | DosFileServices::kAttrSystem;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string trimRight(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

std::string CandidatePattern(SwitchKind kind) {
  return kind == SwitchKind::kAutoexec ? "Autoexec.???" : "Config.???";
}

void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
}

void FillCandidates(KivetraRun& run) {
  CandidateList& list = run.list;
  list.names.clear();
  int error = run.files.FindFirst("C:\\" + CandidatePattern(run.kind), kFileAttributes);
  while (error == 0 && list.count() < kMaxCandidates) {
    list.names.push_back(trimRight(run.files.FoundName()));
    error = run.files.FindNext();
  }
  int changed = 0;
  run.files.ChangeDir(run.home_path, changed);
  if (changed != 0) run.machine.end();
  if (list.count() >= 2) SortNames(list.names);
  list.top = 0;
  list.selected = 1;
  list.bar_y = 166;
}

}  // namespace zelvoria

// The emulated PC that every program of the suite runs on: one object, made
// once by the program's main and handed to the toolkit and the program by
// reference. It owns the devices (display adapter, keyboard, mouse driver,
// speaker and FM card, drives) and the time, which comes from the host.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command/command_services.h"
#include "platform/frame.h"
#include "platform/host.h"
#include "platform/low_memory.h"
#include "platform/machine_config.h"
#include "platform/registers.h"

namespace zelvoria {

class Display;
class VideoBios;
class Keyboard;
class MouseDriver;
class Sound;
class Dos;
class TimerChip;
class Random;
class TextConsole;
class CommandInterpreter;
class Clipboard;

class Machine {
 public:
  Machine(Host& host, MachineConfig config);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const MachineConfig& config() const { return config_; }
  Host& host() { return host_; }

  // Devices.
  Display& display() { return *display_; }
  VideoBios& videoBios() { return *video_bios_; }
  Keyboard& keyboard() { return *keyboard_; }
  MouseDriver& mouse() { return *mouse_; }
  Sound& sound() { return *sound_; }
  Dos& dos() { return *dos_; }
  Random& random() { return *random_; }
  LowMemory& lowMemory() { return low_memory_; }
  // The text output of the command interpreter, at the BIOS cursor.
  TextConsole& console() { return *console_; }
  // The run-a-command service: command lines and batch files on drive C:.
  CommandInterpreter& commands() { return *commands_; }
  // Copied text, shared with the host's clipboard where it has one.
  Clipboard& clipboard() { return *clipboard_; }

  // --- Keyboard (BIOS) ---
  // Reads a key without waiting: "", one character, or "\0" + scan code.
  std::string inkey();
  // Waits for one key and gives it as inkey() would.
  std::string waitKey();
  // True when a key is waiting; the key stays for the next read (the BIOS
  // keyboard status service). A poll that finds none idles like inkey().
  bool keyWaiting();
  // The oldest waiting key as inkey() would give it, left waiting; "" when
  // none is (without idling: callers look once, not in a loop).
  std::string peekKey();
  // True when Ctrl+C or Ctrl+Break was pressed and not yet taken; takes it.
  // A look that finds neither idles like inkey().
  bool takeBreak();
  uint8_t keyboardFlags() const { return low_memory_.bios(LowMemory::kKeyboardFlags); }
  void setKeyboardFlags(uint8_t flags) { low_memory_.setBios(LowMemory::kKeyboardFlags, flags); }

  // --- Clock ---
  // Seconds since midnight, in steps of one BIOS tick (65536 / 1193180 s).
  double timer();
  // "MM-DD-YYYY" and "HH:MM:SS" (24-hour) of the machine's clock.
  std::string date();
  std::string time();
  // Sets the machine's own clock (the host's is never touched); false for
  // a date or time that does not exist.
  bool setDate(int month, int day, int year);
  bool setTime(int hour, int minute, int second);
  // Pauses for whole seconds (a key does not end it).
  void sleepSeconds(int seconds);
  // One short visual pause of `steps` busy-loop steps; its length follows the
  // processor rating, as a busy loop on the real machine would.
  void busyWait(long steps);

  // --- Speaker ---
  // A tone of `freq_hz` for `ticks` clock ticks (fractions allowed); returns
  // when it has ended.
  void tone(double freq_hz, double ticks);
  // Plays a music string; background strings ("MB") return at once while
  // their notes sound, foreground ones when they have ended.
  void playMusic(std::string_view music);

  // --- Low level ---
  // Software interrupt with a register set; `data` is the far buffer that
  // ES:DX (or DS:DX) points at for the functions that take one.
  void interrupt(uint8_t number, Registers& regs, std::span<uint8_t> data = {});
  uint8_t peek(uint16_t segment, uint16_t offset) const;
  // peek() of out.size() bytes from segment:offset on (the offset wrapping
  // within the segment), into `out`.
  void peekBlock(uint16_t segment, uint16_t offset, std::span<uint8_t> out) const;
  void poke(uint16_t segment, uint16_t offset, uint8_t value);
  void outPort(uint16_t port, uint8_t value);
  uint8_t inPort(uint16_t port);
  // A byte read or write of display memory at A000:offset, through the
  // adapter's registers and latches.
  uint8_t videoRead(uint16_t offset);
  void videoWrite(uint16_t offset, uint8_t value);
  // `count` such writes of one value to consecutive bytes, as a REP STOSB.
  void videoWriteRun(uint16_t offset, int count, uint8_t value);
  // `count` reads, each followed by a write of `value` to the same byte, at
  // offsets `stride` bytes apart: a column painted through the latches.
  void videoReadWriteColumn(uint16_t offset, int stride, int count, uint8_t value);
  // A write of values[i] at offsets `stride` bytes apart, each after a read
  // when `read_first`: a column painted with a value per byte.
  void videoWriteColumn(uint16_t offset, int stride, std::span<const uint8_t> values,
                        bool read_first);
  // The processor: its class (1-5, as the toolkit's detection reports it) and
  // the cost of running `count` AAM instructions, which advances timer
  // channel 2 as the rated processor would.
  int cpuClass() const { return config_.cpu_class; }
  void runAam(int count);

  // --- Running ---
  // Something needs the user now (an alarm rang): the host draws the user's
  // eye to a window that is not in front, with a notification of `title`
  // and `text` (code page 437, as the program shows them) where the desktop
  // has one; returns at once.
  void requestAttention(std::string_view title, std::string_view text);
  // The program `name` (its word, as "dorvane") runs from now on.
  void programStarted(std::string_view name) { host_.programStarted(name); }
  // Called by every polling service that found nothing new and by every
  // clock reading: shows a changed picture, takes host input, lets time pass.
  // The first few polls after input arrived or was read do not wait: the
  // program is about to read it (a key in the type-ahead buffer, a pointer
  // change) or to answer it.
  void idle(IdleReason reason);
  // Lets `seconds` of machine time pass while the program waits on purpose.
  void wait(double seconds);
  // Work that loops without waiting (a directory search step, a batch line)
  // and takes `seconds` on the real machine: that much machine time passes,
  // the host looks at its events now and then, and the run ends here when
  // the host must stop (the time limit, the window closed). Call it once per
  // step of any loop that could otherwise go on without time passing.
  void work(double seconds);
  // Picture and input now, without letting time pass.
  void refresh();
  // Ends the program: closes all files, resets the screen, returns to the
  // host (by throwing MachineStop{kProgramEnd} to the program's main).
  [[noreturn]] void end();
  // Ends the program as end() does, for a failure the program has shown:
  // the run's exit status says it too.
  [[noreturn]] void endWithFailure();
  // Ends the program asking the host for a restart.
  [[noreturn]] void restart();

 private:
  bool takeInput();  // true when any input arrived
  CommandServices commandServices();
  // Input given to the program that it has not read yet.
  bool inputUnread() const;
  // A keyboard poll that found no key; a mouse read.
  void noteKeyboardPoll();
  void noteMouseRead();
  void presentIfChanged();
  void checkStop();
  double secondsSinceMidnight() const;
  // Sound time of the next FM port access.
  double fmBusTime();

  Host& host_;
  MachineConfig config_;
  LowMemory low_memory_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<VideoBios> video_bios_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<Sound> sound_;
  std::unique_ptr<Dos> dos_;
  std::unique_ptr<TimerChip> timer_chip_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<TextConsole> console_;
  std::unique_ptr<CommandInterpreter> commands_;
  std::unique_ptr<Clipboard> clipboard_;
  std::vector<InputEvent> events_;
  // Events from a second change of the held modifiers in one batch on: they
  // wait for the next poll, so a program watching the flag byte sees each.
  std::vector<InputEvent> held_events_;
  Frame frame_;
  PointerImage last_pointer_;
  uint64_t presented_change_ = ~uint64_t{0};
  bool activity_ = true;  // something happened since the last idle
  // A pointer change arrived that the program has not read with function 3;
  // it counts as read once the program polls the keyboard a few times
  // without reading the mouse in between (it is not looking at the mouse).
  bool pointer_unread_ = false;
  int keyboard_polls_since_mouse_read_ = 0;
  // Idles left that do not wait, after input arrived or was read; then a
  // program that leaves its input alone waits again like any other.
  int free_polls_ = 0;
  IdleReason last_idle_reason_ = IdleReason::kInputPoll;
  double fm_bus_time_ = -1.0;  // machine time of the last FM access on the bus
};

}  // namespace zelvoria

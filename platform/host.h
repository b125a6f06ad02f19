// The host behind the emulated PC: a window with real time, or a headless
// runner with a virtual clock and scripted input. The machine is the only
// caller; every call happens on the program's thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_source.h"
#include "platform/frame.h"
#include "platform/input_event.h"

namespace zelvoria {

// What needs the user, in UTF-8: a short title ("Alarm 09:30") and a line.
struct Attention {
  std::string title;
  std::string text;
};

// Why the program is idle at a call of Host::idle.
enum class IdleReason {
  kInputPoll,    // a keyboard or mouse poll found nothing new, and the program
                 // has taken every input it was given
  kInputUnread,  // a poll found nothing new, but input the program was given
                 // is still unread (a key in the type-ahead buffer, a
                 // pointer change it has not read): no more should come yet
  kClockRead,    // the program read the clock
};

class Host {
 public:
  virtual ~Host() = default;

  // Seconds of machine time since the host started. Never goes back.
  virtual double now() const = 0;

  // Shows a new picture. The machine calls it only when the picture changed.
  virtual void present(const Frame& frame) = 0;

  // Appends the input events that arrived since the last call.
  virtual void pollInput(std::vector<InputEvent>& out) = 0;

  // The program found nothing to do. A real-time host may wait until input
  // arrives or until machine time `wake_at` (a time at or before now() means
  // "do not wait"); the headless host advances its clock by 1 ms and, at an
  // input poll, runs its script.
  virtual void idle(IdleReason reason, double wake_at) = 0;

  // The program waits on purpose (a tone, a pause, a busy loop): machine time
  // passes by `seconds`.
  virtual void sleep(double seconds) = 0;

  // The machine works without waiting (a directory search step, a batch
  // line), which takes `seconds` on the real machine. A host with its own
  // clock lets that much machine time pass; a real-time host, whose clock
  // runs on by itself, need only look at its events now and then, so that a
  // close request is seen however long the work goes on.
  virtual void work(double /*seconds*/) {}

  // Where the host pulls its sound from; nullptr detaches.
  virtual void setAudioSource(AudioSource* source) = 0;

  // Something needs the user now (an alarm rang): a window host that is not
  // in front shows the desktop's notification of `what` or, where the
  // desktop has none, asks it to draw the user's eye to the window (its
  // task-bar entry flashes). Returns at once; hosts without a window do
  // nothing.
  virtual void requestAttention(const Attention& /*what*/) {}

  // The machine now runs the program `name` (the start menu starting one of
  // its programs, or coming back): a window host names it in its title.
  virtual void programStarted(std::string_view /*name*/) {}

  // The desktop's (or the page's) text clipboard, in UTF-8. clipboardText
  // gives false when the host has none; the machine then keeps its own only.
  virtual bool clipboardText(std::string& /*utf8*/) const { return false; }
  virtual void setClipboardText(std::string_view /*utf8*/) {}

  // True once the user closed the window or the run must stop; the machine
  // then ends the program at its next idle, sleep or work.
  virtual bool stopRequested() const = 0;
};

}  // namespace zelvoria

/*
 * Fits the Win32 session to the Display interface. Attach, Detach and Settle pass straight through
 * to the session. A shot first processes pending events, and a save that fails throws a
 * ScenarioError.
 */
#include "scenario/Win32Display.h"

#include "scenario/ScenarioError.h"
#include "toolkit/win32/Win32Session.h"

namespace twindir::scenario {
namespace {

class Win32Display : public Display {
 public:
  void Attach(toolkit::Application& application) override { session_.Attach(application); }

  void Detach() override { session_.Detach(); }

  void Settle() override { session_.ProcessEvents(); }

  void SaveShot(toolkit::Form& form, const std::string& png_file) override {
    session_.ProcessEvents();
    if (!session_.SaveShot(form, png_file)) {
      throw ScenarioError("cannot save a picture of " + form.Name() + " to " + png_file);
    }
  }

 private:
  // Dialogs are answered from the scenario's queue, never by the session's.
  toolkit::win32::Win32Session session_{[](std::string_view) { return std::nullopt; }};
};

}  // namespace

// Each call makes a new display with a session of its own.
std::unique_ptr<Display> MakeWin32Display() { return std::make_unique<Win32Display>(); }

}  // namespace twindir::scenario

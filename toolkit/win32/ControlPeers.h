#pragma once
// One peer per control: a child window of the form's window that mirrors
// the control's state and hands the user's input on it back to the control.

#include <memory>

#include "toolkit/Control.h"
#include "toolkit/Peer.h"
#include "toolkit/win32/Wnd.h"

namespace twindir::toolkit::win32 {

class FormWindow;

class ControlPeer : public Wnd, public Peer {
 public:
  ControlPeer(FormWindow& window, Control& control) : window_(window), control_(control) {}

  void Changed(Property property) override;
  void RepaintNow() override;
  // Mirrors every property into the window.
  void SyncAll();
  // Mirrors what SyncOwn deferred to the window's next drawing.
  void RunDeferred();

  [[nodiscard]] Control& GetControl() const { return control_; }

  // Colours of a static, button or edit control: the control's colour
  // behind its font's colour.
  HBRUSH OnCtlColor(HDC dc) override;

 protected:
  // What a kind of control mirrors beyond place, states, colour and font.
  virtual void SyncOwn(Property property) = 0;
  // Leaves the costly part of mirroring a property that changes per folder
  // or file (a label's text and size, a progress bar's value) to the
  // window's next drawing, which the repaint throttle spaces out.
  void DeferToDrawing();
  virtual void SyncDeferred() {}
  // Whether the window takes the keyboard focus by the tab key.
  [[nodiscard]] bool TakesFocus() const;

  FormWindow& window_;

 private:
  Control& control_;
  bool deferred_ = false;  // SyncDeferred is due
};

// The peer and window for a control; nullptr for a component without a
// window of its own.
[[nodiscard]] std::unique_ptr<ControlPeer> MakeControlPeer(FormWindow& window, Control& control);

}  // namespace twindir::toolkit::win32

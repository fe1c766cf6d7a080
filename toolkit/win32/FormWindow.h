#pragma once
// The Win32 window of a form: a top-level window whose client area has
// exactly the form's client size below its menu bar, with one child window
// per control at its pixel place, a tooltip for the hints that show, and
// the form's pop-up menus.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/Menu.h"
#include "toolkit/RepaintThrottle.h"
#include "toolkit/win32/ControlPeers.h"
#include "toolkit/win32/Wnd.h"

namespace twindir::toolkit::win32 {

class FormWindow : public Wnd, public FormPeer {
 public:
  explicit FormWindow(Form& form);
  ~FormWindow() override;

  void Changed(Property property) override;
  void BringToFront() override;

  // Draws the window at once with its current state, at most a few dozen
  // times a second, and only when something changed since.
  void RepaintNow();
  void MarkDirty() { dirty_ = true; }
  // The peer's deferred part is mirrored before the window next draws: at
  // RepaintNow, when it is shown, or when the message loop is next idle.
  void DeferToDrawing(ControlPeer& peer);
  // Mirrors every deferred part now (before a drawing, or a look at a control).
  void RunDeferredSyncs();
  // Places the window on the desktop, once, and mirrors what is deferred:
  // it can be drawn as the form is now, shown or not.
  void ReadyToDraw();
  // Opens the pop-up menu at a screen point and runs the item chosen.
  void ShowPopup(toolkit::PopupMenu& menu, POINT screen_point);
  // The tooltip of a control follows its hint and ShowHint.
  void SyncTooltip(ControlPeer& peer);
  // Chains the keyboard focus through the windowed controls by tab order.
  void SyncTabOrder();

  [[nodiscard]] const Form* GetForm() const { return &form_; }
  // The peer of a control of this form, up to date, or nullptr.
  [[nodiscard]] ControlPeer* PeerOf(const Control& control);
  // The tooltip window that shows the hints.
  [[nodiscard]] HWND Tooltip() const { return tooltip_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  class MenuPeer;

  void BuildMenus();
  void FillMenu(HMENU menu, const std::vector<MenuItem*>& items);
  void RebuildMenus();
  void RunMenuCommand(UINT id);
  void SyncFrame();
  void SyncVisible();
  void PlaceOnDesktop();
  [[nodiscard]] DWORD FrameStyle() const;

  Form& form_;
  HWND tooltip_ = nullptr;
  HMENU menu_bar_ = nullptr;
  std::map<const toolkit::PopupMenu*, HMENU> popups_;
  std::vector<MenuItem*> menu_commands_;  // by command id
  std::vector<std::unique_ptr<ControlPeer>> control_peers_;
  std::vector<std::unique_ptr<Peer>> menu_peers_;
  std::vector<ControlPeer*> deferred_peers_;
  bool deferred_run_posted_ = false;
  std::wstring tip_text_;  // the text of the tip showing
  RepaintThrottle throttle_{std::chrono::milliseconds(40)};
  bool dirty_ = true;
  bool placed_ = false;
};

}  // namespace twindir::toolkit::win32

/*
 * Builds and runs a form's top-level window. The constructor creates the frame and tooltip, gives
 * each control a child-window peer and each menu item a MenuPeer, builds the menus, then mirrors
 * the controls, frame, tab order and visibility. After that, form properties arrive through
 * Changed, a change to any menu item rebuilds every menu, and messages come through HandleMessage.
 * Menu command ids are positions in menu_commands_, which each build refills. Controls park costly
 * mirroring in deferred_peers_, which runs before any drawing: at RepaintNow, when the window is
 * first shown, on a posted idle message, or when PeerOf looks up a control.
 */
#include "toolkit/win32/FormWindow.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/win32/GdiLook.h"
#include "toolkit/win32/WideText.h"

namespace twindir::toolkit::win32 {

namespace {

// Posted to a form's window: mirror the deferred parts while idle.
constexpr UINT kRunDeferred = WM_APP + 1;
// Menu commands are numbered from here, clear of IDOK and IDCANCEL, which
// the dialog keys (Enter, Esc) send.
constexpr UINT kFirstMenuCommand = 0x100;

}  // namespace

// Any change to a menu item rebuilds the form's menus: they change at
// start-up and seldom after.
class FormWindow::MenuPeer : public Peer {
 public:
  explicit MenuPeer(FormWindow& window) : window_(window) {}
  // Rebuilds the bar and every pop-up menu, whatever property changed, because command ids are
  // handed out by position and one change can shift them all.
  void Changed(Property) override { window_.RebuildMenus(); }

 private:
  FormWindow& window_;
};

FormWindow::FormWindow(Form& form) : form_(form) {
  CreateOwn(0, FrameStyle(), ToWide(form_.Caption()), nullptr, nullptr, CW_USEDEFAULT,
            CW_USEDEFAULT, form_.ClientWidth(), form_.ClientHeight());
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  // A component with no peer keeps none: MakeControlPeer may return nullptr, and components that
  // are neither controls nor menu items are skipped.
  for (Component* component : form_.Components()) {
    if (auto* control = dynamic_cast<Control*>(component)) {
      if (std::unique_ptr<ControlPeer> peer = MakeControlPeer(*this, *control)) {
        control->SetPeer(peer.get());
        control_peers_.push_back(std::move(peer));
      }
    } else if (auto* item = dynamic_cast<MenuItem*>(component)) {
      auto peer = std::make_unique<MenuPeer>(*this);
      item->SetPeer(peer.get());
      menu_peers_.push_back(std::move(peer));
    }
  }
  // Menus are built before SyncFrame, because SyncFrame counts the menu bar's height only when
  // menu_bar_ is set.
  BuildMenus();
  for (const std::unique_ptr<ControlPeer>& peer : control_peers_) peer->SyncAll();
  form_.SetPeer(this);
  SyncFrame();
  SyncTabOrder();
  // Visibility comes last, so a visible form is shown only once its frame, menus and tab order are
  // in place.
  SyncVisible();
}

// Every pointer the form and its components hold is cleared before the peers are freed. Pop-up
// menus are destroyed by hand because they are not attached to the window.
FormWindow::~FormWindow() {
  form_.SetPeer(nullptr);
  for (Component* component : form_.Components()) component->SetPeer(nullptr);
  control_peers_.clear();
  for (const auto& [menu, handle] : popups_) DestroyMenu(handle);
  if (tooltip_) DestroyWindow(tooltip_);
  // The menu bar goes with the window.
}

// Title buttons bring the system menu, and with it the close box, plus a minimize box. No maximize
// box is ever added. Only a Sizeable border gets a resizable frame.
DWORD FormWindow::FrameStyle() const {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (form_.TitleButtons()) style |= WS_SYSMENU | WS_MINIMIZEBOX;
  if (form_.BorderStyle() == BorderStyle::Sizeable) style |= WS_THICKFRAME;
  return style;
}

// menu_commands_ is cleared first because FillMenu appends to it and takes each id from its index.
// The old bar is destroyed only after SetMenu has replaced it.
void FormWindow::BuildMenus() {
  menu_commands_.clear();
  if (MainMenu* menu = form_.Menu()) {
    menu_bar_ = CreateMenu();
    FillMenu(menu_bar_, menu->Items());
  }
  for (Component* component : form_.Components()) {
    if (auto* popup = dynamic_cast<toolkit::PopupMenu*>(component)) {
      HMENU handle = CreatePopupMenu();
      FillMenu(handle, popup->Items());
      popups_[popup] = handle;
    }
  }
  HMENU old = GetMenu(Handle());
  SetMenu(Handle(), menu_bar_);
  if (old) DestroyMenu(old);
}

// A hidden item is left out; a disabled one is greyed. Captions keep their
// accelerators (&F).
void FormWindow::FillMenu(HMENU menu, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (!item->Visible()) continue;
    if (item->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = item->Enabled() ? MF_ENABLED : MF_GRAYED;
    const std::wstring caption = ToWide(item->Caption());
    // A submenu is filled before it is appended, so its leaves take ids ahead of the items that
    // follow it.
    if (!item->Items().empty()) {
      HMENU submenu = CreatePopupMenu();
      FillMenu(submenu, item->Items());
      AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else {
      // The id is the base plus the leaf's index: the third leaf built gets 0x102.
      menu_commands_.push_back(item);
      AppendMenuW(menu, MF_STRING | state, kFirstMenuCommand + menu_commands_.size() - 1,
                  caption.c_str());
    }
  }
}

// menu_bar_ is reset so that a form whose MainMenu is gone ends with no bar. The redraw and the
// frame measurement run only when a bar exists.
void FormWindow::RebuildMenus() {
  for (const auto& [menu, handle] : popups_) DestroyMenu(handle);
  popups_.clear();
  menu_bar_ = nullptr;
  BuildMenus();
  if (menu_bar_) {
    DrawMenuBar(Handle());
    SyncFrame();
  }
}

void FormWindow::RunMenuCommand(UINT id) {
  // The lower bound is checked before subtracting, so the unsigned subtraction cannot wrap. Ids
  // out of range, including 0 from a dismissed pop-up, are ignored.
  if (id >= kFirstMenuCommand && id - kFirstMenuCommand < menu_commands_.size())
    menu_commands_[id - kFirstMenuCommand]->UserClick();
}

void FormWindow::Changed(Property property) {
  switch (property) {
    case Property::Caption:
      SetWindowTextW(Handle(), ToWide(form_.Caption()).c_str());
      break;
    case Property::Color:
    case Property::Font:
      // Invalidating is enough here, because WM_ERASEBKGND refills the client area with the form's
      // current colour.
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case Property::Frame:
      SyncFrame();
      break;
    case Property::Visible:
      SyncVisible();
      break;
    default:
      break;
  }
}

// The outer size follows from the client size, the frame and the menu bar;
// a menu bar that wraps onto a second line is made up for.
void FormWindow::SyncFrame() {
  const DWORD style = FrameStyle();
  // WS_VISIBLE is carried over from the current style, so changing the frame never hides or shows
  // the window.
  const LONG_PTR visible = GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(style) | visible);
  RECT outer{0, 0, form_.ClientWidth(), form_.ClientHeight()};
  // AdjustWindowRectEx assumes a one-line menu bar.
  AdjustWindowRectEx(&outer, style, menu_bar_ != nullptr, 0);
  int width = outer.right - outer.left;
  int height = outer.bottom - outer.top;
  const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  SetWindowPos(Handle(), nullptr, 0, 0, width, height, flags);
  RECT client{};
  GetClientRect(Handle(), &client);
  // If the bar wrapped, the client comes out short, and the shortfall is added before resizing
  // again. For example, a 400x300 client that comes out 400x281 gets 19 more pixels of height.
  if (client.bottom != form_.ClientHeight() || client.right != form_.ClientWidth()) {
    width += form_.ClientWidth() - client.right;
    height += form_.ClientHeight() - client.bottom;
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, flags);
  }
}

void FormWindow::PlaceOnDesktop() {
  int left = form_.Left();
  int top = form_.Top();
  // Centring uses the work area and the current outer size. A 1920x1040 work area and a 600x400
  // window give 660, 320.
  if (form_.Position() == FormPosition::ScreenCenter) {
    RECT desktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    RECT outer{};
    GetWindowRect(Handle(), &outer);
    left = (desktop.left + desktop.right - (outer.right - outer.left)) / 2;
    top = (desktop.top + desktop.bottom - (outer.bottom - outer.top)) / 2;
  }
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  placed_ = true;
}

void FormWindow::SyncVisible() {
  if (!form_.Visible()) {
    ShowWindow(Handle(), SW_HIDE);
    return;
  }
  // An already visible window is left alone, so placement and the forced paint happen only on the
  // change from hidden to shown.
  if (IsWindowVisible(Handle())) return;
  // The deferred parts are mirrored before the window shows, so its first paint is up to date;
  // UpdateWindow then paints at once.
  ReadyToDraw();
  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
}

void FormWindow::BringToFront() {
  if (!IsWindowVisible(Handle())) return;
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(Handle());
}

// The controls invalidated what changed; this draws it now.
void FormWindow::RepaintNow() {
  if (!dirty_ || !IsWindowVisible(Handle())) return;
  if (!throttle_.Request(RepaintThrottle::Clock::now())) return;
  // dirty_ is cleared only once the throttle lets a repaint through, so a refused request stays
  // pending for the next call.
  dirty_ = false;
  RunDeferredSyncs();
  // RDW_ALLCHILDREN makes the control windows paint in the same pass.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ERASENOW | RDW_ALLCHILDREN);
}

// A hidden window keeps its deferred parts until it is shown.
void FormWindow::DeferToDrawing(ControlPeer& peer) {
  deferred_peers_.push_back(&peer);
  // At most one kRunDeferred message is in flight. A hidden window posts nothing: ReadyToDraw runs
  // the list when the window is shown.
  if (deferred_run_posted_ || !IsWindowVisible(Handle())) return;
  deferred_run_posted_ = true;
  PostMessageW(Handle(), kRunDeferred, 0, 0);
}

void FormWindow::ReadyToDraw() {
  if (!placed_) PlaceOnDesktop();
  RunDeferredSyncs();
}

void FormWindow::RunDeferredSyncs() {
  std::vector<ControlPeer*> peers;
  // The list is swapped out before it runs, so a peer that defers again while syncing lands in a
  // fresh list instead of the one being walked.
  peers.swap(deferred_peers_);
  for (ControlPeer* peer : peers) peer->RunDeferred();
}

void FormWindow::ShowPopup(toolkit::PopupMenu& menu, POINT screen_point) {
  const auto found = popups_.find(&menu);
  if (found == popups_.end()) return;
  // TPM_RETURNCMD makes TrackPopupMenu return the chosen id (0 when dismissed) instead of posting
  // WM_COMMAND, so the command runs here.
  const UINT id = static_cast<UINT>(
      TrackPopupMenu(found->second, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, screen_point.x,
                     screen_point.y, 0, Handle(), nullptr));
  RunMenuCommand(id);
}

// The tip's text is asked for when it shows (TTN_GETDISPINFO), so a hint
// that changes costs nothing until then.
void FormWindow::SyncTooltip(ControlPeer& peer) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_IDISHWND with TTF_SUBCLASS lets the tooltip watch the child window's own mouse messages.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(peer.Handle());
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  // The tool is always removed first and added back only when the hint is shown and not empty.
  // Repeated calls therefore never register the same tool twice.
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  const Control& control = peer.GetControl();
  if (control.ShowHint() && !control.Hint().empty())
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Win32 moves the focus by the order of the child windows.
void FormWindow::SyncTabOrder() {
  std::vector<ControlPeer*> chain;
  for (const std::unique_ptr<ControlPeer>& peer : control_peers_) {
    if (peer->GetControl().IsWindowed() && peer->GetControl().TabStop())
      chain.push_back(peer.get());
  }
  // The stable sort keeps equal TabOrder values in creation order. Each window then goes right
  // after the previous one, starting at the top, so orders 2, 0, 1 chain as 0, 1, 2.
  std::stable_sort(chain.begin(), chain.end(), [](const ControlPeer* a, const ControlPeer* b) {
    return a->GetControl().TabOrder() < b->GetControl().TabOrder();
  });
  HWND after = HWND_TOP;
  for (ControlPeer* peer : chain) {
    SetWindowPos(peer->Handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = peer->Handle();
  }
}

ControlPeer* FormWindow::PeerOf(const Control& control) {
  // Deferred parts run first, so a caller reading a peer's window sees the latest state.
  RunDeferredSyncs();
  for (const std::unique_ptr<ControlPeer>& peer : control_peers_) {
    if (&peer->GetControl() == &control) return peer.get();
  }
  return nullptr;
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, GdiObjects::Shared().Brush(form_.Color()));
      // Returning 1 tells Windows the background is already erased.
      return 1;
    }
    case WM_COMMAND:
      // A zero lparam marks a menu or accelerator command. Notifications from child controls fall
      // through to the default handling.
      if (lparam == 0) {
        RunMenuCommand(LOWORD(wparam));
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (header->hwndFrom == tooltip_ && header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lparam);
        const Wnd* target = FromHandle(reinterpret_cast<HWND>(header->idFrom));
        const auto* peer = dynamic_cast<const ControlPeer*>(target);
        // The text is kept in tip_text_ because the tooltip reads lpszText after this returns. A
        // target that is not a control peer gets empty text.
        tip_text_ = peer ? ToWide(peer->GetControl().Hint()) : std::wstring();
        info->lpszText = tip_text_.data();
        return 0;
      }
      break;
    }
    case WM_CLOSE:
      // The close box hides the window (closing the main form ends the
      // program); a window without title buttons has no close box.
      if (form_.TitleButtons()) form_.App().RunHandler([this] { form_.Close(); });
      // The message is never passed on, so the default handling never destroys the window.
      return 0;
    case kRunDeferred:
      // The flag is cleared first so a later DeferToDrawing can post again. If the window was
      // hidden in the meantime, the list waits until it is shown.
      deferred_run_posted_ = false;
      if (IsWindowVisible(Handle())) RunDeferredSyncs();
      return 0;
    default:
      break;
  }
  return Wnd::HandleMessage(message, wparam, lparam);
}

}  // namespace twindir::toolkit::win32

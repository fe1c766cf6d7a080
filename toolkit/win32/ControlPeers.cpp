/*
 * Makes and syncs the Win32 child windows of a form's controls. MakeControlPeer picks a peer class
 * by the control's type; each peer creates its window in its constructor. ControlPeer::Changed
 * applies the properties common to all controls, then lets the peer's SyncOwn apply its own, and
 * marks the form for repainting. Work that needs the final state, such as a label's size or a
 * progress bar's value, is deferred: DeferToDrawing registers the peer with the form window once,
 * and RunDeferred calls SyncDeferred when the window runs its deferred syncs.
 */
#include "toolkit/win32/ControlPeers.h"

#include <array>
#include <string>

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/Panel.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/StringGrid.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/GdiLook.h"
#include "toolkit/win32/GridWindow.h"
#include "toolkit/win32/PaintedWindows.h"
#include "toolkit/win32/WideText.h"

namespace twindir::toolkit::win32 {

namespace {

// The place first and the visibility last.
constexpr auto kControlProperties = std::to_array<Property>(
    {Property::Bounds, Property::Caption, Property::Text, Property::Lines, Property::Hint,
     Property::ShowHint, Property::Enabled, Property::Color, Property::Font, Property::TabOrder,
     Property::Checked, Property::GridSize, Property::Cells, Property::Row, Property::Range,
     Property::Position, Property::Picture, Property::Appearance, Property::Visible});

// Siblings are clipped, so a child does not draw over the controls next to it.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

std::wstring WindowText(HWND hwnd) {
  // One more than the length, for the terminating null; the size is then cut to the count actually
  // copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

class LabelPeer : public ControlPeer {
 public:
  LabelPeer(FormWindow& window, Label& label) : ControlPeer(window, label), label_(label) {
    // SS_NOPREFIX shows an ampersand as it is, and SS_NOTIFY makes the static send click
    // notifications.
    CreateControl(L"STATIC", 0, kChild | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, window.Handle());
  }

 protected:
  void SyncOwn(Property property) override {
    // A new caption needs both new text and a new size; a font, place or appearance change needs
    // only a new size. The flags gather changes until the deferred sync.
    if (property == Property::Caption) text_stale_ = true;
    if (property == Property::Caption || property == Property::Font ||
        property == Property::Bounds || property == Property::Appearance)
      size_stale_ = true;
    if (text_stale_ || size_stale_) DeferToDrawing();
  }

  // A label that sizes itself to its text measures the text in its font.
  // Where the text passes the client area's edge, the label moves in just
  // enough to show whole.
  void SyncDeferred() override {
    const std::wstring text = ToWide(label_.Caption());
    if (text_stale_) SetWindowTextW(Handle(), text.c_str());
    if (size_stale_ && label_.AutoSize()) {
      HDC dc = GetDC(Handle());
      HGDIOBJ old = SelectObject(dc, GdiObjects::Shared().Font(label_.Font()));
      RECT extent{0, 0, 0, 0};
      // An empty caption is measured as one space, so the label keeps one line's height.
      DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX);
      SelectObject(dc, old);
      ReleaseDC(Handle(), dc);
      // The form window's own client area, once it has one.
      RECT client{0, 0, 0, 0};
      GetClientRect(GetParent(Handle()), &client);
      const Rect text_place{label_.Left(), label_.Top(), label_.Left() + extent.right,
                            label_.Top() + extent.bottom};
      // Before the form window has a client area, the label keeps its text place unfitted.
      const Rect placed = client.right > 0 && client.bottom > 0
                              ? FitInArea(text_place, {0, 0, client.right, client.bottom})
                              : text_place;
      SetWindowPos(Handle(), nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Both flags are cleared even when AutoSize is off, so a later change starts afresh.
    text_stale_ = size_stale_ = false;
  }

 private:
  Label& label_;
  bool text_stale_ = false;
  bool size_stale_ = false;
};

// Drawn by the peer, so that the caption shows in the control's font
// colour as on the other backends (a standard button draws its text in
// the system's colour only).
class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(FormWindow& window, Button& button) : ControlPeer(window, button), button_(button) {
    CreateControl(L"BUTTON", 0, kChild | BS_OWNERDRAW, window.Handle());
  }

  // Returning true marks the notification as handled.
  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED) return false;
    button_.UserClick();
    return true;
  }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    RECT rect = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    HGDIOBJ old = SelectObject(item.hDC, GdiObjects::Shared().Font(button_.Font()));
    SetBkMode(item.hDC, TRANSPARENT);
    const std::wstring caption = ToWide(button_.Caption());
    // Pushed, the caption moves down and right by one pixel.
    if (pushed) OffsetRect(&rect, 1, 1);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (button_.Enabled()) {
      SetTextColor(item.hDC, ToColorRef(button_.Font().color));
      DrawTextW(item.hDC, caption.c_str(), -1, &rect, format);
    } else {
      // Disabled text is drawn twice: in the highlight colour one pixel down and right, then in
      // the shadow colour on top.
      RECT shade = rect;
      OffsetRect(&shade, 1, 1);
      SetTextColor(item.hDC, ToColorRef(colors::ButtonHighlight));
      DrawTextW(item.hDC, caption.c_str(), -1, &shade, format);
      SetTextColor(item.hDC, ToColorRef(colors::ButtonShadow));
      DrawTextW(item.hDC, caption.c_str(), -1, &rect, format);
    }
    SelectObject(item.hDC, old);
    if (item.itemState & ODS_FOCUS) {
      RECT focus = item.rcItem;
      // The focus rectangle sits four pixels inside the button's edge.
      InflateRect(&focus, -4, -4);
      DrawFocusRect(item.hDC, &focus);
    }
    return true;
  }

 protected:
  void SyncOwn(Property property) override {
    // Drawing uses the control's caption, but the window text is kept equal to it too.
    if (property == Property::Caption) SetWindowTextW(Handle(), ToWide(button_.Caption()).c_str());
  }

 private:
  Button& button_;
};

// The box does not tick itself: the control toggles its own state on the
// click, and the box is set from that state.
class CheckBoxPeer : public ControlPeer {
 public:
  CheckBoxPeer(FormWindow& window, CheckBox& box) : ControlPeer(window, box), box_(box) {
    // BS_CHECKBOX, not the automatic style, so a click does not change the box by itself.
    CreateControl(L"BUTTON", 0, kChild | BS_CHECKBOX, window.Handle());
  }

  bool OnCommand(WORD code) override {
    if (code != BN_CLICKED) return false;
    box_.UserClick();
    // Shows the state the control took in UserClick.
    SyncOwn(Property::Checked);
    return true;
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Caption) SetWindowTextW(Handle(), ToWide(box_.Caption()).c_str());
    if (property == Property::Checked)
      SendMessageW(Handle(), BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

 private:
  CheckBox& box_;
};

// The text of an edit box or a memo, set from code without being taken
// for the user's typing.
class TextPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;

  bool OnCommand(WORD code) override {
    // Any EN_CHANGE is reported handled, but only one not raised by SetText reaches the control.
    if (code != EN_CHANGE) return false;
    if (!setting_text_) UserEdited(FromWide(WindowText(Handle())));
    return true;
  }

 protected:
  virtual void UserEdited(std::string text) = 0;
  void SetText(std::string_view cp932) {
    // SetWindowTextW sends EN_CHANGE to the parent before it returns, so the flag covers that
    // notification.
    setting_text_ = true;
    SetWindowTextW(Handle(), ToWide(cp932).c_str());
    setting_text_ = false;
  }

 private:
  bool setting_text_ = false;
};

class EditPeer : public TextPeer {
 public:
  EditPeer(FormWindow& window, Edit& edit) : TextPeer(window, edit), edit_(edit) {
    // A sunken border, and scrolling sideways when the text passes the right edge.
    CreateControl(L"EDIT", WS_EX_CLIENTEDGE, kChild | ES_AUTOHSCROLL, window.Handle());
  }

 protected:
  void UserEdited(std::string text) override { edit_.UserEditText(std::move(text)); }
  void SyncOwn(Property property) override {
    if (property == Property::Text) SetText(edit_.Text());
  }

 private:
  Edit& edit_;
};

// Wrapping is chosen when the memo's window is made (an edit control
// cannot change it later); the windows set it before they are shown.
class MemoPeer : public TextPeer {
 public:
  MemoPeer(FormWindow& window, Memo& memo) : TextPeer(window, memo), memo_(memo) {
    // With WordWrap the horizontal auto-scroll style is left out, so lines wrap at the right edge.
    const DWORD wrap = memo.WordWrap() ? 0 : ES_AUTOHSCROLL;
    CreateControl(L"EDIT", 0, kChild | ES_MULTILINE | ES_AUTOVSCROLL | wrap, window.Handle());
  }

 protected:
  void UserEdited(std::string text) override { memo_.UserEditText(text); }
  void SyncOwn(Property property) override {
    if (property == Property::Lines) SetText(memo_.Text());
    // The rest applies only to the appearance: scroll bars, read-only state and border.
    if (property != Property::Appearance) return;
    const ScrollBars bars = memo_.ScrollBars();
    ShowScrollBar(Handle(), SB_VERT, bars == ScrollBars::Vertical || bars == ScrollBars::Both);
    ShowScrollBar(Handle(), SB_HORZ, bars == ScrollBars::Horizontal || bars == ScrollBars::Both);
    SendMessageW(Handle(), EM_SETREADONLY, memo_.ReadOnly(), 0);
    LONG_PTR ex_style = GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE;
    if (memo_.BorderStyle() != BorderStyle::None) ex_style |= WS_EX_CLIENTEDGE;
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex_style);
    // SWP_FRAMECHANGED makes the changed extended style take effect on the frame.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }

 private:
  Memo& memo_;
};

class ProgressBarPeer : public ControlPeer {
 public:
  ProgressBarPeer(FormWindow& window, ProgressBar& bar) : ControlPeer(window, bar), bar_(bar) {
    CreateControl(PROGRESS_CLASSW, 0, kChild, window.Handle());
    // The bar in the toolkit's fixed highlight colour, as on every desktop.
    SendMessageW(Handle(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(ToColorRef(colors::Highlight)));
  }

 protected:
  void SyncOwn(Property property) override {
    // Deferred, so several changes to the range and position reach the bar once.
    if (property == Property::Position || property == Property::Range) DeferToDrawing();
  }

  // A progress bar redraws at once on a new value, outside the throttle.
  void SyncDeferred() override {
    // The low end goes in wParam and the high end in lParam.
    SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(bar_.Min()), bar_.Max());
    SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(bar_.Position()), 0);
  }

  // No colour brush, so the bar keeps its own background.
  HBRUSH OnCtlColor(HDC) override { return nullptr; }

 private:
  ProgressBar& bar_;
};

}  // namespace

void ControlPeer::Changed(Property property) {
  HWND hwnd = Handle();
  switch (property) {
    case Property::Bounds:
      // The control's place and size in pixels, in the form window's client coordinates.
      SetWindowPos(hwnd, nullptr, control_.Left(), control_.Top(), control_.Width(),
                   control_.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case Property::Enabled:
      EnableWindow(hwnd, control_.Enabled());
      break;
    case Property::Visible:
      // SW_SHOWNA shows the control without activating it.
      ShowWindow(hwnd, control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Property::Hint:
    case Property::ShowHint:
      window_.SyncTooltip(*this);
      break;
    case Property::Font:
      // Sets the shared font without redrawing, then invalidates with erasing so the text is drawn
      // again in the new font.
      SendMessageW(hwnd, WM_SETFONT,
                   reinterpret_cast<WPARAM>(GdiObjects::Shared().Font(control_.Font())), FALSE);
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::Color:
      // The repaint asks for the colours again through OnCtlColor.
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::TabOrder: {
      LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~WS_TABSTOP;
      // Only windowed controls with TabStop get WS_TABSTOP; the form window then rebuilds its tab
      // chain.
      if (TakesFocus()) style |= WS_TABSTOP;
      SetWindowLongPtrW(hwnd, GWL_STYLE, style);
      window_.SyncTabOrder();
      break;
    }
    default:
      break;
  }
  // Runs for every property, after the common part.
  SyncOwn(property);
  window_.MarkDirty();
}

bool ControlPeer::TakesFocus() const { return control_.IsWindowed() && control_.TabStop(); }

void ControlPeer::RepaintNow() { window_.RepaintNow(); }

void ControlPeer::SyncAll() {
  // Applies every property in kControlProperties order, the place first and the visibility last.
  for (Property property : kControlProperties) Changed(property);
}

void ControlPeer::DeferToDrawing() {
  // Registers with the form window only once until RunDeferred runs.
  if (deferred_) return;
  deferred_ = true;
  window_.DeferToDrawing(*this);
}

void ControlPeer::RunDeferred() {
  if (!deferred_) return;
  // Cleared before SyncDeferred, so a change made during it can defer again.
  deferred_ = false;
  SyncDeferred();
}

HBRUSH ControlPeer::OnCtlColor(HDC dc) {
  SetTextColor(dc, ToColorRef(control_.Font().color));
  SetBkColor(dc, ToColorRef(control_.Color()));
  // The brush comes from the shared GDI objects and is looked up by the control's colour.
  return GdiObjects::Shared().Brush(control_.Color());
}

std::unique_ptr<ControlPeer> MakeControlPeer(FormWindow& window, Control& control) {
  // The first cast that matches wins, so a type derived from one tested earlier gets the earlier
  // peer; an unmatched control gets nullptr.
  if (auto* panel = dynamic_cast<Panel*>(&control))
    return std::make_unique<PanelPeer>(window, *panel);
  if (auto* label = dynamic_cast<Label*>(&control))
    return std::make_unique<LabelPeer>(window, *label);
  if (auto* button = dynamic_cast<Button*>(&control))
    return std::make_unique<ButtonPeer>(window, *button);
  if (auto* box = dynamic_cast<CheckBox*>(&control))
    return std::make_unique<CheckBoxPeer>(window, *box);
  if (auto* edit = dynamic_cast<Edit*>(&control)) return std::make_unique<EditPeer>(window, *edit);
  if (auto* memo = dynamic_cast<Memo*>(&control)) return std::make_unique<MemoPeer>(window, *memo);
  if (auto* grid = dynamic_cast<StringGrid*>(&control))
    return std::make_unique<GridPeer>(window, *grid);
  if (auto* bar = dynamic_cast<ProgressBar*>(&control))
    return std::make_unique<ProgressBarPeer>(window, *bar);
  if (auto* image = dynamic_cast<Image*>(&control))
    return std::make_unique<ImagePeer>(window, *image);
  return nullptr;
}

}  // namespace twindir::toolkit::win32

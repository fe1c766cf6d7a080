#pragma once
// A thin layer over an HWND. Every window of the backend, standard control
// or window of our own class, is a Wnd found again from its handle; the
// form reflects the notifications a child sends (WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM, WM_CTLCOLOR*) back to that child's Wnd, so that each
// control handles its own.

#include <string>

#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

class Wnd {
 public:
  Wnd() = default;
  Wnd(const Wnd&) = delete;
  Wnd& operator=(const Wnd&) = delete;
  virtual ~Wnd();

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  // The Wnd of a handle made by this backend, or nullptr.
  [[nodiscard]] static Wnd* FromHandle(HWND hwnd);

  // Reflected notifications; true when handled.
  virtual bool OnCommand(WORD /*code*/) { return false; }
  virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // The brush a static, button or edit control paints its background with,
  // having set the text colours on dc; nullptr for the default.
  virtual HBRUSH OnCtlColor(HDC /*dc*/) { return nullptr; }

 protected:
  // A window of the backend's own class, which sends every message to
  // HandleMessage.
  void CreateOwn(DWORD ex_style, DWORD style, const std::wstring& title, HWND parent, HMENU menu,
                 int left, int top, int width, int height);
  // A standard or common control of class_name.
  void CreateControl(const wchar_t* class_name, DWORD ex_style, DWORD style, HWND parent);

  // The messages of a window of the backend's own class.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Sends a child's notification back to the child.
  static bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

 private:
  static ATOM RegisterOwnClass();
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
};

}  // namespace twindir::toolkit::win32

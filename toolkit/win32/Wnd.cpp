/*
 * Ties each HWND the backend makes to its Wnd through a window property, so that a handle can be
 * turned back into its object. A window of the backend's own class gets the property at
 * WM_NCCREATE from the creation parameter and loses it at WM_NCDESTROY; a control gets it right
 * after creation. Each message of an own window then goes to HandleMessage, which first lets
 * Reflect pass child notifications to the child's Wnd.
 */
#include "toolkit/win32/Wnd.h"

#include <stdexcept>

namespace twindir::toolkit::win32 {

namespace {

constexpr wchar_t kClassName[] = L"TwindirWnd";
// A property that tells this backend's windows from any other.
constexpr wchar_t kWndProperty[] = L"TwindirWnd";

}  // namespace

ATOM Wnd::RegisterOwnClass() {
  // The static local registers the class once per process, on the first CreateOwn.
  static const ATOM atom = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class);
  }();
  return atom;
}

Wnd::~Wnd() {
  if (hwnd_) {
    // The property goes first, so the destruction messages reach DefWindowProcW instead of the
    // virtual HandleMessage of an object being destroyed.
    RemovePropW(hwnd_, kWndProperty);
    DestroyWindow(hwnd_);
  }
}

Wnd* Wnd::FromHandle(HWND hwnd) {
  return hwnd ? static_cast<Wnd*>(GetPropW(hwnd, kWndProperty)) : nullptr;
}

void Wnd::CreateOwn(DWORD ex_style, DWORD style, const std::wstring& title, HWND parent, HMENU menu,
                    int left, int top, int width, int height) {
  RegisterOwnClass();
  // this travels as the creation parameter and is picked up by WindowProc at WM_NCCREATE.
  hwnd_ = CreateWindowExW(ex_style, kClassName, title.c_str(), style, left, top, width, height,
                          parent, menu, GetModuleHandleW(nullptr), this);
  if (!hwnd_) throw std::runtime_error("CreateWindowExW failed");
}

void Wnd::CreateControl(const wchar_t* class_name, DWORD ex_style, DWORD style, HWND parent) {
  hwnd_ = CreateWindowExW(ex_style, class_name, L"", style, 0, 0, 0, 0, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw std::runtime_error("CreateWindowExW failed");
  SetPropW(hwnd_, kWndProperty, this);
}

LRESULT CALLBACK Wnd::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages that arrive before WM_NCCREATE find no property and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* wnd = static_cast<Wnd*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    wnd->hwnd_ = hwnd;
    SetPropW(hwnd, kWndProperty, wnd);
  }
  Wnd* wnd = FromHandle(hwnd);
  if (!wnd) return DefWindowProcW(hwnd, message, wparam, lparam);
  // The last message a window gets: clearing hwnd_ keeps the destructor from destroying the window
  // a second time.
  if (message == WM_NCDESTROY) {
    RemovePropW(hwnd, kWndProperty);
    wnd->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return wnd->HandleMessage(message, wparam, lparam);
}

LRESULT Wnd::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (Reflect(message, wparam, lparam, result)) return result;
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

// A child without a Wnd, or one whose handler returns false, leaves the message to default
// processing.
bool Wnd::Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (Wnd* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        result = 0;
        return child->OnCommand(HIWORD(wparam));
      }
      return false;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (Wnd* child = FromHandle(header->hwndFrom)) return child->OnNotify(*header, result);
      return false;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (Wnd* child = FromHandle(item->hwndItem)) {
        // TRUE tells the parent the item was drawn.
        result = TRUE;
        return child->OnDrawItem(*item);
      }
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      if (Wnd* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        HBRUSH brush = child->OnCtlColor(reinterpret_cast<HDC>(wparam));
        result = reinterpret_cast<LRESULT>(brush);
        // A null brush counts as not handled, so the control keeps its default colours.
        return brush != nullptr;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace twindir::toolkit::win32

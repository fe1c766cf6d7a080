/*
 * Copies a window's screen area into a 32-bit pixel buffer with GDI and encodes it as PNG through
 * WIC. SaveWindowPicture brings the window up and has it drawn, ScreenPixels reads the pixels
 * back, and WritePng writes them, with ComRef releasing each COM object when WritePng returns.
 */
#include "toolkit/win32/PngFile.h"

#include <wincodec.h>

#include <vector>

namespace twindir::toolkit::win32 {

namespace {

// Releases a COM interface when the scope ends.
template <class T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_) pointer_->Release();
  }
  // Hands the slot to a creation call; whatever the call stores there is released by the
  // destructor.
  T** Out() { return &pointer_; }
  T* operator->() const { return pointer_; }
  [[nodiscard]] T* Get() const { return pointer_; }

 private:
  T* pointer_ = nullptr;
};

// The 32-bit pixels of a screen area, top row first, blue byte first.
std::vector<BYTE> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  // The bitmap is selected out before GetDIBits, which wants a bitmap that no device context
  // holds.
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows, so row 0 of the buffer is the top of the area.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Four bytes a pixel: a 100 by 50 area takes 20000 bytes.
  std::vector<BYTE> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool WritePng(const std::vector<BYTE>& pixels, UINT width, UINT height,
              const std::wstring& png_path) {
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapEncoder> encoder;
  ComRef<IWICBitmapFrameEncode> frame;
  // 32bppBGR matches the buffer's blue-first bytes; the fourth byte of each pixel is ignored.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  // Each step runs only if every earlier one succeeded, so the first failure ends the chain and
  // returns false; the file is complete only after both Commit calls.
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_PPV_ARGS(factory.Out()))) &&
         SUCCEEDED(factory->CreateStream(stream.Out())) &&
         SUCCEEDED(stream->InitializeFromFilename(png_path.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) &&
         SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(width, height)) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WritePixels(height, width * 4, static_cast<UINT>(pixels.size()),
                                      const_cast<BYTE*>(pixels.data()))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

// A hidden window is shown for the picture, without taking the focus, and
// hidden again: the picture shows its state as it was left.
bool SaveWindowPicture(HWND hwnd, const std::wstring& png_path) {
  const bool hidden = !IsWindowVisible(hwnd);
  if (hidden) ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  // Brought to the top so no other window covers it when the screen is read.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(hwnd, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Queued GDI drawing is flushed so it has reached the screen before the copy.
  GdiFlush();
  RECT area{};
  GetWindowRect(hwnd, &area);
  const std::vector<BYTE> pixels = ScreenPixels(area);
  // Hidden again before encoding; the pixels are already in memory.
  if (hidden) ShowWindow(hwnd, SW_HIDE);
  return WritePng(pixels, static_cast<UINT>(area.right - area.left),
                  static_cast<UINT>(area.bottom - area.top), png_path);
}

}  // namespace twindir::toolkit::win32

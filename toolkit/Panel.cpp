/*
 * A panel painted on a canvas from its bevel and border settings, which turns mouse presses and
 * releases into clicks. Each setter calls Invalidate only when the value changes. left_pressed_
 * pairs a left press with the next left release; the release runs the click only if that press
 * came first and the pointer is inside.
 */
#include "toolkit/Panel.h"

#include "toolkit/ChangeField.h"

namespace twindir::toolkit {

namespace {

// Lowered passes the shadow colour first and the highlight second, Raised swaps them, and None
// draws nothing.
void DrawBevel(Canvas& canvas, Rect& rect, BevelKind kind, int width) {
  if (kind == BevelKind::None) return;
  const bool lowered = kind == BevelKind::Lowered;
  Frame3D(canvas, rect, lowered ? colors::ButtonShadow : colors::ButtonHighlight,
          lowered ? colors::ButtonHighlight : colors::ButtonShadow, width);
}

}  // namespace

Panel::Panel(Form& owner, std::string name)
    : CaptionedControl(owner, std::move(name), Windowed::Yes) {
  SetSize(185, 41);
  SetColor(colors::ButtonFace);
  SetTabStop(false);
}

void Panel::SetAlignment(toolkit::Alignment alignment) {
  if (ChangeField(alignment_, alignment)) Invalidate();
}

void Panel::SetBevelOuter(BevelKind kind) {
  if (ChangeField(bevel_outer_, kind)) Invalidate();
}

void Panel::SetBevelInner(BevelKind kind) {
  if (ChangeField(bevel_inner_, kind)) Invalidate();
}

void Panel::SetBevelWidth(int width) {
  if (ChangeField(bevel_width_, width)) Invalidate();
}

void Panel::SetBorderWidth(int width) {
  if (ChangeField(border_width_, width)) Invalidate();
}

Rect Panel::ClientRect() const { return {0, 0, Width(), Height()}; }

void Panel::Invalidate() const { Notify(Property::Appearance); }

void Panel::Paint(Canvas& canvas) { PaintPanel(canvas, true); }

void Panel::PaintPanel(Canvas& canvas, bool fill_face) const {
  Rect rect = ClientRect();
  DrawBevel(canvas, rect, bevel_outer_, bevel_width_);
  // The border uses the panel's own colour for both sides, so it reads as part of the face.
  Frame3D(canvas, rect, Color(), Color(), border_width_);
  DrawBevel(canvas, rect, bevel_inner_, bevel_width_);
  if (fill_face) {
    canvas.SetBrushColor(Color());
    canvas.FillRect(rect);
  }
  // focus keeps the rectangle inside the inner bevel, taken before rect is narrowed to the caption
  // band.
  Rect focus = rect;
  canvas.SetFont(Font());
  canvas.SetBrushClear();
  // The caption band is one text line high and centred vertically. For top 2, bottom 39 and text
  // height 13, top becomes (2+39-13)/2 = 14 and bottom becomes 27.
  const int text_height = canvas.TextHeight("W");
  rect.top = (rect.top + rect.bottom - text_height) / 2;
  rect.bottom = rect.top + text_height;
  canvas.DrawText(rect, Caption(), alignment_);
  if (Focused()) {
    constexpr int kFocusInset = 2;
    focus.Shrink(kFocusInset);
    FocusRect(canvas, focus, Font().color);
  }
}

void Panel::UserMouseDown(MouseButton button, int x, int y) {
  if (!Enabled()) return;
  // Only a left press arms the click; the press handler runs for every button.
  if (button == MouseButton::Left) left_pressed_ = true;
  RunUserEvent([&] { MouseDown(button, x, y); });
}

// The click runs in a boundary of its own, so that a failing click handler
// still lets the release handler run (a picture button must not stay sunk).
void Panel::UserMouseUp(MouseButton button, int x, int y) {
  if (!Enabled()) return;
  if (button == MouseButton::Left) {
    if (!left_pressed_) return;
    left_pressed_ = false;
    if (ClientRect().Contains(x, y)) RunUserEvent([this] { FireClick(); });
  }
  RunUserEvent([&] { MouseUp(button, x, y); });
}

void Panel::UserClick() {
  // Pressing and releasing at the centre keeps the release inside, so the click runs whenever the
  // panel is enabled.
  UserMouseDown(MouseButton::Left, Width() / 2, Height() / 2);
  UserMouseUp(MouseButton::Left, Width() / 2, Height() / 2);
}

void Panel::MouseDown(MouseButton button, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, x, y);
}

void Panel::MouseUp(MouseButton button, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, x, y);
}

void Panel::WriteProperties(const PropertyWriter& out) const {
  CaptionedControl::WriteProperties(out);
  out.Text("Alignment", ToString(alignment_));
  out.Text("BevelOuter", ToString(bevel_outer_));
  out.Text("BevelInner", ToString(bevel_inner_));
  out.Int("BevelWidth", bevel_width_);
  out.Int("BorderWidth", border_width_);
}

}  // namespace twindir::toolkit

/*
 * Keeps a form's caption, client size, place, border, menu, colour and font, and tells its peer
 * only of real changes. SetSize turns an outer size into a client size by subtracting a frame
 * computed from the border style, title bar and menu bar. Colour and font changes are also passed
 * to each control among the registered components, so controls that follow the form redraw.
 * Closing hides the form and ends the application when it is the main form. ListProperties writes
 * the form's own fields first, then each component's in registration order.
 */
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/ChangeField.h"
#include "toolkit/Component.h"
#include "toolkit/Control.h"
#include "toolkit/Menu.h"

namespace twindir::toolkit {
namespace {

// Fixed pixel heights used in the frame arithmetic, not read from the platform.
constexpr int kTitleBarHeight = 19;
constexpr int kMenuBarHeight = 19;

int BorderThickness(BorderStyle style) {
  switch (style) {
    case BorderStyle::None:
      return 0;
    case BorderStyle::Single:
      return 3;
    case BorderStyle::Sizeable:
      return 4;
  }
  // Reached only for a value outside the enum's three cases.
  return 0;
}

}  // namespace

const char* ToString(FormPosition position) {
  return position == FormPosition::ScreenCenter ? "ScreenCenter" : "Designed";
}

Form::Form(Application& application, std::string name)
    : application_(application), name_(std::move(name)) {}

void Form::SetCaption(std::string caption) {
  if (ChangeField(caption_, std::move(caption))) Notify(Property::Caption);
}

void Form::SetClientSize(int width, int height) {
  if (width == client_width_ && height == client_height_) return;
  client_width_ = width;
  client_height_ = height;
  // Every change of geometry or frame style goes to the peer as a single Frame notification.
  Notify(Property::Frame);
}

void Form::SetSize(int width, int height) {
  // Single border with a menu: FrameWidth is 6 and FrameHeight is 6 + 19 + 19 = 44, so
  // SetSize(300, 200) gives a 294 x 156 client area.
  SetClientSize(width - FrameWidth(), height - FrameHeight());
}

int Form::FrameWidth() const { return 2 * BorderThickness(border_style_); }

int Form::FrameHeight() const {
  const int title_bar = border_style_ == BorderStyle::None ? 0 : kTitleBarHeight;
  const int menu_bar = menu_ ? kMenuBarHeight : 0;
  return 2 * BorderThickness(border_style_) + title_bar + menu_bar;
}

void Form::SetPlace(int left, int top) {
  if (left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  Notify(Property::Frame);
}

void Form::SetPosition(FormPosition position) {
  if (ChangeField(position_, position)) Notify(Property::Frame);
}

void Form::SetBorderStyle(toolkit::BorderStyle style) {
  if (ChangeField(border_style_, style)) Notify(Property::Frame);
}

void Form::SetTitleButtons(bool shown) {
  if (ChangeField(title_buttons_, shown)) Notify(Property::Frame);
}

void Form::SetColor(Rgb color) {
  if (!ChangeField(color_, color)) return;
  Notify(Property::Color);
  for (Component* component : components_) {
    if (auto* control = dynamic_cast<Control*>(component)) control->ParentChanged(Property::Color);
  }
}

void Form::SetFont(FontSpec font) {
  if (!ChangeField(font_, std::move(font))) return;
  Notify(Property::Font);
  for (Component* component : components_) {
    if (auto* control = dynamic_cast<Control*>(component)) control->ParentChanged(Property::Font);
  }
}

void Form::SetMenu(MainMenu* menu) {
  if (ChangeField(menu_, menu)) Notify(Property::Frame);
}

void Form::Show() {
  // The form is brought to the front even when it was already visible.
  if (ChangeField(visible_, true)) Notify(Property::Visible);
  BringToFront();
}

void Form::Hide() {
  if (ChangeField(visible_, false)) Notify(Property::Visible);
}

void Form::Close() {
  Hide();
  // Hiding comes first, so the main form is already hidden when OnTerminate and the peer's
  // Terminated run.
  if (application_.MainForm() == this) application_.Terminate();
}

void Form::BringToFront() {
  if (peer_) peer_->BringToFront();
}

Component* Form::FindComponent(std::string_view name) const {
  for (Component* component : components_) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

void Form::ListProperties(const PropertyVisitor& visitor) const {
  const PropertyWriter out(name_ + ".", visitor);
  out.Text("Caption", caption_);
  out.Bool("Visible", visible_);
  // Width and Height come from accessors; only the client size is stored in this form.
  out.Int("Width", Width());
  out.Int("Height", Height());
  out.Int("ClientWidth", client_width_);
  out.Int("ClientHeight", client_height_);
  out.Int("Left", left_);
  out.Int("Top", top_);
  out.Text("Position", ToString(position_));
  out.Text("BorderStyle", ToString(border_style_));
  out.Bool("TitleButtons", title_buttons_);
  // The form writes its own colour and font fields, which have no parent to fall back on.
  out.Color("Color", color_);
  out.Font(font_);
  if (menu_) out.Text("Menu", menu_->Name());
  // Each component writes its own fully qualified records after the form's.
  for (const Component* component : components_) component->ListProperties(visitor);
}

void Form::Notify(Property property) const {
  if (peer_) peer_->Changed(property);
}

}  // namespace twindir::toolkit

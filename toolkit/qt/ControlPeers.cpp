/*
 * Builds one WidgetPeer per kind of control and carries each control change to its Qt widget.
 * Changed first applies what every widget shares (geometry, enabled, visible, tooltip, colours and
 * font, focus and tab order), then hands the same property to the kind's SyncOwn and marks the
 * window dirty. Costly updates go through DeferToDrawing: a peer queues itself with its FormWindow
 * at most once, and RunDeferred runs SyncDeferred when the window calls it. User input travels the
 * other way, from Qt signals into the control's User methods. MakeControlPeer picks the peer by
 * dynamic_cast.
 */
#include "toolkit/qt/ControlPeers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <array>

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/ScreenPlace.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/GridWidget.h"
#include "toolkit/qt/PaintedWidgets.h"
#include "toolkit/qt/QtLook.h"

namespace twindir::toolkit::qt {

namespace {

// The place first and the visibility last: a widget shown before it has a
// size is given one by laying out its contents, fonts loaded and all.
constexpr auto kControlProperties = std::to_array<Property>(
    {Property::Bounds, Property::Caption, Property::Text, Property::Lines, Property::Hint,
     Property::ShowHint, Property::Enabled, Property::Color, Property::Font, Property::TabOrder,
     Property::Checked, Property::GridSize, Property::Cells, Property::Row, Property::Range,
     Property::Position, Property::Picture, Property::Appearance, Property::Visible});

class LabelPeer : public WidgetPeer {
 public:
  LabelPeer(FormWindow& window, Label& label, QLabel& widget)
      : WidgetPeer(window, label, widget), label_(label), widget_(widget) {
    widget_.setTextFormat(Qt::PlainText);
    widget_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  void SyncOwn(Property property) override {
    // The stale flags build up across calls until SyncDeferred clears them. A caption change
    // followed by a font change is therefore handled in one deferred run.
    if (property == Property::Caption) text_stale_ = true;
    const bool resizes = property == Property::Caption || property == Property::Font ||
                         property == Property::Bounds || property == Property::Appearance;
    if (resizes) size_stale_ = true;
    if (text_stale_ || size_stale_) DeferToDrawing();
  }

  // A label that sizes itself to its text lays the text out to learn its
  // size: the dearest step of a caption change. Where the text in the
  // shipped font passes the client area's edge, the label moves in just
  // enough to show whole.
  void SyncDeferred() override {
    // The text is set first so that sizeHint below measures the new caption.
    if (text_stale_) widget_.setText(ToQString(label_.Caption()));
    // Only AutoSize labels are refit; other labels keep the geometry that Changed set from Bounds.
    if (size_stale_ && label_.AutoSize()) {
      const QSize text = widget_.sizeHint();
      const Form& form = label_.Owner();
      const Rect placed = FitInArea(
          {label_.Left(), label_.Top(), label_.Left() + text.width(), label_.Top() + text.height()},
          {0, 0, form.ClientWidth(), form.ClientHeight()});
      widget_.setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
    }
    // Both flags are cleared even when AutoSize is off, so the next change starts clean.
    text_stale_ = size_stale_ = false;
  }

 private:
  Label& label_;
  QLabel& widget_;
  bool text_stale_ = false;
  bool size_stale_ = false;
};

class ButtonPeer : public WidgetPeer {
 public:
  ButtonPeer(FormWindow& window, Button& button, QPushButton& widget)
      : WidgetPeer(window, button, widget), button_(button), widget_(widget) {
    QObject::connect(&widget_, &QPushButton::clicked, [this] { button_.UserClick(); });
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Caption) widget_.setText(ToQString(button_.Caption()));
  }

 private:
  Button& button_;
  QPushButton& widget_;
};

// Qt ticks the box itself before it reports the click; the control then
// toggles its own state, and the box is set from that state.
class CheckBoxPeer : public WidgetPeer {
 public:
  CheckBoxPeer(FormWindow& window, CheckBox& box, QCheckBox& widget)
      : WidgetPeer(window, box, widget), box_(box), widget_(widget) {
    QObject::connect(&widget_, &QCheckBox::clicked, [this] {
      // SyncOwn is called directly after UserClick, so the box ends on the control's state whether
      // or not a Checked notification follows.
      box_.UserClick();
      SyncOwn(Property::Checked);
    });
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Caption) widget_.setText(ToQString(box_.Caption()));
    if (property == Property::Checked) widget_.setChecked(box_.Checked());
  }

 private:
  CheckBox& box_;
  QCheckBox& widget_;
};

class EditPeer : public WidgetPeer {
 public:
  EditPeer(FormWindow& window, Edit& edit, QLineEdit& widget)
      : WidgetPeer(window, edit, widget), edit_(edit), widget_(widget) {
    // textEdited fires only for user edits, not for setText, so the setText in SyncOwn does not
    // loop back into UserEditText.
    QObject::connect(&widget_, &QLineEdit::textEdited,
                     [this](const QString& text) { edit_.UserEditText(FromQString(text)); });
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Text) widget_.setText(ToQString(edit_.Text()));
  }

 private:
  Edit& edit_;
  QLineEdit& widget_;
};

class MemoPeer : public WidgetPeer {
 public:
  MemoPeer(FormWindow& window, Memo& memo, QPlainTextEdit& widget)
      : WidgetPeer(window, memo, widget), memo_(memo), widget_(widget) {
    QObject::connect(&widget_, &QPlainTextEdit::textChanged, [this] {
      // textChanged also fires on setPlainText; setting_text_ keeps the text that SyncOwn puts in
      // from being reported as a user edit.
      if (!setting_text_) memo_.UserEditText(FromQString(widget_.toPlainText()));
    });
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Lines) {
      QStringList lines;
      for (const std::string& line : memo_.Lines()) lines << ToQString(line);
      setting_text_ = true;
      // Lines are joined with '\n': three lines give one text with two line breaks.
      widget_.setPlainText(lines.join(QLatin1Char('\n')));
      setting_text_ = false;
    }
    if (property == Property::Appearance) {
      widget_.setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
      const ScrollBars bars = memo_.ScrollBars();
      const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
      const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
      // Vertical or Both turns the vertical bar always on; None turns both bars always off.
      widget_.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      widget_.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
      widget_.setReadOnly(memo_.ReadOnly());
      // Any border style other than None gets a styled panel frame.
      widget_.setFrameShape(memo_.BorderStyle() == BorderStyle::None ? QFrame::NoFrame
                                                                     : QFrame::StyledPanel);
    }
  }

 private:
  Memo& memo_;
  QPlainTextEdit& widget_;
  bool setting_text_ = false;
};

class GridPeer : public WidgetPeer {
 public:
  GridPeer(FormWindow& window, StringGrid& grid, GridWidget& widget)
      : WidgetPeer(window, grid, widget), grid_(grid), widget_(widget) {
    widget_.on_context_menu = [this](const QPoint& at) {
      // A right-click opens the grid's popup menu through the window; a grid without one shows
      // nothing.
      if (toolkit::PopupMenu* menu = grid_.PopupMenu()) window_.ShowPopup(*menu, at);
    };
  }

 protected:
  void SyncOwn(Property property) override {
    switch (property) {
      case Property::GridSize:
        widget_.SyncShape();
        break;
      case Property::Row:
        widget_.SyncRow();
        break;
      case Property::Hint:
      case Property::ShowHint:
        // Changed has already set the widget's tooltip. It is copied to the viewport, the scroll
        // area's child that covers the cells.
        widget_.viewport()->setToolTip(widget_.toolTip());
        break;
      case Property::Appearance:
        widget_.setFrameShape(grid_.BorderStyle() == BorderStyle::None ? QFrame::NoFrame
                                                                       : QFrame::Box);
        widget_.viewport()->update();
        break;
      default:
        // Any other property, such as Cells, Color or Font, only schedules a repaint of the
        // viewport.
        widget_.viewport()->update();
        break;
    }
  }

 private:
  StringGrid& grid_;
  GridWidget& widget_;
};

class ProgressBarPeer : public WidgetPeer {
 public:
  ProgressBarPeer(FormWindow& window, ProgressBar& bar, QProgressBar& widget)
      : WidgetPeer(window, bar, widget), bar_(bar), widget_(widget) {
    // The bar shows no percentage text.
    widget_.setTextVisible(false);
  }

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::Position || property == Property::Range) DeferToDrawing();
  }

  // QProgressBar repaints at once on a new value, outside the throttle.
  void SyncDeferred() override {
    // The range is set before the value. Going from 0..10 to 0..100 at position 50, setting the
    // value first would be ignored by QProgressBar as out of range.
    widget_.setRange(bar_.Min(), bar_.Max());
    widget_.setValue(bar_.Position());
  }

 private:
  ProgressBar& bar_;
  QProgressBar& widget_;
};

class ImagePeer : public WidgetPeer {
 public:
  ImagePeer(FormWindow& window, Image& image, ImageWidget& widget)
      : WidgetPeer(window, image, widget), widget_(widget) {}

 protected:
  void SyncOwn(Property property) override {
    // The ImageWidget was given the Image when it was made, so a picture change only needs a
    // repaint.
    if (property == Property::Picture) widget_.update();
  }

 private:
  ImageWidget& widget_;
};

// A panel repaints at once when its look changes, so that a pressed
// picture button is drawn pressed before its click handler runs.
class PanelPeer : public WidgetPeer {
 public:
  PanelPeer(FormWindow& window, Panel& panel, PanelWidget& widget)
      : WidgetPeer(window, panel, widget), widget_(widget) {}

 protected:
  void SyncOwn(Property property) override {
    // These three are fully handled by Changed.
    if (property == Property::Bounds || property == Property::Visible ||
        property == Property::Enabled)
      return;
    if (widget_.isVisible()) {
      // A visible panel repaints synchronously; a hidden one only schedules an update.
      widget_.repaint();
    } else {
      widget_.update();
    }
  }

 private:
  PanelWidget& widget_;
};

template <class PeerType, class WidgetType, class ControlType, class... Args>
std::unique_ptr<WidgetPeer> Make(FormWindow& window, ControlType& control, QWidget& client,
                                 Args&&... args) {
  // The widget is parented to client, so Qt's parent ownership deletes it; the peer only holds a
  // reference. Extra arguments come before the parent, as in PanelWidget(*panel, &client).
  auto* widget = new WidgetType(std::forward<Args>(args)..., &client);
  return std::make_unique<PeerType>(window, control, *widget);
}

}  // namespace

WidgetPeer::WidgetPeer(FormWindow& window, Control& control, QWidget& widget)
    : window_(window), control_(control), widget_(widget) {}

void WidgetPeer::Changed(Property property) {
  switch (property) {
    case Property::Bounds:
      // Geometry is in the client widget's coordinates, below any menu bar.
      widget_.setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
      break;
    case Property::Enabled:
      widget_.setEnabled(control_.Enabled());
      break;
    case Property::Visible:
      widget_.setVisible(control_.Visible());
      break;
    case Property::Hint:
    case Property::ShowHint:
      // With ShowHint off, the tooltip is cleared rather than hidden.
      widget_.setToolTip(control_.ShowHint() ? ToQString(control_.Hint()) : QString());
      break;
    case Property::Color:
    case Property::Font:
      // Color and Font both reapply colours and font, since the font's colour is part of
      // ApplyColors.
      ApplyColors(widget_, control_.Color(), control_.Font().color);
      widget_.setFont(ToQFont(control_.Font()));
      break;
    case Property::TabOrder:
      // Only windowed controls with TabStop take focus, and the window rebuilds its tab chain
      // after each change.
      widget_.setFocusPolicy(control_.IsWindowed() && control_.TabStop() ? Qt::StrongFocus
                                                                         : Qt::NoFocus);
      window_.SyncTabOrder();
      break;
    default:
      break;
  }
  // SyncOwn runs after the shared part, so kind-specific code sees the widget's base state; the
  // grid, for example, copies the tooltip set above. MarkDirty comes last, so the window's
  // RepaintNow will draw.
  SyncOwn(property);
  window_.MarkDirty();
}

void WidgetPeer::RepaintNow() { window_.RepaintNow(); }

void WidgetPeer::SyncAll() {
  // Properties are applied in kControlProperties order: Bounds first, Visible last.
  for (Property property : kControlProperties) Changed(property);
}

void WidgetPeer::DeferToDrawing() {
  // deferred_ keeps a peer from being queued twice before its run. RunDeferred clears it before
  // SyncDeferred, so a later change queues the peer again.
  if (deferred_) return;
  deferred_ = true;
  window_.DeferToDrawing(*this);
}

void WidgetPeer::RunDeferred() {
  if (!deferred_) return;
  deferred_ = false;
  SyncDeferred();
}

std::unique_ptr<WidgetPeer> MakeControlPeer(FormWindow& window, Control& control, QWidget& client) {
  // The first matching cast wins, so a control class that derives from another listed here must be
  // tested before it.
  if (auto* panel = dynamic_cast<Panel*>(&control))
    return Make<PanelPeer, PanelWidget>(window, *panel, client, *panel);
  if (auto* label = dynamic_cast<Label*>(&control))
    return Make<LabelPeer, QLabel>(window, *label, client);
  if (auto* button = dynamic_cast<Button*>(&control))
    return Make<ButtonPeer, QPushButton>(window, *button, client);
  if (auto* box = dynamic_cast<CheckBox*>(&control))
    return Make<CheckBoxPeer, QCheckBox>(window, *box, client);
  if (auto* edit = dynamic_cast<Edit*>(&control))
    return Make<EditPeer, QLineEdit>(window, *edit, client);
  if (auto* memo = dynamic_cast<Memo*>(&control))
    return Make<MemoPeer, QPlainTextEdit>(window, *memo, client);
  if (auto* grid = dynamic_cast<StringGrid*>(&control))
    return Make<GridPeer, GridWidget>(window, *grid, client, *grid);
  if (auto* bar = dynamic_cast<ProgressBar*>(&control))
    return Make<ProgressBarPeer, QProgressBar>(window, *bar, client);
  if (auto* image = dynamic_cast<Image*>(&control))
    return Make<ImagePeer, ImageWidget>(window, *image, client, *image);
  // Components of other kinds get no widget; the caller skips them.
  return nullptr;
}

}  // namespace twindir::toolkit::qt

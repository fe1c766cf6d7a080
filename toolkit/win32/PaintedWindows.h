#pragma once
// Controls that the toolkit paints itself: the panel (and so the picture
// button) through the canvas, and the image.

#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/win32/ControlPeers.h"

namespace twindir::toolkit::win32 {

// Paints through Panel::Paint and hands the mouse to the panel. The panel
// captures the mouse from a press to the release, wherever the pointer
// goes, so the release reaches the panel that saw the press. It repaints at
// once when its look changes, so that a pressed picture button is drawn
// pressed before its click handler runs.
class PanelPeer : public ControlPeer {
 public:
  PanelPeer(FormWindow& window, Panel& panel);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void SyncOwn(Property property) override;

 private:
  Panel& panel_;
};

// Draws the picture at the top-left corner, or stretched, on the image's
// colour; a left release inside is a click.
class ImagePeer : public ControlPeer {
 public:
  ImagePeer(FormWindow& window, Image& image);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void SyncOwn(Property property) override;

 private:
  Image& image_;
};

}  // namespace twindir::toolkit::win32

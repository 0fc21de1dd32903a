#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// A blank in a window's layout where the owl can stand clear of the window's controls once the
// window is maximised, when the screen leaves it no other place: it takes the room the window then
// has to spare, up to the owl's height and a short balloon's above it, and leaves the rest to the
// controls. In a window of its usual size it takes no room. The owl never counts it as a control.
class OwlPerch : public QWidget {
  Q_OBJECT

 public:
  explicit OwlPerch(QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* frame() const;
  void fitToFrame();

  QPointer<QWidget> watched_;
};

}  // namespace platform

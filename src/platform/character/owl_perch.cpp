#include "platform/character/owl_perch.h"

#include <QEvent>
#include <QMdiSubWindow>

#include "platform/character/owl_figure.h"

namespace platform {
namespace {
constexpr int kShortBalloonHeight = 56;  // one line of text, with its padding and tail
}

OwlPerch::OwlPerch(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMaximumHeight(0);
}

// The frame the window is maximised in: a child window's, or the window's own.
QWidget* OwlPerch::frame() const {
  for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (qobject_cast<QMdiSubWindow*>(widget) || widget->isWindow()) return widget;
  }
  return nullptr;
}

void OwlPerch::showEvent(QShowEvent* event) {
  QWidget* current = frame();
  if (current != watched_) {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = current;
    if (watched_) watched_->installEventFilter(this);
  }
  fitToFrame();
  QWidget::showEvent(event);
}

bool OwlPerch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::WindowStateChange) fitToFrame();
  return QWidget::eventFilter(watched, event);
}

void OwlPerch::fitToFrame() {
  const bool maximised = watched_ && watched_->isMaximized();
  setMaximumHeight(maximised ? owlSize().height() + kShortBalloonHeight : 0);
}

}  // namespace platform

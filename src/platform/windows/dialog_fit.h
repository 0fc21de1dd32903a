#pragma once

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace platform {

// Makes a dialog about to open no larger than the room on the screen of the window it opens
// over, its frame included, so that on a small screen with large fonts its buttons and lists stay
// on the screen; Qt then opens it centred over that window and wholly on the screen. (Inline: the
// printing module uses it too.)
inline void fitToScreen(QWidget& dialog) {
  const QWidget* over = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The window system's frame is known only once the dialog is shown: a title bar and a border
  // stand in for it.
  const int border = dialog.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
  const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QSize room =
      (screen->availableGeometry().size() - QSize(2 * border, title + 2 * border))
          .expandedTo(QSize(1, 1));
  dialog.ensurePolished();
  if (QLayout* layout = dialog.layout()) layout->activate();
  const QSize wanted = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
  if (wanted.width() <= room.width() && wanted.height() <= room.height()) return;
  // A layout keeps its window at least as large as its contents want; here the screen decides.
  if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
  dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
  dialog.resize(wanted.boundedTo(room));
}

}  // namespace platform

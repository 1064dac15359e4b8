/*
 * Holds one image between calls: resize paints it whole and sets the flag, animate paints further
 * steps onto it, and restoring discards it.
 */
#include "windows/minimizedicon.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "windows/logoicon.h"
#include "windows/windowhost.h"

MinimizedIcon::MinimizedIcon()
{
    logo_.setMinimizedQuery([] { return windowHost() && windowHost()->mainWindowMinimized(); });
}

void MinimizedIcon::resize(QWidget* window, bool minimized, QSize iconSize)
{
    minimized_ = minimized ? 1 : 0;
    if (minimized) {
        logo_.sizeTo(iconSize.width(), iconSize.height());
        paint(window, true);
    } else if (window && !image_.isNull()) {
        // Restored: the window has no icon of its own again.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        window->setWindowIcon(QIcon(blank));
        // Being null now, the image makes a second restore do nothing.
        image_ = QImage();
    }
}

void MinimizedIcon::paint(QWidget* window, bool whole)
{
    // Fails for a step while no whole picture exists yet; the window's icon is then left alone.
    if (!paintLogoIcon(logo_, image_, logo_.width(), logo_.height(), whole))
        return;
    if (window)
        window->setWindowIcon(QIcon(QPixmap::fromImage(image_)));
}

void MinimizedIcon::animate(QWidget* window)
{
    if (minimized_)
        paint(window, false);
}

// The program's logo, and the background of its menu screens.
#pragma once

#include <QPixmap>
#include <QWidget>

QPixmap programLogo(int size);

/// A container that shows the background picture while `gHitergrundBilder` is set.
class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture;
};

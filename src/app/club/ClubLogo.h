// The logo of the club in work on the master-data page, with the buttons that load and delete it.
#pragma once

#include <QLabel>

class ClubLogo : public QWidget {
public:
    ClubLogo();

    /// Shows the stored logo, and forgets one that was loaded but not saved.
    void reload();
    void save();
    void setEditing(bool editing);

private:
    void btnLadenClick();
    void btnLogoLoeschenClick();
    void showPicture(const QImage& picture);

    /// The file that was chosen since the last save, as it is.
    QByteArray chosen;
    QLabel* imgLogo;
    QWidget* buttons;
};

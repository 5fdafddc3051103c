/*
 * Tries to open the file and, only where that fails, shows a message with its path in the
 * platform's notation.
 */
#include "base/controls/SavedDocument.h"

#include "base/controls/MessageDialog.h"
#include "platform/widgets/Shell.h"

#include <QDir>

void openSavedDocument(const QString& path)
{
    if (!tryOpenDocument(path))
        showMessage(QString("Die Datei wurde unter %1 gespeichert.\r"
                            "Es wurde kein Programm gefunden, das sie öffnen kann.")
                        .arg(QDir::toNativeSeparators(path)));
}

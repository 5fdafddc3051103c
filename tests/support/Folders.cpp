/*
 * Puts relative paths below two folders fixed at compile time.
 */
#include "support/Folders.h"

QString sourcePath(const QString& relative)
{
    return VORTA_SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative)
{
    return VORTA_BUILD_DIR "/" + relative;
}

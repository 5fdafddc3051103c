// Where tests find their files.
#pragma once

#include <QString>

/// A path below the root of the repository.
QString sourcePath(const QString& relative);
/// A path below the build folder. The laid-out program folder is "program".
QString buildPath(const QString& relative);

// Opens a document that the user has just saved.
#pragma once

#include <QString>

/// Where no program opens the document, the user learns that it was saved, and where, before that no program opens it.
void openSavedDocument(const QString& path);

// Checks the program against books that were worked out elsewhere: every *.xqir in the folder $VORTA_SAMPLES (default
// tests/samples), with the figures of its .expected.json. Each file of this folder adds the check of one kind of
// figure.
#pragma once

#include "support/Testing.h"

#include <QJsonObject>

struct Sample {
    /// The backup's path without its extension.
    QString stem;
    QJsonObject expected;
};

/// A check runs with the sample's club in work: once after the import, and once more after backup and restore.
struct SampleCheck {
    SampleCheck(const char* name, std::function<void(const Sample&)> run);
};

/// Reports the figure when it differs by a cent or more from the expected decimal text.
void expectFigure(const QString& name, double actual, const QJsonValue& expected);

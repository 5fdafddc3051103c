// Lets the program run once per user and program folder. A later start calls the running one to the front instead.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance {
public:
    /// Takes the lock, also one that a crashed program left behind, or else calls the instance that holds it.
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();

    bool isFirst() const { return server != nullptr; }

    /// Runs in the first instance's event loop for each later start.
    std::function<void()> onLaterStart;

private:
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

// A status bar with a text and a gauge, for work that keeps the window waiting.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <functional>

/// Shows percentages at once, without taking any input meanwhile.
class Gauge : public QProgressBar {
public:
    Gauge();

    /// Runs work that reports its progress to the function it is given. The gauge is back at 0 afterwards.
    template <class Work>
    auto follow(const Work& work)
    {
        const Busy busy(*this);
        return work(std::function<void(int)>([this](int percent) { setValue(percent); }));
    }

private:
    struct Busy {
        explicit Busy(Gauge& gauge);
        ~Busy();

        Gauge& gauge;
    };
};

class StatusLine : public QStatusBar {
public:
    /// `idleText` is shown while nothing is going on.
    StatusLine(const char* gaugeName, QString idleText);

    void setText(const QString& text);
    void showIdle() { setText(idleText); }

    Gauge* const gauge;

private:
    QString idleText;
    QLabel* lblStatus;
};

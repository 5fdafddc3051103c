/*
 * Shows text and progress while work blocks the event loop. Gauge::Busy sets the wait cursor for
 * that time, and its destructor restores cursor and gauge even if the work throws.
 */
#include "app/StatusLine.h"

#include "forms/Widgets.h"

#include <QApplication>

Gauge::Gauge()
{
    setTextVisible(false);
    setFixedHeight(14);
    setValue(0);
}

Gauge::Busy::Busy(Gauge& gauge) : gauge(gauge)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Gauge::Busy::~Busy()
{
    gauge.setValue(0);
    QApplication::restoreOverrideCursor();
}

StatusLine::StatusLine(const char* gaugeName, QString idle)
    : gauge(digits(named<Gauge>(gaugeName), 24)), idleText(std::move(idle)), lblStatus(label(idleText, "lblStatus"))
{
    setSizeGripEnabled(false);
    // Keeps a long text from forcing the window wider.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(lblStatus, 1);
    addPermanentWidget(gauge);
}

void StatusLine::setText(const QString& text)
{
    lblStatus->setText(text);
    // Paints now, as the work that follows keeps the event loop waiting.
    repaint();
}

// The frame of the benchmarks. Each measure runs in a process of its own, on its own copy of the generated books, with
// the large year in work and the program's look on a screen that is not shown.
#pragma once

#include "domain/DTO_VereinDaten.h"

#include <functional>

struct Measure {
    /// `run` prepares what it needs and returns the seconds of the part that counts.
    Measure(const char* name, std::function<double()> run);
};

double secondsOf(const std::function<void()>& work);

/// The backup file of the large year.
QString largeYearBackup();

/// A year of a Sportverein, the same for the same arguments. Nearly all bookings are on the bank account 110.
VereinDatenDTO generateYear(int year, int bookings);
